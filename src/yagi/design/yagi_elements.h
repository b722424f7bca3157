#pragma once
// The elements of a dimensioned Yagi in their order along the boom, each placed by its
// distance from the reflector.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "yagi/dialogue/yagi_design.h"

namespace parayagi {

enum class ElementRole { kReflector, kDriven, kDirector };

struct YagiElement {
  ElementRole Role;
  int Director;  // 1.. for directors, 0 otherwise
  double LengthCm;
  std::optional<double> SpacingCm;  // from the element before; none for the reflector
  double PositionCm;                // from the reflector
};

// "reflector", "driven", "director": the role as the results and the design files name it.
std::string_view RoleWord(ElementRole role);
// None for any other word.
std::optional<ElementRole> RoleOfWord(std::string_view word);

// "Reflektor", "Strahler", "Direktor 3"; the director's number filled with blanks to
// `number_width`, so that a column of names lines up as the dialogue's does.
std::string GermanElementName(ElementRole role, int director, int number_width = 0);

// Reflector, driven element, directors 1 to ElementCount - 2 of a design DimensionYagi filled.
std::vector<YagiElement> ElementsAlongBoom(const YagiDesign& design);

}  // namespace parayagi
