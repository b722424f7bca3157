#include "yagi/design/yagi_run.h"

namespace parayagi {

ModelRun RunModel(const YagiModel& model, const FrequencySweep& sweep,
                  std::string_view path_variable) {
  return RunModel(model, std::vector<FrequencySweep>{sweep}, path_variable);
}

ModelRun RunModel(const YagiModel& model, const std::vector<FrequencySweep>& sweeps,
                  std::string_view path_variable) {
  return RunNecModel(NecModelOf(model), WithYagiCuts(sweeps), path_variable);
}

}  // namespace parayagi
