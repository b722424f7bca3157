#pragma once
// One nec2c run of an element list over a sweep, with both cuts at every frequency.

#include <string_view>
#include <vector>

#include "nec/model_run.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

// nec2c is looked for in `path_variable`, a PATH value.
ModelRun RunModel(const YagiModel& model, const FrequencySweep& sweep,
                  std::string_view path_variable);

// All the sweeps in one run; the steps of each in the sweeps' order.
ModelRun RunModel(const YagiModel& model, const std::vector<FrequencySweep>& sweeps,
                  std::string_view path_variable);

}  // namespace parayagi
