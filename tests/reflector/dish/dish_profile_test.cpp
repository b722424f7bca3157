#include "reflector/dish/dish_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace parayagi {
namespace {

TEST(DishProfile, RimIsTheLastRowOnOrOffTheStep) {
  struct Case {
    double radius, step;
    std::size_t rows;
    bool off;
  } const cases[] = {
      {45, 5, 10, false},    // 0..40 and the rim at 45, on the step
      {47.5, 5, 11, true},   // 0..45 and the rim
      {150, 5, 31, false},   // a 3 m dish to its rim, past the dialogue's 100 cm
      {150.3, 5, 32, true},  //
      {0.3, 5, 2, true},     // only the axis and the rim
      {10, 2.5, 5, false},
  };
  for (const Case& c : cases) {
    const std::vector<ProfileRow> rows = ProfileToRim(c.radius, 36, c.step);
    ASSERT_EQ(rows.size(), c.rows) << c.radius;
    EXPECT_EQ(ProfileRowCount(c.radius, c.step), static_cast<double>(c.rows));
    EXPECT_TRUE(rows.back().IsRim);
    EXPECT_EQ(rows.back().OffTheStep, c.off) << c.radius;
    EXPECT_EQ(rows.back().RadiusCm, c.radius);
    EXPECT_DOUBLE_EQ(rows.back().DepthCm, c.radius * c.radius / 144);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_FALSE(rows[i].IsRim);
      EXPECT_DOUBLE_EQ(rows[i].RadiusCm, static_cast<double>(i) * c.step);
    }
  }
}

TEST(DishProfile, FocalLengthFromDepthIsExact) {
  EXPECT_EQ(FocalLengthFromDepth(90, 14.0625), 36);
  EXPECT_EQ(FocalLengthFromDepth(1.2, 0.18), 0.5);
  // And back: the profile's rim depth is the depth measured.
  const double f = FocalLengthFromDepth(80, 11.3);
  EXPECT_NEAR(ProfileToRim(40, f, 5).back().DepthCm, 11.3, 1e-12);
}

}  // namespace
}  // namespace parayagi
