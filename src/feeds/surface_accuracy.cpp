#include "feeds/surface_accuracy.h"

#include <cmath>
#include <numbers>
#include <string>

namespace parayagi {

double RuzeEfficiency(double rms_mm, double wavelength_mm) {
  const double phase = 4 * std::numbers::pi * rms_mm / wavelength_mm;
  return std::exp(-phase * phase);
}

std::vector<Quantity> FitDeviationQuantities(double rms_mm, const std::optional<double>& sigma_mm,
                                             double max_mm, double wavelength_mm, int unknowns,
                                             const char* no_sigma) {
  const auto estimated = [&](auto figure) -> ResultValue {
    if (!sigma_mm) return Missing{no_sigma};
    return figure(*sigma_mm);
  };
  return {
      {"rms_deviation_mm", "Abweichung rms", "mm", rms_mm, 3},
      {"surface_sigma_mm",
       "Oberflächenfehler rms, geschätzt (n - " + std::to_string(unknowns) + ")", "mm",
       estimated([](double sigma) { return sigma; }), 3},
      {"max_deviation_mm", "größte Abweichung", "mm", max_mm, 3},
      {"ruze_loss_db", "Verlust durch den Oberflächenfehler (Ruze)", "dB",
       estimated(
           [&](double sigma) { return -10 * std::log10(RuzeEfficiency(sigma, wavelength_mm)); }),
       2},
  };
}

}  // namespace parayagi
