#pragma once
// What a dish's surface error costs its gain, whatever feed lights it, and how the residuals of
// a fit to measured points show that error.

#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/results.h"

namespace parayagi {

// Ruze: exp(-(4 pi rms / lambda)^2) for a random surface error of rms `rms_mm`.
double RuzeEfficiency(double rms_mm, double wavelength_mm);

// The residuals' rms, the surface's error they estimate with `unknowns` degrees of freedom
// gone into the fit (missing, with `no_sigma`, where the points leave none), the largest
// residual, and the loss that error costs by Ruze.
std::vector<Quantity> FitDeviationQuantities(double rms_mm, const std::optional<double>& sigma_mm,
                                             double max_mm, double wavelength_mm, int unknowns,
                                             std::string_view no_sigma);

}  // namespace parayagi
