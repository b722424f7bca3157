/*
 * Derives a run's profile, efficiency, best taper and can from its inputs, then the feed width
 * wanted for that taper. WorkOutDish must come first, because WantedFeedWidthDeg reads the Best it
 * stores.
 */
#include "reflector/dish/dish_run.h"

#include <numbers>

#include "feeds/feed_illumination.h"

namespace parayagi {

void WorkOutDish(DishRun& run) {
  run.Profile = ProfileToRim(run.Design.RadiusCm, run.Design.FocalLengthCm, run.StepCm);
  run.Efficiency = RateDish(run.Inputs);
  const double f_over_d = run.Inputs.FocalLengthM / run.Inputs.DiameterM;
  // The best taper is sought only where the dish could be rated.
  run.Best = run.Efficiency ? std::optional<BestTaper>(BestEdgeTaper(f_over_d)) : std::nullopt;
  run.Can = DesignCoffeeCan(run.Inputs.FrequencyMhz, run.CanDiameterMm);
}

std::optional<double> WantedFeedWidthDeg(const DishRun& run) {
  if (!run.Best || run.Best->AtSearchLimit) return std::nullopt;
  const double q = FeedExponent(run.Best->EdgeTaperDb,
                                RimHalfAngle(run.Inputs.FocalLengthM / run.Inputs.DiameterM));
  const double width = FeedBeamWidth10Db(q) * 180 / std::numbers::pi;
  if (!(width <= kWidestFeedBeamDeg)) return std::nullopt;
  return width;
}

}  // namespace parayagi
