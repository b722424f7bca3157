#pragma once
// One nec2c run of a model over its sweeps: the deck, the engine, the figures of every step.

#include <string>
#include <string_view>
#include <vector>

#include "nec/nec_model.h"
#include "nec/nec_output_parse.h"
#include "nec/nec_run.h"

namespace parayagi {

struct ModelRun {
  NecRun::Outcome Result;
  std::vector<SweepStep> Steps;  // with kAnalysed: one per sweep step, in order
  std::string Problem;           // with kFailed: one line in the language spoken
  int Signal = 0;                // with kInterrupted: SIGINT, SIGTERM or SIGHUP
};

// nec2c is looked for in `path_variable`, a PATH value. Figures that are no result
// (NecFiguresProblem) make the run a failure.
ModelRun RunNecModel(const NecModel& model, const std::vector<Sweep>& sweeps,
                     std::string_view path_variable);

}  // namespace parayagi
