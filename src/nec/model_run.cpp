/*
 * Takes a model through deck, engine, parser and plausibility check in that order. The first stage
 * to fail ends the run without steps, so kAnalysed means that each step passed them all.
 */
#include "nec/model_run.h"

#include <optional>
#include <string>

#include "nec/nec_deck.h"
#include "nec/nec_figures_check.h"
#include "platform/language/translation.h"

namespace parayagi {

ModelRun RunNecModel(const NecModel& model, const std::vector<Sweep>& sweeps,
                     std::string_view path_variable) {
  const NecOutput output = RunNec2cOutput(NecDeck(model, sweeps), path_variable);
  if (output.Result != NecRun::Outcome::kAnalysed) {
    return {output.Result, {}, output.Problem, output.Signal};
  }
  // The deck tags wires by index plus one, so a source on wire 0 is sought under tag 1. The
  // impedance is read at the first source only.
  const int source_tag = model.Sources.empty() ? 0 : static_cast<int>(model.Sources[0].Wire) + 1;
  std::optional<std::vector<SweepStep>> steps =
      ParseNecSweep(output.Text, source_tag, CutsOfSteps(sweeps));
  if (!steps) {
    return {NecRun::Outcome::kFailed,
            {},
            std::string(
                Tr("die Ausgabe von nec2c enthält nicht jede Frequenz mit Impedanz und Diagramm"))};
  }
  // The engine prints whatever its matrices give, also for a model it cannot hold.
  for (const SweepStep& step : *steps) {
    // One implausible step discards the whole sweep, the good steps included.
    if (std::string problem = NecFiguresProblem(step, model.BeamsForward); !problem.empty()) {
      return {NecRun::Outcome::kFailed, {}, std::move(problem)};
    }
  }
  return {NecRun::Outcome::kAnalysed, std::move(*steps), {}};
}

}  // namespace parayagi
