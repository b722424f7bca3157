#pragma once
// The gain budget of a dish: the feed's illumination and spillover, the surface's accuracy
// (Ruze) and the feed's shadow, and the gain and beamwidth they predict.

#include <optional>

#include "dialogue/wavelength.h"
#include "feeds/feed_illumination.h"

namespace parayagi {

// A central obstacle of diameter `blockage` on a dish of diameter `diameter` (same unit),
// uniform illumination assumed: (1 - (blockage / diameter)^2)^2.
double BlockageEfficiency(double blockage, double diameter);

struct DishInputs {
  double DiameterM;
  double FocalLengthM;
  double FrequencyMhz;
  double EdgeTaperDb;    // the feed's own level at the rim angle, dB below its peak
  double SurfaceRmsMm;   // random surface error
  double FeedDiameterM;  // the central blockage
};

struct DishEfficiency {
  FeedIllumination Feed;
  double SurfaceEfficiency;
  double BlockageEfficiency;
  double ApertureEfficiency;                    // the product of the four
  double PredictedGainDbi;                      // ApertureEfficiency (pi D / lambda)^2
  std::optional<double> PredictedBeamWidthDeg;  // full -3 dB angle
};

// None where the feed model does not hold (f/D at or below 0.25, taper not above 0 dB).
std::optional<DishEfficiency> RateDish(const DishInputs& inputs);

}  // namespace parayagi
