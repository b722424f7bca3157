#pragma once
// The record of one run of the Yagi calculator. All lengths in centimetres.

#include <array>
#include <cstdint>

namespace parayagi {

inline constexpr int kMaxDirectors = 13;

struct YagiDesign {
  double Frequency;           // MHz
  std::int16_t ElementCount;  // 3..15, reflector and driven element included
  double Wavelength;
  double DrivenLength;
  double ReflectorLength;
  double ReflectorSpacing;  // reflector to driven element
  // Index 1..13; index 0 is unused so the numbers read as the directors' own.
  std::array<double, kMaxDirectors + 1> DirectorLength;
  // [1]: driven element to director 1; [i]: director i-1 to director i.
  std::array<double, kMaxDirectors + 1> DirectorSpacing;
  double BoomLength;  // reflector to last director
  char Answer;
};

// Lengths, spacings and boom from Frequency and ElementCount.
void DimensionYagi(YagiDesign& design);

}  // namespace parayagi
