/*
 * Multiplies the losses of a dish into one aperture efficiency and predicts gain and beam width
 * from it and the dish's size in wavelengths. RateDish gives up at once if the feed illumination
 * cannot be modelled.
 */
#include "reflector/dish/dish_efficiency.h"

#include <cmath>
#include <numbers>

#include "feeds/surface_accuracy.h"

namespace parayagi {

double BlockageEfficiency(double blockage, double diameter) {
  // A 0.3 m feed before a 3 m dish gives a shadow of 0.1 and an efficiency of 0.99^2 = 0.9801.
  const double shadow = blockage / diameter;
  return (1 - shadow * shadow) * (1 - shadow * shadow);
}

std::optional<DishEfficiency> RateDish(const DishInputs& inputs) {
  const double f_over_d = inputs.FocalLengthM / inputs.DiameterM;
  const std::optional<FeedIllumination> feed = IlluminateDish(f_over_d, inputs.EdgeTaperDb);
  if (!feed) return {};
  const double wavelength_mm = WavelengthMm(inputs.FrequencyMhz);
  const double surface = RuzeEfficiency(inputs.SurfaceRmsMm, wavelength_mm);
  const double blockage = BlockageEfficiency(inputs.FeedDiameterM, inputs.DiameterM);
  const double aperture =
      feed->IlluminationEfficiency * feed->SpilloverEfficiency * surface * blockage;
  // For 1 m at a wavelength of 100 mm this is 31.4; an aperture efficiency of 0.5 then gives 26.9
  // dBi.
  const double electrical_size = std::numbers::pi * inputs.DiameterM * 1000 / wavelength_mm;
  const std::optional<double> beam = PredictedBeamWidth(
      f_over_d, inputs.EdgeTaperDb, inputs.DiameterM, wavelength_mm / 1000, inputs.FeedDiameterM);
  return DishEfficiency{
      .Feed = *feed,
      .SurfaceEfficiency = surface,
      .BlockageEfficiency = blockage,
      .ApertureEfficiency = aperture,
      .PredictedGainDbi = 10 * std::log10(aperture * electrical_size * electrical_size),
      .PredictedBeamWidthDeg =
          beam ? std::optional<double>(*beam * 180 / std::numbers::pi) : std::nullopt,
  };
}

}  // namespace parayagi
