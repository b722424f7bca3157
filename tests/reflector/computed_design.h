#pragma once
// A dish as the calculator computes it from its three entries, the starting point of the tests
// of what is made of a finished design.

#include "reflector/dialogue/reflector_design.h"

namespace parayagi::testing {

inline ReflectorDesign Computed(double diameter, double focal_length, double frequency) {
  ReflectorDesign design{};
  design.Diameter = diameter;
  design.FocalLength = focal_length;
  design.Frequency = frequency;
  ComputeReflector(design);
  return design;
}

}  // namespace parayagi::testing
