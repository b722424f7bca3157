#pragma once
// Setting a driven element for resonance among its neighbours, with nec2c.

#include <string>
#include <string_view>

#include "nec/model_run.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

struct Resonance {
  NecRun::Outcome Result;
  double DrivenLengthCm;  // with kAnalysed
  std::string Problem;    // with kFailed
};

// The driven element's length at which nec2c finds no reactance at the feed (within 1 ohm) at
// the model's frequency, the rest of the model as it is: secant steps from its length and 2 %
// shorter, a run of nec2c each, at most 8.
Resonance ResonantDrivenLength(const YagiModel& model, std::string_view path_variable);

}  // namespace parayagi
