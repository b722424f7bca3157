#include "feeds/surface_accuracy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/wavelength.h"

namespace parayagi {
namespace {

TEST(SurfaceAccuracy, RuzeAsPublished) {
  // An rms of lambda/16 costs (pi/4)^2 nepers = 2.679 dB; lambda/32 a quarter of that.
  EXPECT_NEAR(-10 * std::log10(RuzeEfficiency(1, 16)), 2.679, 0.01);
  EXPECT_NEAR(-10 * std::log10(RuzeEfficiency(1, 32)), 0.670, 0.01);
  EXPECT_NEAR(-10 * std::log10(RuzeEfficiency(0.5, WavelengthMm(10368))), 0.203, 0.01);
  EXPECT_EQ(RuzeEfficiency(0, 10), 1);
  EXPECT_NEAR(WavelengthMm(10368), 28.915, 0.001);
}

}  // namespace
}  // namespace parayagi
