#include "yagi/design/yagi_elements.h"

#include <cstddef>

#include "dialogue/number_format.h"

namespace parayagi {

std::string_view RoleWord(ElementRole role) {
  switch (role) {
    case ElementRole::kReflector:
      return "reflector";
    case ElementRole::kDriven:
      return "driven";
    case ElementRole::kDirector:
      return "director";
  }
  return {};
}

std::optional<ElementRole> RoleOfWord(std::string_view word) {
  for (ElementRole role : {ElementRole::kReflector, ElementRole::kDriven, ElementRole::kDirector}) {
    if (word == RoleWord(role)) return role;
  }
  return std::nullopt;
}

std::string GermanElementName(ElementRole role, int director, int number_width) {
  switch (role) {
    case ElementRole::kReflector:
      return "Reflektor";
    case ElementRole::kDriven:
      return "Strahler";
    case ElementRole::kDirector:
      return "Direktor " + FormatInteger(director, number_width);
  }
  return {};
}

std::vector<YagiElement> ElementsAlongBoom(const YagiDesign& design) {
  std::vector<YagiElement> elements;
  elements.push_back({ElementRole::kReflector, 0, design.ReflectorLength, std::nullopt, 0.0});
  double position = design.ReflectorSpacing;
  elements.push_back(
      {ElementRole::kDriven, 0, design.DrivenLength, design.ReflectorSpacing, position});
  for (int i = 1; i <= design.ElementCount - 2; ++i) {
    const auto index = static_cast<std::size_t>(i);
    position += design.DirectorSpacing[index];
    elements.push_back({ElementRole::kDirector, i, design.DirectorLength[index],
                        design.DirectorSpacing[index], position});
  }
  return elements;
}

}  // namespace parayagi
