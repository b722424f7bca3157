#include "reflector/dish/unit_slips.h"

#include <cmath>

#include "dialogue/wavelength.h"
#include "reflector/dish/printed_number.h"

namespace parayagi {
namespace {

const char* FocalOption(FocalLengthSource source) {
  switch (source) {
    case FocalLengthSource::kDepth:
      return "--depth";
    case FocalLengthSource::kFit:
      return "--fit";
    case FocalLengthSource::kTyped:
      break;
  }
  return "--focal-length";
}

}  // namespace

std::vector<std::string> UnitSlipWarnings(const DishRun& run) {
  std::vector<std::string> warnings;
  const double f_over_d = std::fabs(run.Inputs.FocalLengthM / run.Inputs.DiameterM);
  // Both from the same measured points, the ratio has no unit to slip.
  if (!(run.DiameterFromFit && run.Source == FocalLengthSource::kFit)) {
    const std::string options = std::string("stehen ") +
                                (run.DiameterFromFit ? "--fit" : "--diameter") + " und " +
                                FocalOption(run.Source) + " in Meter?";
    if (f_over_d < kDeepestDishFOverD) {
      warnings.push_back(
          PrintedNumber("f/D %.2g: so tief ist kein Spiegel (f/D unter 0.1); ", f_over_d) +
          options);
    } else if (f_over_d > kFlattestDishFOverD) {
      warnings.push_back(
          PrintedNumber("f/D %.2g: so flach ist kein Spiegel (f/D über 2); ", f_over_d) + options);
    }
  }
  const double quarter = WavelengthMm(run.Inputs.FrequencyMhz) / 4;
  if (run.Inputs.SurfaceRmsMm > quarter) {
    warnings.push_back(
        PrintedNumber("Oberflächenfehler %.3g mm rms: ", run.Inputs.SurfaceRmsMm) +
        PrintedNumber("mehr als ein Viertel der Wellenlänge (%.3g mm), ", quarter) +
        "so bündelt kein Spiegel; " +
        (run.SurfaceRmsFromFit ? "stehen die Messpunkte in cm?" : "steht --surface-rms in mm?"));
  }
  if (run.Measured) {
    const double span_m = run.Measured->Fit.SpanCm / 100;
    const bool wider_than_dish = !run.DiameterFromFit && span_m > 2 * run.Inputs.DiameterM;
    if (span_m > kWidestMeasuredM || wider_than_dish) {
      warnings.push_back(PrintedNumber("die Messpunkte reichen über %.2f m", span_m) +
                         (wider_than_dish
                              ? PrintedNumber(", mehr als das Doppelte von --diameter %.3g m",
                                              run.Inputs.DiameterM)
                              : "") +
                         ": stehen sie in mm statt in cm?");
    }
  }
  return warnings;
}

}  // namespace parayagi
