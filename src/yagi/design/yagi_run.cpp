#include "yagi/design/yagi_run.h"

#include <algorithm>
#include <optional>
#include <string>

#include "nec/nec_figures_check.h"

namespace parayagi {

ModelRun RunModel(const YagiModel& model, const FrequencySweep& sweep,
                  std::string_view path_variable) {
  return RunModel(model, std::vector<FrequencySweep>{sweep}, path_variable);
}

ModelRun RunModel(const YagiModel& model, const std::vector<FrequencySweep>& sweeps,
                  std::string_view path_variable) {
  std::size_t expected = 0;
  for (const FrequencySweep& sweep : sweeps) {
    expected += static_cast<std::size_t>(std::max(sweep.Steps, 1));
  }
  const NecOutput output = RunNec2cOutput(ModelDeck(model, sweeps), path_variable);
  if (output.Result != NecRun::Outcome::kAnalysed) {
    return {output.Result, {}, output.Problem, output.Signal};
  }
  std::optional<std::vector<SweepStep>> steps =
      ParseNecSweep(output.Text, FeedTag(model), kPatternPoints);
  if (!steps || steps->size() != expected) {
    return {NecRun::Outcome::kFailed,
            {},
            "die Ausgabe von nec2c enthält nicht jede Frequenz mit Impedanz und Diagramm"};
  }
  // The engine prints whatever its matrices give, also for a model it cannot hold.
  for (const SweepStep& step : *steps) {
    const NecFigures figures{step.ForwardGainDbi(), step.BackGainDbi(), step.ImpedanceOhm};
    if (std::string problem = NecFiguresProblem(figures); !problem.empty()) {
      return {NecRun::Outcome::kFailed, {}, std::move(problem)};
    }
  }
  return {NecRun::Outcome::kAnalysed, std::move(*steps), {}};
}

}  // namespace parayagi
