#pragma once
// The elements of a dimensioned Yagi in their order along the boom, each placed by its
// distance from the reflector.

#include <optional>
#include <vector>

#include "yagi/yagi_design.h"

namespace parayagi {

enum class ElementRole { kReflector, kDriven, kDirector };

struct YagiElement {
  ElementRole Role;
  int Director;  // 1.. for directors, 0 otherwise
  double LengthCm;
  std::optional<double> SpacingCm;  // from the element before; none for the reflector
  double PositionCm;                // from the reflector
};

// Reflector, driven element, directors 1 to ElementCount - 2 of a design DimensionYagi filled.
std::vector<YagiElement> ElementsAlongBoom(const YagiDesign& design);

}  // namespace parayagi
