#pragma once
// An element list as the optimiser's variables: every element's length, and every gap from one
// element to the next; the reflector stays at 0 and, unless the boom may change, the gaps are
// scaled together to keep its length.

#include <vector>

#include "yagi/tuning/design_optimiser.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

struct Tuning {
  YagiModel Start;
  bool FreeBoom;
};

std::vector<double> TuningVariables(const Tuning& tuning);

// Lengths within 5 % of the start's, gaps within 70 % of the start's (before any scaling), so
// the elements keep their order and never meet.
SearchBox TuningBox(const Tuning& tuning);

// The start with the variables' lengths and positions.
YagiModel TunedModel(const Tuning& tuning, const std::vector<double>& variables);

}  // namespace parayagi
