#pragma once
// What a dish builder needs beside the profile: the dish's proportions and the feed's view.

#include "reflector/dialogue/reflector_design.h"

namespace parayagi {

struct DishGeometry {
  double FOverD;                    // focal length / diameter
  double RimDepthCm;                // depth at the rim, on the parabola of the profile, not cut
  double IlluminationHalfAngleDeg;  // at the focus, between the axis and the rim
};

// From a design that ComputeReflector has filled.
DishGeometry MeasureDish(const ReflectorDesign& design);

}  // namespace parayagi
