#include "yagi/nec_deck.h"

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#include "yagi/yagi_elements.h"

namespace parayagi {
namespace {

// One card of the deck; the compiler checks each card's format against its values.
[[gnu::format(printf, 1, 2)]] std::string Card(const char* format, ...) {
  char line[160];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return std::string(line) + '\n';
}

std::string ElementName(const YagiElement& element) {
  switch (element.Role) {
    case ElementRole::kReflector:
      return "reflector";
    case ElementRole::kDriven:
      return "driven element";
    case ElementRole::kDirector:
      return "director " + std::to_string(element.Director);
  }
  return {};
}

}  // namespace

int OddSegmentCount(double length, double segment) {
  const double count = 2 * std::round((length / segment - 1) / 2) + 1;
  return count < 1 ? 1 : static_cast<int>(count);
}

std::string NecDeck(const YagiDesign& design, double element_diameter_mm) {
  const std::vector<YagiElement> elements = ElementsAlongBoom(design);
  const double radius_m = element_diameter_mm / 2000;
  // The driven element's segment length sets the others', so all wires are segmented alike.
  const double segment_cm = design.DrivenLength / kDrivenSegments;

  std::string deck;
  deck += Card("CM parayagi: %d-element Yagi for %.6g MHz, boom %.4f m", design.ElementCount,
               design.Frequency, design.BoomLength / 100);
  deck += Card("CM free space; boom along x from the reflector at x = 0, elements along y");
  deck += Card("CM element diameter %.6g mm; feed at the centre of wire %d", element_diameter_mm,
               kDrivenTag);
  // NEC-2 takes comments only before the geometry, so the wires are named there.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    deck += Card("CM wire %zu: %s, %.2f cm long at %.2f cm", i + 1,
                 ElementName(elements[i]).c_str(), elements[i].LengthCm, elements[i].PositionCm);
  }
  deck += Card("CE");
  int tag = 0;
  for (const YagiElement& element : elements) {
    ++tag;
    const int segments = element.Role == ElementRole::kDriven
                             ? kDrivenSegments
                             : OddSegmentCount(element.LengthCm, segment_cm);
    const double x = element.PositionCm / 100;
    const double half = element.LengthCm / 200;
    deck +=
        Card("GW %d %d %.6f %.6f 0 %.6f %.6f 0 %.6f", tag, segments, x, -half, x, half, radius_m);
  }
  deck += Card("GE 0");
  deck += Card("EX 0 %d %d 0 1 0", kDrivenTag, kDrivenSegments / 2 + 1);
  deck += Card("FR 0 1 0 0 %.6f 0", design.Frequency);
  deck += Card("RP 0 1 361 1000 90 0 0 1");
  deck += Card("EN");
  return deck;
}

}  // namespace parayagi
