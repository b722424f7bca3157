#include "yagi/design/feed_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace parayagi {
namespace {

using Complex = std::complex<double>;

// Worked by hand for 144.3 MHz: lambda = 299.792458 / 144.3 m = 2077.564 mm, so the
// conductor spacing of a hundredth of it is 20.776 mm (more than 3 x 4 mm).
constexpr double kMhz = 144.3;

TEST(FoldedDipole, StepsTwentyFiveOhmsUpEightfoldWithAThickerSecondConductor) {
  // 200 / 25 = 8 = (1 + u)^2, u = 1.8284 = ln(2s/4) / ln(2s/d2):
  // ln(41.551 / 4) = 2.3407, so ln(41.551 / d2) = 1.2802 and d2 = 11.551 mm.
  // Balun: 2077.564 / 2 mm * 0.66 = 68.560 cm.
  const FoldedDipoleMatch match = DesignFoldedDipole({25, 0}, kMhz, 4, 0.66);
  EXPECT_FALSE(match.Problem);
  EXPECT_NEAR(match.StepUp, 8, 1e-9);
  EXPECT_NEAR(match.SpacingMm, 20.776, 1e-3);
  EXPECT_NEAR(match.OtherDiameterMm, 11.551, 1e-3);
  EXPECT_NEAR(match.BalunLengthCm, 68.560, 1e-3);
  EXPECT_NEAR(match.Swr50, 1, 1e-9);
  // 8 (25 + j5) / 4 = 50 + j10: |Gamma| = |j10 / (100 + j10)| = 0.0995, SWR 1.2210.
  EXPECT_NEAR(DesignFoldedDipole({25, 5}, kMhz, 4, 0.66).Swr50, 1.2210, 1e-4);
  // 200 ohms already: the plain 4:1 folded dipole of equal conductors.
  EXPECT_NEAR(DesignFoldedDipole({50, 0}, kMhz, 4, 0.66).OtherDiameterMm, 4, 1e-9);
}

TEST(FoldedDipole, WidensTheSpacingForALargeStepUp) {
  // 20 ohms: step-up 10. At 20.776 mm the second conductor would be 14.1 mm, closer to the
  // first than its diameter; wider, the textbook ratio still holds with the diameters chosen.
  const FoldedDipoleMatch match = DesignFoldedDipole({20, 0}, kMhz, 4, 0.66);
  ASSERT_FALSE(match.Problem);
  const double s = match.SpacingMm;
  const double d2 = match.OtherDiameterMm;
  EXPECT_GT(s, 20.776);
  EXPECT_LT(s, 0.05 * 2077.564);
  EXPECT_GE(s - (4 + d2) / 2, d2);
  EXPECT_NEAR(std::pow(1 + std::log(2 * s / 4) / std::log(2 * s / d2), 2), 10, 1e-9);
}

TEST(FoldedDipole, RefusesConductorsThatWouldTouch) {
  // 5 ohms wants a step-up of 40, a second conductor thicker than any spacing allows.
  EXPECT_TRUE(DesignFoldedDipole({5, 0}, kMhz, 4, 0.66).Problem);
  EXPECT_TRUE(DesignFoldedDipole({0, 10}, kMhz, 4, 0.66).Problem);
}

TEST(Hairpin, MatchesTwentyFiveOhmsOnAnElementShortenedToMinusJ25) {
  // R^2 + X^2 = 50 R: X = -sqrt(25 * 25) = -25; shunt 50 * 25 / 25 = 50 ohms,
  // L = 50 / (2 pi 144.3 MHz) = 55.147 nH.
  // Slope: Z0 = 120 (ln(100 cm / 0.2 cm) - 1) = 625.75 ohms, Z0 pi / 207.756 cm = 9.4624
  // ohms per cm, so 25 ohms less reactance is 2.6421 cm shorter.
  // Hairpin of 4 mm legs 20.776 mm apart: 120 acosh(20.776 / 4) = 279.748 ohms,
  // length = atan(50 / 279.748) / 2 pi * 207.756 cm = 5.8481 cm.
  const HairpinMatch resonant = DesignHairpin({25, 0}, kMhz, 100, 4);
  EXPECT_FALSE(resonant.Problem);
  EXPECT_NEAR(resonant.ElementReactanceOhm, -25, 1e-9);
  EXPECT_NEAR(resonant.ShuntReactanceOhm, 50, 1e-9);
  EXPECT_NEAR(resonant.InductanceNh, 55.147, 1e-3);
  EXPECT_NEAR(resonant.ShorteningCm, 2.6421, 1e-4);
  EXPECT_NEAR(resonant.LengthCm, 5.8481, 1e-4);
  // On the unshortened element: 25 || j50 = 20 + j10, SWR 2.618.
  EXPECT_NEAR(resonant.Swr50, 2.6180, 1e-4);

  const HairpinMatch shortened = DesignHairpin({25, -25}, kMhz, 97.358, 4);
  EXPECT_NEAR(shortened.ShorteningCm, 0, 1e-9);
  EXPECT_NEAR(shortened.Swr50, 1, 1e-9);
}

TEST(Hairpin, RefusesResistanceOfFiftyOhmsAndMore) {
  EXPECT_TRUE(DesignHairpin({50, 0}, kMhz, 100, 4).Problem);
  EXPECT_TRUE(DesignHairpin({73, 40}, kMhz, 100, 4).Problem);
}

TEST(Gamma, RodAndCapacitorForTwentyFiveMinusJTen) {
  // Element 4 mm, rod 2 mm, s = 20.776 mm: u = ln(2s/2) / ln(2s/4) = 1.29614, step-up
  // (1 + u)^2 = 5.27224; the rod-element line 60 acosh((4s^2 - 16 - 4) / 16) = 321.764 ohms.
  // (5.27224 (25 - j10) / 2) || j321.764 tan(2 pi l / lambda) has 50 ohms resistance at
  // l = 6.8684 cm with +j36.364 ohms left, which 1 / (2 pi 144.3 MHz 36.364) = 30.330 pF
  // cancels.
  const GammaMatch match = DesignGamma({25, -10}, kMhz, 4);
  EXPECT_FALSE(match.Problem);
  EXPECT_NEAR(match.RodDiameterMm, 2, 1e-12);
  EXPECT_NEAR(match.SpacingMm, 20.776, 1e-3);
  EXPECT_NEAR(match.RodLengthCm, 6.8684, 1e-4);
  EXPECT_NEAR(match.SeriesReactanceOhm, 36.364, 1e-3);
  EXPECT_NEAR(match.CapacitancePf, 30.330, 1e-3);
  EXPECT_NEAR(match.Swr50, 1, 1e-9);
}

TEST(Gamma, RefusesAFeedItCannotRaiseToFiftyOhms) {
  EXPECT_TRUE(DesignGamma({2, 0}, kMhz, 4).Problem);
}

TEST(QuarterWave, LineOfTheGeometricMean) {
  // sqrt(50 * 25) = 35.355 ohms, 2077.564 / 4 mm * 0.66 = 34.280 cm.
  const QuarterWaveMatch resistive = DesignQuarterWave({25, 0}, kMhz, 0.66);
  EXPECT_NEAR(resistive.LineImpedanceOhm, 35.355, 1e-3);
  EXPECT_NEAR(resistive.LengthCm, 34.280, 1e-3);
  EXPECT_NEAR(resistive.Swr50, 1, 1e-9);
  // 25 + j10: sqrt(50 * 26.926) = 36.692 ohms, Zt^2 / Z = 1346.3 / (25 + j10) = 46.42 - j18.57,
  // SWR 1.4770.
  const QuarterWaveMatch reactive = DesignQuarterWave({25, 10}, kMhz, 0.66);
  EXPECT_NEAR(reactive.LineImpedanceOhm, 36.692, 1e-3);
  EXPECT_NEAR(reactive.Swr50, 1.4770, 1e-4);
  // |30 + j40| = 50: the line is of 50 ohms and leaves the SWR of 3 as it was.
  EXPECT_NEAR(DesignQuarterWave({30, 40}, kMhz, 0.66).Swr50, 3, 1e-9);
}

TEST(CoaxImpedance, CarriesEachNetworkAcrossFrequency) {
  const Complex z{25, -10};
  // The quarter-wave line is a half wave at twice the frequency and gives the load back.
  const FeedMatch line{DesignQuarterWave(z, kMhz, 0.66), kMhz};
  EXPECT_NEAR(std::abs(CoaxImpedance(line, z, 2 * kMhz) - z), 0, 1e-9);
  // At its quarter wave: Zt^2 / Z = 50 |Z| / Z.
  EXPECT_NEAR(std::abs(CoaxImpedance(line, z, kMhz) - 50 * std::abs(z) / z), 0, 1e-9);
  // At the design frequency each network gives the SWR its design states.
  const GammaMatch gamma = DesignGamma(z, kMhz, 4);
  EXPECT_NEAR(StandingWaveRatio(CoaxImpedance({gamma, kMhz}, z, kMhz)), gamma.Swr50, 1e-9);
  const HairpinMatch hairpin = DesignHairpin({25, -25}, kMhz, 97.358, 4);
  EXPECT_NEAR(StandingWaveRatio(CoaxImpedance({hairpin, kMhz}, {25, -25}, kMhz)), 1, 1e-9);
  // Off it the hairpin's shunt grows with frequency: j50 x 146 / 144.3 across 25 - j25.
  const Complex shunt{0, 50 * 146 / kMhz};
  EXPECT_NEAR(std::abs(CoaxImpedance({hairpin, kMhz}, {25, -25}, 146) -
                       Complex{25, -25} * shunt / (Complex{25, -25} + shunt)),
              0, 1e-9);
  // The folded element's 200 ohms reach the coax through the 4:1 balun.
  const FeedMatch folded{DesignFoldedDipole(z, kMhz, 4, 0.66), kMhz};
  EXPECT_NEAR(std::abs(CoaxImpedance(folded, {200, 8}, 145) - Complex{50, 2}), 0, 1e-12);
}

TEST(MatchKind, NamesRoundTripAndOthersAreRefused) {
  for (MatchKind kind : {MatchKind::kFoldedDipole, MatchKind::kHairpin, MatchKind::kGamma,
                         MatchKind::kQuarterWave}) {
    EXPECT_EQ(MatchKindNamed(MatchKindName(kind)), kind);
  }
  EXPECT_FALSE(MatchKindNamed("stub"));
  EXPECT_FALSE(MatchKindNamed(""));
}

}  // namespace
}  // namespace parayagi
