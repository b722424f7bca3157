#pragma once
// An antenna as a file gives it: each element's role, place, length to cut and thickness, in
// mm as the builder measures them. Every format's reader ends here: the elements put in order
// along the boom, their places measured from the rearmost, their roles named or checked; or
// the line that makes no Yagi.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "yagi/design/yagi_elements.h"

namespace parayagi {

// Why a file gives no antenna. Line 0: the file as a whole.
struct FileRefusal {
  int Line;
  std::string Reason;  // German, one sentence
};

// An element as a reader found it: its role when the file names one.
struct ReadElement {
  std::optional<ElementRole> Role;
  double PositionMm;  // along the boom, from any origin, rising towards the front
  double LengthMm;    // to cut, tip to tip
  double DiameterMm;
  int Line;  // where the file gives it
};

struct FileElement {
  ElementRole Role;
  int Director;       // 1.. for directors, 0 otherwise
  double PositionMm;  // from the reflector
  double LengthMm;    // to cut
  double DiameterMm;
  int Line;
};

// A Yagi has a reflector, a driven element and up to 38 directors.
inline constexpr int kMinFileElements = 2;
inline constexpr int kMaxFileElements = 40;

// What a Yagi's elements are at its frequency: about half a wavelength long, on a boom of a
// few wavelengths at most.
inline constexpr double kShortestElementWavelengths = 0.2;
inline constexpr double kLongestElementWavelengths = 1;
inline constexpr double kLongestBoomWavelengths = 40;

// Refused, naming the line: an element that cannot be one of a Yagi at `frequency_mhz`.
std::optional<FileRefusal> CheckAtFrequency(const std::vector<FileElement>& elements,
                                            double frequency_mhz);

// Rearmost first; without roles the rearmost is the reflector and the next the driven element,
// the rest directors; roles given must read so. Refused: too few or too many elements, a length
// or diameter not above 0, two elements touching.
std::variant<std::vector<FileElement>, FileRefusal> ArrangeElements(
    std::vector<ReadElement> elements);

}  // namespace parayagi
