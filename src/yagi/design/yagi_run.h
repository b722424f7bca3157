#pragma once
// One nec2c run of an element list over a sweep: the deck, the engine, the figures per step.

#include <string>
#include <string_view>
#include <vector>

#include "nec/nec_run.h"
#include "yagi/design/yagi_deck.h"
#include "nec/nec_output_parse.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

struct ModelRun {
  NecRun::Outcome Result;
  std::vector<SweepStep> Steps;  // with kAnalysed: one per sweep step, in order
  std::string Problem;           // with kFailed: one German line
  int Signal = 0;                // with kInterrupted: SIGINT, SIGTERM or SIGHUP
};

// nec2c is looked for in `path_variable`, a PATH value.
ModelRun RunModel(const YagiModel& model, const FrequencySweep& sweep,
                  std::string_view path_variable);

// All the sweeps in one run; the steps of each in the sweeps' order.
ModelRun RunModel(const YagiModel& model, const std::vector<FrequencySweep>& sweeps,
                  std::string_view path_variable);

}  // namespace parayagi
