/*
 * Checks the numbers a finished design holds, its profile depths, gain and beam width, and the
 * last row the listings show. Each test builds designs with Computed and reads the fields straight
 * from the result, so no screen or keys are involved. Depths are compared exactly because the
 * computation cuts them to hundredths, while gain and beam width get a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../computed_design.h"
#include "reflector/dialogue/reflector_design.h"

namespace parayagi {
namespace {

using testing::Computed;

std::vector<double> Depths(const ReflectorDesign& design, int rows) {
  std::vector<double> depths;
  for (int row = 0; row < rows; ++row) depths.push_back(design.Profile[row].Depth);
  return depths;
}

TEST(ReflectorComputationTest, WorkedExample) {
  const ReflectorDesign design = Computed(1.2, 0.5, 1296);
  EXPECT_DOUBLE_EQ(design.RadiusCm, 60);
  EXPECT_DOUBLE_EQ(design.FocalLengthCm, 50);
  // The depth is the offset squared over four focal lengths, all in cm: row 1 is 25 / 200 = 0.125,
  // cut to 0.12.
  EXPECT_EQ(Depths(design, 13), (std::vector<double>{0.00, 0.12, 0.50, 1.12, 2.00, 3.12, 4.50, 6.12,
                                                     8.00, 10.12, 12.50, 15.12, 18.00}));
  for (int row = 0; row < kProfileRows; ++row) EXPECT_EQ(design.Profile[row].Offset, 5 * row);
  EXPECT_EQ(design.Profile[20].Depth, 50.00);
  EXPECT_NEAR(design.Gain, 21.555, 0.0005);
  EXPECT_NEAR(design.BeamWidth, 13.719, 0.0005);
}

TEST(ReflectorComputationTest, DepthsAreCutToHundredthsNotRounded) {
  EXPECT_EQ(Depths(Computed(1.2, 0.25, 1296), 5), (std::vector<double>{0, 0.25, 1.00, 2.25, 4.00}));
  // Negative focal lengths give negative depths, cut towards zero: -1.125 becomes -1.12.
  EXPECT_EQ(Computed(1.2, -0.5, 1296).Profile[3].Depth, -1.12);
  // Exact whole hundredths stay themselves though division leaves them a hair below.
  EXPECT_EQ(Computed(1.2, 1.25, 1296).Profile[13].Depth, 8.45);
  EXPECT_EQ(Computed(1.2, -1.25, 1296).Profile[13].Depth, -8.45);
  // 4225 / 300 = 14.0833...: the tolerance lifts nothing that is not a whole hundredth.
  EXPECT_EQ(Computed(1.2, 0.75, 1296).Profile[13].Depth, 14.08);
}

TEST(ReflectorComputationTest, HalvingTheDiameterDoublesTheBeamWidth) {
  EXPECT_NEAR(Computed(0.6, 0.5, 1296).BeamWidth, 2 * Computed(1.2, 0.5, 1296).BeamWidth, 1e-9);
}

TEST(ReflectorComputationTest, TheListingsStopAtRowTwenty) {
  const struct {
    double diameter;
    // The radius in steps of 5 cm, rounded and held to 20: 1.25 m gives 12.5 steps and row 13.
    int last_row;
  } cases[] = {{0.04, 0}, {1.2, 12}, {1.25, 13}, {2, 20}, {2.05, 20}, {2.5, 20}, {1e30, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(LastProfileRow(Computed(c.diameter, 0.5, 1296)), c.last_row) << c.diameter;
  }
}

}  // namespace
}  // namespace parayagi
