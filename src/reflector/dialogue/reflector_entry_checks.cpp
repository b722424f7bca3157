/*
 * Decides which dish dimensions and frequencies the computation may take, and what to say about
 * those that pass but strain its formulas. The checks answer with an empty string or a translated
 * hint, and the focal length check that knows the diameter builds on the plain one.
 * ReflectorWarnings refuses nothing; it only gathers notes.
 */
#include "reflector/dialogue/reflector_entry_checks.h"

#include <cmath>
#include <cstdio>

#include "dialogue/number_parse.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "reflector/dialogue/reflector_design.h"

namespace parayagi {
namespace {

constexpr double kSpeedOfLightMhzM = 299.792458;  // wavelength in metres times MHz
constexpr double kFewestWavelengths = 3;
constexpr double kWidestBeamDeg = 180;
// The computation's beam width, 21335.965 / (MHz * m) degrees.
constexpr double kBeamWidthFactor = 21335.965;

}  // namespace

// The computation takes logarithms of diameter and frequency and divides by the focal length.
std::string CheckReflectorDiameter(double metres) {
  // NaN fails this comparison too, so it is refused along with zero and negative values.
  return std::string(metres > 0 ? "" : Tr("Der Durchmesser muss größer als 0 sein."));
}
std::string CheckReflectorFocalLength(double metres) {
  return std::string(metres != 0 ? "" : Tr("Die Brennweite darf nicht 0 sein."));
}
std::string CheckReflectorFrequency(double mhz) {
  return std::string(mhz > 0 ? "" : Tr("Die Frequenz muss größer als 0 sein."));
}

std::string CheckReflectorFocalLengthFor(double metres, double diameter_metres) {
  if (std::string hint = CheckReflectorFocalLength(metres); !hint.empty()) return hint;
  // The deepest listed depth is at the last row the dish reaches, (5 row)^2 / (4 f) cm.
  const double rows = std::fmin(std::round(diameter_metres * 100 / 2 / 5), kProfileRows - 1);
  const double offset_cm = 5 * rows;
  // With 1.2 m focal length and 3 m diameter, 30 rows give an offset of 150 cm and a depth of
  // 22500 / 480 = 46.9 cm, if the table holds that many rows. The negated <= also refuses NaN.
  if (!(offset_cm * offset_cm / (4 * std::fabs(metres) * 100) <= kRealMax)) {
    return std::string(Tr("Die Brennweite ist für diesen Durchmesser zu klein."));
  }
  return {};
}

std::vector<std::string> ReflectorWarnings(double diameter_metres, double focal_length_metres,
                                           double mhz) {
  std::vector<std::string> warnings;
  const double wavelengths = diameter_metres * mhz / kSpeedOfLightMhzM;
  if (wavelengths < kFewestWavelengths) {
    char number[32];
    std::snprintf(number, sizeof number, "%.3g", wavelengths);
    warnings.push_back(Format(Tr("der Spiegel ist nur %s Wellenlängen groß (unter 3): Gewinn und "
                                 "Öffnungswinkel gelten dann kaum noch."),
                              {number}));
  }
  // The limit lies at about 118.5 MHz m, some 0.4 wavelengths, so for accepted values this note
  // comes only together with the one above.
  if (!(kBeamWidthFactor / (mhz * diameter_metres) <= kWidestBeamDeg)) {
    warnings.emplace_back(
        Tr("der Öffnungswinkel käme über 180°: die Formel gilt für diesen Spiegel nicht."));
  }
  if (focal_length_metres < 0) {
    warnings.emplace_back(Tr(
        "negative Brennweite: ein nach außen gewölbter Spiegel, Tiefen und Winkel sind negativ."));
  }
  return warnings;
}

}  // namespace parayagi
