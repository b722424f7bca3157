// The series section against the transmission-line cascade worked another way: the chain
// matrix of a lossless line, the load at its end.
#include "feeds/line_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace parayagi {
namespace {

std::complex<double> ByChainMatrix(std::complex<double> load, double z, double degrees) {
  const double beta_l = degrees * std::numbers::pi / 180;
  const std::complex<double> j(0, 1);
  const std::complex<double> a = std::cos(beta_l), b = j * z * std::sin(beta_l);
  const std::complex<double> c = j * std::sin(beta_l) / z, d = std::cos(beta_l);
  return (a * load + b) / (c * load + d);
}

TEST(LineMatch, TheSectionTurnsTheLoadInto50Ohms) {
  for (const std::complex<double> load :
       {std::complex<double>(145, -45), {180, 40}, {100, 0}, {60, -80}, {300, 120}, {51, 5}}) {
    const std::optional<SeriesSection> section = MatchingSection(load, 50);
    ASSERT_TRUE(section) << load;
    EXPECT_GT(section->ElectricalLengthDeg, 0);
    // Impedance repeats every half wave along a lossless line, so 180 degrees or more would add
    // length without a new match.
    EXPECT_LT(section->ElectricalLengthDeg, 180);
    const std::complex<double> seen =
        ByChainMatrix(load, section->ImpedanceOhm, section->ElectricalLengthDeg);
    EXPECT_NEAR(seen.real(), 50, 1e-9) << load;
    EXPECT_NEAR(seen.imag(), 0, 1e-9) << load;
    EXPECT_NEAR(
        std::abs(ThroughLine(load, section->ImpedanceOhm, section->ElectricalLengthDeg) - seen), 0,
        1e-9);
  }
  // No reactance: the quarter-wave transformer of sqrt(50 R).
  const SeriesSection quarter = *MatchingSection({200, 0}, 50);
  EXPECT_NEAR(quarter.ImpedanceOhm, 100, 1e-12);
  EXPECT_EQ(quarter.ElectricalLengthDeg, 90);
}

// A section needs z² = 50 (|load|² - 50 R) / (R - 50). For 20 + j40 that is 50 * 1000 / -30, below
// zero; for 50 + j10 the divisor is zero. 50 + j0 is matched already and still gets a section.
TEST(LineMatch, NoSectionForSomeLowLoads) {
  EXPECT_FALSE(MatchingSection({20, 40}, 50));
  EXPECT_FALSE(MatchingSection({0, 10}, 50));
  EXPECT_FALSE(MatchingSection({50, 10}, 50));
  EXPECT_TRUE(MatchingSection({50, 0}, 50));
}

TEST(LineMatch, AirCoaxAsTheHandbooksGiveIt) {
  EXPECT_NEAR(AirCoaxTubeDiameter(50, 1), 2.302, 0.001);  // 50 ohm air line, D/d = 2.30
  // With an inner diameter of 1 the result is the ratio D/d itself: exp(75 / 59.96) = 3.49.
  EXPECT_NEAR(AirCoaxTubeDiameter(75, 1), 3.49, 0.01);
}

}  // namespace
}  // namespace parayagi
