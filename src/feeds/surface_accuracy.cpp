/*
 * Turns a surface error into a gain efficiency and lists a fit's deviations as labelled result
 * rows, the loss row going through RuzeEfficiency.
 */
#include "feeds/surface_accuracy.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {

double RuzeEfficiency(double rms_mm, double wavelength_mm) {
  // Both lengths must share a unit. An rms of 1 mm at a wavelength of 100 mm gives a phase of
  // 0.126 and an efficiency of 0.984, a loss of 0.07 dB.
  const double phase = 4 * std::numbers::pi * rms_mm / wavelength_mm;
  return std::exp(-phase * phase);
}

std::vector<Quantity> FitDeviationQuantities(double rms_mm, const std::optional<double>& sigma_mm,
                                             double max_mm, double wavelength_mm, int unknowns,
                                             std::string_view no_sigma) {
  // Both rows that rest on sigma go through here, so a missing sigma puts the same reason in each.
  const auto estimated = [&](auto figure) -> ResultValue {
    if (!sigma_mm) return Because(no_sigma);
    return figure(*sigma_mm);
  };
  return {
      Labelled("rms_deviation_mm", Tr("Abweichung rms"), "mm", rms_mm, 3),
      Labelled("surface_sigma_mm",
               Format(Tr("Oberflächenfehler rms, geschätzt (n - %s)"), {std::to_string(unknowns)}),
               "mm", estimated([](double sigma) { return sigma; }), 3),
      Labelled("max_deviation_mm", Tr("größte Abweichung"), "mm", max_mm, 3),
      Labelled("ruze_loss_db", Tr("Verlust durch den Oberflächenfehler (Ruze)"), "dB",
               estimated([&](double sigma) {
                 return -10 * std::log10(RuzeEfficiency(sigma, wavelength_mm));
               }),
               2),
  };
}

}  // namespace parayagi
