#include "reflector/dish/coffee_can_feed.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parayagi {
namespace {

TEST(CoffeeCanFeed, OnlyTe11PropagatesInTheChosenTube) {
  // Cut-off frequencies c x / (pi D) with the textbook roots 1.841 (TE11) and 2.405 (TM01).
  const double c_mm_mhz = 299792.458;
  for (const double mhz : {2320.0, 5760.0, 10368.0}) {
    const CoffeeCanFeed can = DesignCoffeeCan(mhz);
    const double te11 = c_mm_mhz * 1.841 / (3.14159265 * can.InnerDiameterMm);
    const double tm01 = c_mm_mhz * 2.405 / (3.14159265 * can.InnerDiameterMm);
    EXPECT_LT(te11, mhz);
    EXPECT_GT(tm01, mhz);
    EXPECT_NEAR(c_mm_mhz * 1.841 / (3.14159265 * can.MinInnerDiameterMm), mhz, mhz * 1e-3);
    EXPECT_NEAR(c_mm_mhz * 2.405 / (3.14159265 * can.MaxInnerDiameterMm), mhz, mhz * 1e-3);
    const double lambda = c_mm_mhz / mhz;
    const double guide = lambda / std::sqrt(1 - (te11 / mhz) * (te11 / mhz));
    EXPECT_NEAR(can.GuideWavelengthMm, guide, guide * 1e-3);
    EXPECT_DOUBLE_EQ(can.ProbeDistanceMm, can.GuideWavelengthMm / 4);
    EXPECT_DOUBLE_EQ(can.ProbeLengthMm, lambda / 4);
  }
  // 10368 MHz: the familiar tube of about 19-20 mm.
  EXPECT_NEAR(DesignCoffeeCan(10368).InnerDiameterMm, 19.5, 0.1);
}

}  // namespace
}  // namespace parayagi
