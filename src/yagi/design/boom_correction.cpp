/*
 * Computes the boom correction from the boom's thickness in wavelengths and the mounting, and
 * translates mountings to and from their words. A result of zero means no correction is needed,
 * while an empty one means the boom is too thick.
 */
#include "yagi/design/boom_correction.h"

namespace parayagi {

std::string_view MountingWord(BoomMounting mounting) {
  switch (mounting) {
    case BoomMounting::kThrough:
      return "through";
    case BoomMounting::kInsulated:
      return "insulated";
    case BoomMounting::kAbove:
      return "above";
  }
  return {};
}

std::optional<BoomMounting> MountingOfWord(std::string_view word) {
  for (BoomMounting mounting :
       {BoomMounting::kThrough, BoomMounting::kInsulated, BoomMounting::kAbove}) {
    // Compared with MountingWord's own output, so both directions share one set of words.
    if (word == MountingWord(mounting)) return mounting;
  }
  return std::nullopt;
}

std::optional<double> BoomCorrectionCm(BoomMounting mounting, double boom_diameter_mm,
                                       double wavelength_cm) {
  const double diameter_cm = boom_diameter_mm / 10;
  const double b = diameter_cm / wavelength_cm;
  if (mounting == BoomMounting::kAbove) {
    return b < kMaxAboveBoomWavelengths ? std::optional<double>(0.0) : std::nullopt;
  }
  if (b >= kMaxBoomWavelengths) return std::nullopt;
  switch (mounting) {
    case BoomMounting::kThrough:
      // A 20 mm boom at 200 cm has D = 2 cm and b = 0.01: bonded, 2 · (0.32985 - 0.1008) = 0.458
      // cm; insulated, 2 · (0.125975 - 0.01145) = 0.229 cm.
      return diameter_cm * (733 * b * (0.055 - b) - 504 * b * (0.03 - b));
    case BoomMounting::kInsulated:
      return diameter_cm * (12.5975 * b - 114.5 * b * b);
    case BoomMounting::kAbove:
      break;
  }
  return std::nullopt;
}

}  // namespace parayagi
