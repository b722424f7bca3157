#pragma once
// DL6WU's long Yagi (G. Hoch, "Extremely long Yagi antennas", VHF Communications 3/1982; RSGB
// VHF/UHF DX Book, chapter 7): his spacing sequence, 0.2 lambda reflector to driven element,
// 0.075 to the first director, then spacings rising 0.180, 0.215, ... to 0.4 lambda and 0.4 on;
// directors tapering in length with their number. The lengths here hold for the reference
// thickness of the cut list (kReferenceDiameterWavelengths), which corrects them to the real
// d / lambda; see docs/yagi-figures.md for the taper and where its figures come from.

#include <vector>

#include "yagi/design/yagi_elements.h"

namespace parayagi {

inline constexpr int kMinDl6wuElements = 6;
inline constexpr int kMaxDl6wuElements = 40;

// Reflector, driven element, directors; `elements` within kMinDl6wuElements..kMaxDl6wuElements.
// The driven element's length is a first guess (0.47 lambda) for ResonantDrivenLength.
std::vector<YagiElement> Dl6wuElements(double frequency_mhz, int elements);

}  // namespace parayagi
