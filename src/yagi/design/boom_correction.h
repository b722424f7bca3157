#pragma once
// What a metal boom does to the elements on it: the DL6WU / G3SEK corrections (RSGB VHF/UHF DX
// Book, chapter 7), the length to add to an element so it acts as it would in free space.

#include <optional>
#include <string_view>

namespace parayagi {

enum class BoomMounting {
  kThrough,    // through the boom and bonded to it
  kInsulated,  // through the boom on insulators
  kAbove,      // above the boom on insulators: no correction
};

// "through", "insulated", "above": as the command's --mounting, the results and the design
// files name the mounting; none for any other word.
std::string_view MountingWord(BoomMounting mounting);
std::optional<BoomMounting> MountingOfWord(std::string_view word);

// The corrections hold for booms thinner than about 0.055 wavelength.
inline constexpr double kMaxBoomWavelengths = 0.055;
// Above the boom the elements need none; a boom a quarter wave thick, though, is a wall of its
// own rather than a support.
inline constexpr double kMaxAboveBoomWavelengths = 0.25;

// Centimetres to add to a parasitic element for a boom `boom_diameter_mm` thick at
// `wavelength_cm`; none when a boom the element passes through is too thick for the formulas, or
// one it sits above is a quarter wave thick or more. With
// B the boom diameter in wavelengths: bonded, D (733 B (0.055 - B) - 504 B (0.03 - B)); insulated,
// D (12.5975 B - 114.5 B^2).
std::optional<double> BoomCorrectionCm(BoomMounting mounting, double boom_diameter_mm,
                                       double wavelength_cm);

}  // namespace parayagi
