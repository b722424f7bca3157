#pragma once
// A Yagi for `frequency` MHz and `elements` elements as the calculator dimensions it, the
// starting point of the tests of what is made of a finished design.

#include <cstdint>

#include "yagi/dialogue/yagi_design.h"

namespace parayagi::testing {

inline YagiDesign Dimensioned(double frequency, int elements) {
  YagiDesign design{};
  design.Frequency = frequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  DimensionYagi(design);
  return design;
}

}  // namespace parayagi::testing
