#include "yagi/design/thin_wire_reactance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/program_run.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_run.h"

namespace parayagi {
namespace {

TEST(ThinWireReactance, SineAndCosineIntegralsMatchTheTables) {
  // Abramowitz and Stegun, table 5.1.
  EXPECT_NEAR(SineIntegral(1), 0.946083070367, 1e-11);
  EXPECT_NEAR(CosineIntegral(1), 0.337403922901, 1e-11);
  EXPECT_NEAR(SineIntegral(10), 1.658347594218, 1e-9);
  EXPECT_NEAR(CosineIntegral(10), -0.045456433005, 1e-9);
  EXPECT_NEAR(CosineIntegral(0.001), 0.57721566 + std::log(0.001), 1e-6);
}

TEST(ThinWireReactance, AHalfWaveHasTheTextbook42OhmsAndThickerElementsResonateShorter) {
  // At exactly half a wavelength the radius drops out: 30 Si(2 pi) = 42.5 ohms.
  EXPECT_NEAR(SelfReactanceOhm(0.5, 1e-5), 42.545, 0.01);
  EXPECT_NEAR(SelfReactanceOhm(0.5, 1e-2), 42.545, 0.01);
  const double thin = LengthForReactance(0, 1e-4).value();
  const double thick = LengthForReactance(0, 1e-2).value();
  EXPECT_GT(thin, 0.47);
  EXPECT_LT(thin, 0.49);
  EXPECT_LT(thick, thin - 0.01);
}

TEST(ThinWireReactance, TheSearchFindsTheLengthOrSaysThereIsNone) {
  for (const double radius : {1e-4, 1e-3, 0.01}) {
    for (const double length : {0.26, 0.3, 0.4, 0.45, 0.5, 0.55, 0.59}) {
      const std::optional<double> found =
          LengthForReactance(InputReactanceOhm(length, radius), radius);
      ASSERT_TRUE(found) << radius << " " << length;
      EXPECT_NEAR(*found, length, 1e-10) << radius;
    }
  }
  // Thicker than the thin-wire theory is meant for: a director of 0.40 wavelength would need
  // less than the quarter wave the search starts at.
  const double reference = InputReactanceOhm(0.40, kReferenceDiameterWavelengths / 2);
  EXPECT_FALSE(LengthForReactance(reference, 0.035 / 2));
  EXPECT_FALSE(LengthForReactance(1e4, 1e-3));
}

using testing::SystemPath;

double NecReactance(double length_cm, double diameter_mm, double frequency) {
  const YagiModel dipole{frequency, {{ElementRole::kDriven, 0, 0, length_cm, diameter_mm}}};
  const ModelRun run = RunModel(dipole, {frequency, frequency, 1}, SystemPath());
  EXPECT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  return run.Result == NecRun::Outcome::kAnalysed ? run.Steps[0].ImpedanceOhm.imag() : 0;
}

TEST(DiameterCorrection, KeepsTheReactanceNec2cSeesAtTheReferenceThickness) {
  // A 4 mm rod at 1296 MHz (0.017 lambda) cut as the correction says reacts as the element of
  // the reference thickness does; left at the reference length it would not. At half a
  // wavelength thin-wire theory sees no difference (the radius term vanishes) and nec2c little.
  // Short elements (thick directors) hold only with the reactance at the feed terminals: the
  // one at the current maximum shortened them by up to half as much again.
  const double frequency = 1296;
  const double wavelength = 29979.2458 / frequency;
  const double reference_mm = kReferenceDiameterWavelengths * wavelength * 10;
  for (double length : {0.40 * wavelength, 0.42 * wavelength, 0.45 * wavelength, 0.47 * wavelength,
                        0.50 * wavelength}) {
    const double target = NecReactance(length, reference_mm, frequency);
    const double corrected =
        length + DiameterCorrectionCm(length, 4, wavelength, kReferenceDiameterWavelengths).value();
    const double uncorrected_error = std::fabs(NecReactance(length, 4, frequency) - target);
    const double corrected_error = std::fabs(NecReactance(corrected, 4, frequency) - target);
    if (length < 0.49 * wavelength) {
      EXPECT_LT(corrected_error, 0.1 * uncorrected_error) << length / wavelength;
    }
    EXPECT_LT(corrected_error, 2 + 0.05 * std::fabs(target)) << length / wavelength;
  }
}

// Where the cut list warns: up to d/lambda 0.015 the corrected element reacts in nec2c as the
// reference does to within 5 %; from 0.025 on it no longer does.
TEST(DiameterCorrection, HoldsForThinElementsAndMissesForThickOnes) {
  const double frequency = 144.3;
  const double wavelength = 29979.2458 / frequency;
  const double reference_mm = kReferenceDiameterWavelengths * wavelength * 10;
  const auto worst_share = [&](double thickness) {
    const double diameter_mm = thickness * wavelength * 10;
    double worst = 0;
    for (double share : {0.40, 0.45, 0.50}) {
      const double length = share * wavelength;
      const double target = NecReactance(length, reference_mm, frequency);
      const double corrected = length + DiameterCorrectionCm(length, diameter_mm, wavelength,
                                                             kReferenceDiameterWavelengths)
                                            .value();
      worst = std::max(worst, std::fabs(NecReactance(corrected, diameter_mm, frequency) - target) /
                                  std::fabs(target));
    }
    return worst;
  };
  EXPECT_LT(worst_share(0.015), 0.05);
  EXPECT_GT(worst_share(kAccurateCorrectionWavelengths + 0.005), 0.05);
}

}  // namespace
}  // namespace parayagi
