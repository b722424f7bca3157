#include "reflector/dish/unit_slips.h"

#include <cmath>

#include "dialogue/wavelength.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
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
    const std::string options =
        Format(Tr("stehen %s und %s in Meter?"),
               {run.DiameterFromFit ? "--fit" : "--diameter", FocalOption(run.Source)});
    const std::string ratio = PrintedNumber("%.2g", f_over_d);
    if (f_over_d < kDeepestDishFOverD) {
      warnings.push_back(
          Format(Tr("f/D %s: so tief ist kein Spiegel (f/D unter 0.1); %s"), {ratio, options}));
    } else if (f_over_d > kFlattestDishFOverD) {
      warnings.push_back(
          Format(Tr("f/D %s: so flach ist kein Spiegel (f/D über 2); %s"), {ratio, options}));
    }
  }
  const double quarter = WavelengthMm(run.Inputs.FrequencyMhz) / 4;
  if (run.Inputs.SurfaceRmsMm > quarter) {
    warnings.push_back(Format(
        Tr("Oberflächenfehler %s mm rms: mehr als ein Viertel der Wellenlänge (%s mm), so bündelt "
           "kein Spiegel; %s"),
        {PrintedNumber("%.3g", run.Inputs.SurfaceRmsMm), PrintedNumber("%.3g", quarter),
         run.SurfaceRmsFromFit ? Tr("stehen die Messpunkte in cm?")
                               : Tr("steht --surface-rms in mm?")}));
  }
  if (run.Measured) {
    const double span_m = run.Measured->Fit.SpanCm / 100;
    const bool wider_than_dish = !run.DiameterFromFit && span_m > 2 * run.Inputs.DiameterM;
    if (span_m > kWidestMeasuredM || wider_than_dish) {
      const std::string span = PrintedNumber("%.2f", span_m);
      warnings.push_back(
          wider_than_dish
              ? Format(Tr("die Messpunkte reichen über %s m, mehr als das Doppelte von "
                          "--diameter %s m: stehen sie in mm statt in cm?"),
                       {span, PrintedNumber("%.3g", run.Inputs.DiameterM)})
              : Format(Tr("die Messpunkte reichen über %s m: stehen sie in mm statt in cm?"),
                       {span}));
    }
  }
  return warnings;
}

}  // namespace parayagi
