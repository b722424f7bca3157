#include "yagi/design/nec_model_check.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "dialogue/wavelength.h"
#include "nec/wire_segments.h"
#include "yagi/dialogue/yagi_frequency_check.h"

namespace parayagi {
namespace {

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

}  // namespace

NecModelCheck CheckNecModel(double frequency_mhz, double element_diameter_mm) {
  if (!(frequency_mhz >= kVhfUhfLowestMhz && frequency_mhz <= kVhfUhfHighestMhz)) {
    return {"--frequency", "muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen."};
  }
  const double wavelength_mm = WavelengthMm(frequency_mhz);
  const double thickest_mm = kThickestCircumferenceWavelengths * wavelength_mm / std::numbers::pi;
  if (!(element_diameter_mm <= thickest_mm)) {
    return {"--element-diameter", "ist zu dick für das Drahtmodell von NEC-2: bei " +
                                      Figure(frequency_mhz) + " MHz höchstens " +
                                      Figure(thickest_mm) + " mm."};
  }
  return {};
}

}  // namespace parayagi
