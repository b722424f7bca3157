#pragma once
// What a dish's surface error costs its gain, whatever feed lights it.

namespace parayagi {

// Ruze: exp(-(4 pi rms / lambda)^2) for a random surface error of rms `rms_mm`.
double RuzeEfficiency(double rms_mm, double wavelength_mm);

}  // namespace parayagi
