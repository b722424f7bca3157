/*
 * Pins down the arithmetic by which DimensionYagi turns a frequency in MHz and an element count
 * into lengths and spacings in centimetres. Most tests get a finished record from the Dimensioned
 * helper; one calls DimensionYagi again on a used record. Directors count from index 1, and an
 * N-element Yagi has N - 2 of them.
 */
#include <gtest/gtest.h>

#include "../dimensioned_design.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {

using testing::Dimensioned;

// Half a unit of the third decimal, the precision to which the expected figures are written.
constexpr double kThreeDecimals = 0.0005;

TEST(DimensionYagiTest, FiveElementsAt144MHz) {
  const YagiDesign d = Dimensioned(144, 5);
  EXPECT_NEAR(d.Wavelength, 208.333, kThreeDecimals);
  EXPECT_NEAR(d.DrivenLength, 98.785, kThreeDecimals);
  EXPECT_NEAR(d.ReflectorLength, 103.724, kThreeDecimals);
  EXPECT_NEAR(d.ReflectorSpacing, 52.083, kThreeDecimals);
  EXPECT_NEAR(d.DirectorLength[1], 93.845, kThreeDecimals);
  EXPECT_NEAR(d.DirectorLength[2], 92.858, kThreeDecimals);
  EXPECT_NEAR(d.DirectorLength[3], 91.870, kThreeDecimals);
  EXPECT_NEAR(d.DirectorSpacing[1], 41.667, kThreeDecimals);
  EXPECT_NEAR(d.DirectorSpacing[2], 45.833, kThreeDecimals);
  EXPECT_NEAR(d.DirectorSpacing[3], 50.417, kThreeDecimals);
  // The sum of all four spacings: 52.083 + 41.667 + 45.833 + 50.417.
  EXPECT_NEAR(d.BoomLength, 190.000, kThreeDecimals);
  for (int i = 4; i <= kMaxDirectors; ++i) {
    EXPECT_EQ(d.DirectorLength[i], 0) << i;
    EXPECT_EQ(d.DirectorSpacing[i], 0) << i;
  }
}

TEST(DimensionYagiTest, ThreeElementsHaveOneDirectorAndABoomOf045Wavelengths) {
  const YagiDesign d = Dimensioned(144, 3);
  EXPECT_DOUBLE_EQ(d.DirectorLength[1], 0.95 * d.DrivenLength);
  EXPECT_DOUBLE_EQ(d.DirectorSpacing[1], 0.2 * d.Wavelength);
  EXPECT_DOUBLE_EQ(d.BoomLength, d.ReflectorSpacing + d.DirectorSpacing[1]);
  EXPECT_NEAR(d.BoomLength, 93.750, kThreeDecimals);
  for (int i = 2; i <= kMaxDirectors; ++i) {
    EXPECT_EQ(d.DirectorLength[i], 0) << i;
    EXPECT_EQ(d.DirectorSpacing[i], 0) << i;
  }
}

TEST(DimensionYagiTest, FifteenElementsFillAllThirteenDirectors) {
  const YagiDesign d = Dimensioned(144, 15);
  EXPECT_DOUBLE_EQ(d.DirectorLength[13], 0.83 * d.DrivenLength);
  double spacing = d.DirectorSpacing[1];
  // Summed in the same order as the code under test, because the boom is compared exactly below:
  // floating-point addition in another order can differ in the last bit.
  double directors_after_first = 0;
  for (int i = 2; i <= kMaxDirectors; ++i) {
    EXPECT_NEAR(d.DirectorLength[i], (96 - i) * 0.01 * d.DrivenLength, 1e-9) << i;
    spacing *= 1.1;
    directors_after_first += spacing;
  }
  // Twelve multiplications by 1.1, not a power.
  EXPECT_EQ(d.DirectorSpacing[13], spacing);
  // Directors 2..13 first, then the reflector, then director 1.
  EXPECT_EQ(d.BoomLength, (d.ReflectorSpacing + directors_after_first) + d.DirectorSpacing[1]);
  EXPECT_NEAR(d.BoomLength, 1073.863, kThreeDecimals);
}

TEST(DimensionYagiTest, FewerElementsAfterMoreLeaveNoDirectorsBehind) {
  YagiDesign design = Dimensioned(144, 15);
  design.ElementCount = 4;
  // The record still holds 13 directors and a boom of about 1074 cm. Slots 3 to 13 must be
  // cleared, and the boom summed from 0 again rather than on top of the old value.
  DimensionYagi(design);
  EXPECT_NE(design.DirectorLength[2], 0);
  EXPECT_NE(design.DirectorSpacing[2], 0);
  for (int i = 3; i <= kMaxDirectors; ++i) {
    EXPECT_EQ(design.DirectorLength[i], 0) << i;
    EXPECT_EQ(design.DirectorSpacing[i], 0) << i;
  }
  EXPECT_DOUBLE_EQ(design.BoomLength, Dimensioned(144, 4).BoomLength);
}

// The sign simply passes through the divisions; DimensionYagi neither refuses a negative frequency
// nor drops its sign.
TEST(DimensionYagiTest, NegativeFrequencyGivesNegativeLengths) {
  const YagiDesign d = Dimensioned(-144, 5);
  EXPECT_NEAR(d.DrivenLength, -98.785, kThreeDecimals);
  EXPECT_NEAR(d.BoomLength, -190.000, kThreeDecimals);
}

}  // namespace
}  // namespace parayagi
