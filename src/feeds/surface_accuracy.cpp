#include "feeds/surface_accuracy.h"

#include <cmath>
#include <numbers>

namespace parayagi {

double RuzeEfficiency(double rms_mm, double wavelength_mm) {
  const double phase = 4 * std::numbers::pi * rms_mm / wavelength_mm;
  return std::exp(-phase * phase);
}

}  // namespace parayagi
