// Arbitrary files through the readers of --design: the first byte picks the format (design
// file, CSV, NEC-2 deck), the rest is the text. They never fail; what they accept is a Yagi
// (a reflector first, the driven element next, positions rising from 0, lengths and diameters
// above 0), and an accepted design file reads back from what it writes as the same elements.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "yagi/files/design_input.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireYagi(const std::vector<parayagi::FileElement>& elements) {
  Require(elements.size() >= parayagi::kMinFileElements &&
          elements.size() <= parayagi::kMaxFileElements);
  Require(elements[0].Role == parayagi::ElementRole::kReflector && elements[0].PositionMm == 0);
  Require(elements[1].Role == parayagi::ElementRole::kDriven);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const parayagi::FileElement& element = elements[i];
    Require(std::isfinite(element.LengthMm) && element.LengthMm > 0);
    Require(std::isfinite(element.DiameterMm) && element.DiameterMm > 0);
    Require(i < 2 || element.Role == parayagi::ElementRole::kDirector);
    Require(i == 0 || element.PositionMm > elements[i - 1].PositionMm);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto format = static_cast<parayagi::DesignFormat>(data[0] % 3);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto read = parayagi::ReadDesignInput(format, text);
  const auto* input = std::get_if<parayagi::DesignInput>(&read);
  if (input == nullptr) {
    Require(std::get<parayagi::FileRefusal>(read).Line >= 0);
    return 0;
  }
  RequireYagi(input->Design.Elements);
  if (format == parayagi::DesignFormat::kDesignFile) {
    const auto again = parayagi::ReadDesignFile(parayagi::DesignFileText(input->Design));
    const auto* back = std::get_if<parayagi::DesignFile>(&again);
    Require(back != nullptr && back->Elements.size() == input->Design.Elements.size());
    for (std::size_t i = 0; i < back->Elements.size(); ++i) {
      Require(back->Elements[i].LengthMm == input->Design.Elements[i].LengthMm);
      Require(back->Elements[i].PositionMm == input->Design.Elements[i].PositionMm);
    }
  }
  return 0;
}
