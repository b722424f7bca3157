/*
 * Checks the arithmetic on pattern cuts and impedances with short hand-made inputs, so no engine
 * runs. Sample i of a cut lies at start + i * step degrees, and the expected angles follow from a
 * gain's place in its list. The standing wave test uses no cut.
 */
#include "nec/antenna_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace parayagi {
namespace {

// The size is read before `gains` is moved from, as the two lists after it need one entry for each
// gain.
PatternCut Cut(double phi, double start, double step, std::vector<double> gains) {
  const std::size_t n = gains.size();
  return {phi,
          start,
          step,
          std::move(gains),
          std::vector<double>(n, 0),
          std::vector<Polarisation>(n, Polarisation::kLinear),
          {},
          {}};
}

TEST(AntennaFigures, GainTowardTheNearestSampleAndNoneBeyondTheCut) {
  const PatternCut cut = Cut(0, 0, 90, {10, 4, -6, 4, 10});
  EXPECT_EQ(GainTowardDbi(cut, 0), 10);
  EXPECT_EQ(GainTowardDbi(cut, 180), -6);
  EXPECT_EQ(GainTowardDbi(cut, 100), 4);
  // 450 is not folded back to 90: the samples end at 360.
  EXPECT_TRUE(std::isnan(GainTowardDbi(cut, 450)));
  EXPECT_TRUE(std::isnan(GainTowardDbi(cut, -90)));
}

TEST(AntennaFigures, TheRearHalfPeakLooksAtEveryCutFrom90To270Degrees) {
  const std::vector<PatternCut> cuts = {Cut(0, 0, 90, {10, -8, -6, -8, 10}),
                                        Cut(90, 0, 90, {10, -1, -7, -9, 10})};
  // The -1 lies at exactly 90 degrees, so the edge counts; the 10s at 0 and 360 do not.
  EXPECT_EQ(RearHalfPeakDbi(cuts), -1);
}

TEST(AntennaFigures, TheStrongestDirectionOfAllCutsAndItsAngleFromTheAxis) {
  // Forward first: a tie goes to it.
  Direction d = StrongestDirection({Cut(0, 0, 90, {10, 4, 10, 4, 10}), Cut(90, 0, 90, {10})});
  EXPECT_EQ(d.GainDbi, 10);
  EXPECT_EQ(d.PhiDeg, 0);
  EXPECT_EQ(d.OffAxisDeg, 0);
  // 300 degrees round the cut is 60 from the axis; the other cut's lobe is weaker.
  d = StrongestDirection({Cut(0, 0, 60, {1, 2, 3, 2, 3, 7, 1}), Cut(90, 0, 30, {1, 6})});
  EXPECT_EQ(d.GainDbi, 7);
  EXPECT_EQ(d.OffAxisDeg, 60);
  // The 9 is sample 3 of the second cut: 3 * 5 = 15 degrees.
  d = StrongestDirection({Cut(0, 0, 5, {1, 2}), Cut(90, 0, 5, {1, 2, 3, 9})});
  EXPECT_EQ(d.PhiDeg, 90);
  EXPECT_EQ(d.OffAxisDeg, 15);
}

TEST(AntennaFigures, StandingWaveRatioOfKnownLoads) {
  struct Case {
    std::complex<double> z;
    double swr;
  };
  // For 50 + j50 the reflection is 50 / 111.8 = 0.447, giving 1.447 / 0.553 = 2.618. A pure
  // reactance reflects everything, so its ratio is infinite.
  for (const Case& c : {Case{{50, 0}, 1}, Case{{100, 0}, 2}, Case{{25, 0}, 2},
                        Case{{50, 50}, 2.618034}, Case{{0, 30}, HUGE_VAL}}) {
    if (std::isinf(c.swr)) {
      EXPECT_TRUE(std::isinf(StandingWaveRatio(c.z))) << c.z;
    } else {
      EXPECT_NEAR(StandingWaveRatio(c.z), c.swr, 1e-6) << c.z;
    }
  }
  EXPECT_NEAR(StandingWaveRatio({300, 0}, 75), 4, 1e-12);
}

}  // namespace
}  // namespace parayagi
