#include "reflector/dish/dish_run.h"

#include "feeds/feed_illumination.h"

namespace parayagi {

void WorkOutDish(DishRun& run) {
  run.Profile = ProfileToRim(run.Design.RadiusCm, run.Design.FocalLengthCm, run.StepCm);
  run.Efficiency = RateDish(run.Inputs);
  const double f_over_d = run.Inputs.FocalLengthM / run.Inputs.DiameterM;
  run.Best = run.Efficiency ? std::optional<BestTaper>(BestEdgeTaper(f_over_d)) : std::nullopt;
  run.Can = DesignCoffeeCan(run.Inputs.FrequencyMhz, run.CanDiameterMm);
}

}  // namespace parayagi
