#include "feeds/coffee_can_feed.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parayagi {
namespace {

TEST(CoffeeCanFeed, OnlyTe11PropagatesInTheChosenTube) {
  // Cut-off frequencies c x / (pi D) with the textbook roots 1.841 (TE11) and 2.405 (TM01).
  const double c_mm_mhz = 299792.458;
  for (const double mhz : {2320.0, 5760.0, 10368.0}) {
    const CoffeeCanFeed can = DesignCoffeeCan(mhz, std::nullopt);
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
  EXPECT_NEAR(DesignCoffeeCan(10368, std::nullopt).InnerDiameterMm, 19.5, 0.1);
}

TEST(CoffeeCanFeed, TheBuildersCanAsTheHamLiteratureSizesIt) {
  // The handbooks' form: TE11 cut-off at 1.706 D, lambda_g = lambda / sqrt(1 - (lambda /
  // 1.706 D)^2); cans near either end of the band and inside it.
  const double c_mm_mhz = 299792.458;
  struct Can {
    double mhz, diameter_mm;
  };
  for (const Can given : {Can{2304, 80}, Can{1296, 160}, Can{10368, 18}, Can{10368, 21.5}}) {
    const CoffeeCanFeed can = DesignCoffeeCan(given.mhz, given.diameter_mm);
    ASSERT_TRUE(CarriesOnlyTe11(can, given.diameter_mm)) << given.mhz;
    EXPECT_TRUE(can.DiameterGiven);
    EXPECT_EQ(can.InnerDiameterMm, given.diameter_mm);
    const double lambda = c_mm_mhz / given.mhz;
    const double guide = lambda / std::sqrt(1 - std::pow(lambda / (1.7063 * given.diameter_mm), 2));
    EXPECT_NEAR(can.GuideWavelengthMm, guide, guide * 2e-4) << given.mhz;
    EXPECT_DOUBLE_EQ(can.ProbeDistanceMm, can.GuideWavelengthMm / 4);
    EXPECT_DOUBLE_EQ(can.LengthMm, 3 * can.GuideWavelengthMm / 4);
  }
  // A wider can has the shorter guide wavelength, towards the free-space one.
  EXPECT_GT(DesignCoffeeCan(10368, 18).GuideWavelengthMm,
            DesignCoffeeCan(10368, 21.5).GuideWavelengthMm);
  // Outside the band: at either cut-off and beyond.
  const CoffeeCanFeed band = DesignCoffeeCan(10368, std::nullopt);
  for (const double d : {band.MinInnerDiameterMm, band.MaxInnerDiameterMm, 10.0, 30.0}) {
    EXPECT_FALSE(CarriesOnlyTe11(band, d)) << d;
  }
}

}  // namespace
}  // namespace parayagi
