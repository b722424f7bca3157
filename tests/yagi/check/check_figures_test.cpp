#include "yagi/check/check_figures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../yagi_sweep_step.h"
#include "nec/antenna_figures.h"

namespace parayagi {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A cut of 361 points with a cos^q main lobe forward, whose -3 dB full width is known:
// cos^q(w/2) = 1/sqrt(2) at the half-power points.
std::vector<double> CosineLobe(double q, double floor_dbi) {
  std::vector<double> cut;
  for (int theta = 0; theta <= 360; ++theta) {
    const double c = std::cos(theta * kDegree);
    const double power = c > 0 ? std::pow(c, 2 * q) : 0;
    cut.push_back(std::max(10 * std::log10(std::max(power, 1e-30)) + 10, floor_dbi));
  }
  return cut;
}

double FullWidth(double q) { return 2 * std::acos(std::pow(0.5, 1 / (2 * q))) / kDegree; }

SweepStep Step(double mhz, std::complex<double> z, std::vector<double> e, std::vector<double> h) {
  return testing::YagiStep(mhz, z, std::move(e), std::move(h));
}

TEST(CheckFigures, BeamwidthsStackingAndFrontToRearOfAKnownPattern) {
  std::vector<double> e = CosineLobe(8, -20);
  std::vector<double> h = CosineLobe(3, -20);
  h[200] = -5;  // a rear lobe in the H-plane only
  e[180] = -12;
  const SweepStep design = Step(144, {50, 0}, e, h);
  const CheckFigures figures = CheckFiguresOf(design, {design});
  ASSERT_TRUE(figures.EPlaneBeamwidthDeg);
  ASSERT_TRUE(figures.HPlaneBeamwidthDeg);
  EXPECT_NEAR(*figures.EPlaneBeamwidthDeg, FullWidth(8), 0.2);
  EXPECT_NEAR(*figures.HPlaneBeamwidthDeg, FullWidth(3), 0.2);
  EXPECT_DOUBLE_EQ(figures.AtDesign.FrontToBackDb, 22);
  EXPECT_DOUBLE_EQ(figures.FrontToRearDb, 15);
  // DL6WU: lambda / (2 sin(w / 2)); 0.1 degree of beamwidth is about 1 cm here, and the
  // widths are given to 0.1 degree.
  const double wavelength = 29979.2458 / 144;
  EXPECT_NEAR(*figures.SideBySideCm, wavelength / (2 * std::sin(FullWidth(8) / 2 * kDegree)), 2);
  EXPECT_NEAR(*figures.OneAboveTheOtherCm, wavelength / (2 * std::sin(FullWidth(3) / 2 * kDegree)),
              1);
}

TEST(CheckFigures, NoBeamwidthWhereTheCutNeverFallsBy3dB) {
  EXPECT_FALSE(BeamwidthDeg(testing::YagiCut(0, std::vector<double>(361, 2.1))));
}

TEST(CheckFigures, TwoToOneBandwidthBetweenTheCrossingsAroundTheDesignFrequency) {
  const std::vector<double> cut = CosineLobe(4, -20);
  // SWR 1 at 145 MHz, 3 at 144 and 146 (Z = 150 ohms), 2 halfway by interpolation.
  std::vector<SweepStep> sweep = {Step(144, {150, 0}, cut, cut), Step(146, {150, 0}, cut, cut)};
  const CheckFigures figures = CheckFiguresOf(Step(145, {50, 0}, cut, cut), sweep);
  ASSERT_TRUE(figures.Swr2To1);
  EXPECT_NEAR(figures.Swr2To1->LowMhz, 144.5, 1e-9);
  EXPECT_NEAR(figures.Swr2To1->HighMhz, 145.5, 1e-9);
  EXPECT_THAT(figures.Sweep, ::testing::SizeIs(2));
  EXPECT_DOUBLE_EQ(figures.Sweep[1].Swr50, 3);

  // Matched over the whole sweep: the band is the sweep's own.
  sweep = {Step(144, {50, 10}, cut, cut), Step(146, {50, -10}, cut, cut)};
  const CheckFigures wide = CheckFiguresOf(Step(145, {50, 0}, cut, cut), sweep);
  EXPECT_DOUBLE_EQ(wide.Swr2To1->LowMhz, 144);
  EXPECT_DOUBLE_EQ(wide.Swr2To1->HighMhz, 146);

  EXPECT_FALSE(CheckFiguresOf(Step(145, {10, 80}, cut, cut), sweep).Swr2To1);
}

}  // namespace
}  // namespace parayagi
