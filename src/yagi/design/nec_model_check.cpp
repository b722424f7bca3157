#include "yagi/design/nec_model_check.h"

#include <cmath>
#include <numbers>

#include "dialogue/number_format.h"
#include "dialogue/wavelength.h"
#include "nec/wire_segments.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/dialogue/yagi_frequency_check.h"

namespace parayagi {

NecModelCheck CheckNecModel(double frequency_mhz, double element_diameter_mm) {
  if (!(frequency_mhz >= kVhfUhfLowestMhz && frequency_mhz <= kVhfUhfHighestMhz)) {
    return {"--frequency",
            std::string(Tr("muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen."))};
  }
  const double wavelength_mm = WavelengthMm(frequency_mhz);
  const double thickest_mm = kThickestCircumferenceWavelengths * wavelength_mm / std::numbers::pi;
  if (!(element_diameter_mm <= thickest_mm)) {
    return {"--element-diameter",
            Format(Tr("ist zu dick für das Drahtmodell von NEC-2: bei %s MHz höchstens %s mm."),
                   {ShortLocalNumber(frequency_mhz, 3), ShortLocalNumber(thickest_mm, 1)})};
  }
  return {};
}

NecModelCheck CheckNecModel(const YagiModel& model) {
  const ModelValidity validity = ValidityOf(model, model.FrequencyMhz);
  for (const ModelLimit limit : validity.Exceeded) {
    if (limit == ModelLimit::kSegmentTooShort) {
      return {"--element-diameter",
              Format(Tr("ist zu dick für das Drahtmodell von NEC-2: die Segmente wären kürzer als "
                        "2 Radien (kürzestes %s Radien)."),
                     {ShortLocalNumber(validity.MinSegmentToRadius, 2)})};
    }
  }
  return {};
}

}  // namespace parayagi
