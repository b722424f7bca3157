#include "feeds/coffee_can_feed.h"

#include <cmath>
#include <numbers>

#include "dialogue/wavelength.h"

namespace parayagi {
namespace {

// The first zeros of J1' and J0: the cut-off wavelengths of TE11 and TM01 are pi D / x.
constexpr double kTe11Root = 1.8411838;
constexpr double kTm01Root = 2.4048256;

}  // namespace

CoffeeCanFeed DesignCoffeeCan(double frequency_mhz, std::optional<double> inner_diameter_mm) {
  const double lambda = WavelengthMm(frequency_mhz);
  const double min_d = kTe11Root * lambda / std::numbers::pi;
  const double max_d = kTm01Root * lambda / std::numbers::pi;
  const double d = inner_diameter_mm.value_or((min_d + max_d) / 2);
  const double cutoff = std::numbers::pi * d / kTe11Root;
  const double ratio = lambda / cutoff;
  const double guide = lambda / std::sqrt(1 - ratio * ratio);
  return {.MinInnerDiameterMm = min_d,
          .MaxInnerDiameterMm = max_d,
          .InnerDiameterMm = d,
          .DiameterGiven = inner_diameter_mm.has_value(),
          .GuideWavelengthMm = guide,
          .ProbeDistanceMm = guide / 4,
          .LengthMm = 3 * guide / 4,
          .ProbeLengthMm = lambda / 4};
}

bool CarriesOnlyTe11(const CoffeeCanFeed& band, double inner_diameter_mm) {
  return inner_diameter_mm > band.MinInnerDiameterMm && inner_diameter_mm < band.MaxInnerDiameterMm;
}

}  // namespace parayagi
