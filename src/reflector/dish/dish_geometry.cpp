#include "reflector/dish/dish_geometry.h"

#include <cmath>
#include <numbers>

namespace parayagi {

DishGeometry MeasureDish(const ReflectorDesign& design) {
  const double r = design.RadiusCm;
  const double f = design.FocalLengthCm;
  // Seen from the focus (0, f), the rim point (r, r^2 / 4f) lies at the angle psi from the axis
  // with tan(psi / 2) = r / 2f; f/D = 0.25 puts the rim level with the focus, at 90 degrees.
  return {.FOverD = design.FocalLength / design.Diameter,
          .RimDepthCm = r * r / (4 * f),
          .IlluminationHalfAngleDeg = 2 * std::atan(r / (2 * f)) * 180 / std::numbers::pi};
}

}  // namespace parayagi
