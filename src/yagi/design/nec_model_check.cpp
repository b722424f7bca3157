#include "yagi/design/nec_model_check.h"

#include <cmath>
#include <numbers>

#include "dialogue/number_format.h"
#include "dialogue/wavelength.h"
#include "nec/wire_segments.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/dialogue/yagi_frequency_check.h"

namespace parayagi {

NecModelCheck CheckNecModel(double frequency_mhz, double element_diameter_mm) {
  if (!(frequency_mhz >= kVhfUhfLowestMhz && frequency_mhz <= kVhfUhfHighestMhz)) {
    return {"--frequency", "muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen."};
  }
  const double wavelength_mm = WavelengthMm(frequency_mhz);
  const double thickest_mm = kThickestCircumferenceWavelengths * wavelength_mm / std::numbers::pi;
  if (!(element_diameter_mm <= thickest_mm)) {
    return {"--element-diameter", "ist zu dick für das Drahtmodell von NEC-2: bei " +
                                      ShortGermanNumber(frequency_mhz, 3) + " MHz höchstens " +
                                      ShortGermanNumber(thickest_mm, 1) + " mm."};
  }
  return {};
}

NecModelCheck CheckNecModel(const YagiModel& model) {
  const ModelValidity validity = ValidityOf(model, model.FrequencyMhz);
  for (const ModelLimit limit : validity.Exceeded) {
    if (limit == ModelLimit::kSegmentTooShort) {
      return {"--element-diameter",
              "ist zu dick für das Drahtmodell von NEC-2: die Segmente wären kürzer als 2 "
              "Radien (kürzestes " +
                  ShortGermanNumber(validity.MinSegmentToRadius, 2) + " Radien)."};
    }
  }
  return {};
}

}  // namespace parayagi
