#pragma once
// An element list as the optimiser's variables: every element's length, and every gap from one
// element to the next; the reflector stays at 0 and, unless the boom may change, the gaps are
// scaled together to keep its length.

#include <vector>

#include "yagi/design/yagi_model.h"
#include "yagi/tuning/design_optimiser.h"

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

// The shortest element and the closest two neighbours: of an element list, or of any that the
// optimiser may make from the start within its box.
struct Extremes {
  double ShortestElementCm;
  double ClosestGapCm;
};
Extremes ExtremesOf(const YagiModel& model);
Extremes ReachOf(const Tuning& tuning);

}  // namespace parayagi
