// The centred dish's gain budget: the shadow of its feed and the product of every loss.
#include "reflector/dish/dish_efficiency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

// (1 - 0.1²)² = 0.99² = 0.9801.
TEST(DishLosses, BlockageAsPublished) { EXPECT_NEAR(BlockageEfficiency(0.1, 1), 0.9801, 1e-12); }

TEST(DishLosses, PredictedGainIsTheProductTimesTheAreaGain) {
  const DishInputs inputs{0.9, 0.36, 10368, 10, 0.5, 0.05};
  const std::optional<DishEfficiency> rated = RateDish(inputs);
  ASSERT_TRUE(rated);
  const double product = rated->Feed.IlluminationEfficiency * rated->Feed.SpilloverEfficiency *
                         rated->SurfaceEfficiency * rated->BlockageEfficiency;
  EXPECT_DOUBLE_EQ(rated->ApertureEfficiency, product);
  // The 0.9 m dish is given as 900 mm to match the wavelength of about 28.9 mm: (π · 900 / 28.9)²
  // is about 9560, or 39.8 dBi before losses.
  const double area_gain = std::pow(kPi * 900 / WavelengthMm(10368), 2);
  EXPECT_NEAR(rated->PredictedGainDbi, 10 * std::log10(product * area_gain), 1e-9);
  // A fixed figure, so an error shared by the prediction and the formula above would still show.
  EXPECT_NEAR(rated->PredictedGainDbi, 38.6, 0.2);
  ASSERT_TRUE(rated->PredictedBeamWidthDeg);
  EXPECT_NEAR(*rated->PredictedBeamWidthDeg, 2.2, 0.1);
  // The rim, 0.9² / (16 · 0.2) = 0.253 m deep, stands beyond the focus at 0.2 m, and no rating is
  // returned.
  EXPECT_FALSE(RateDish({0.9, 0.2, 10368, 10, 0, 0}));
}

}  // namespace
}  // namespace parayagi
