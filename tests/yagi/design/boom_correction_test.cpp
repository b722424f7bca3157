/*
 * Tests how much BoomCorrectionCm lengthens an element for the boom it is mounted on, and when it
 * declines to answer. The boom is given in millimetres, but the wavelength and the result are in
 * centimetres.
 */
#include "yagi/design/boom_correction.h"

#include <gtest/gtest.h>

#include <optional>

namespace parayagi {
namespace {

// One mounting at one frequency, with the correction expected for it.
struct BoomCase {
  double Frequency;
  double BoomMm;
  BoomMounting Mounting;
  double CorrectionCm;  // the published formula worked by hand
};

TEST(BoomCorrection, FollowsThePublishedFormulasAcrossBoomSizes) {
  const BoomCase cases[] = {
      {144.3, 20, BoomMounting::kThrough, 0.44264},
      {144.3, 20, BoomMounting::kInsulated, 0.22132},
      {432.2, 15, BoomMounting::kThrough, 0.65663},
      {432.2, 15, BoomMounting::kInsulated, 0.32831},
      {1296.2, 10, BoomMounting::kThrough, 0.66125},
      {1296.2, 10, BoomMounting::kInsulated, 0.33063},
      {50.2, 30, BoomMounting::kThrough, 0.36236},
      {432.2, 15, BoomMounting::kAbove, 0},
  };
  for (const BoomCase& c : cases) {
    // The speed of light over MHz, scaled to give centimetres: 29979.2458 / 144.3 = 207.756 cm.
    const std::optional<double> correction =
        BoomCorrectionCm(c.Mounting, c.BoomMm, 29979.2458 / c.Frequency);
    ASSERT_TRUE(correction) << c.Frequency << " MHz, " << c.BoomMm << " mm";
    EXPECT_NEAR(*correction, c.CorrectionCm, 5e-5) << c.Frequency << " MHz, " << c.BoomMm << " mm";
  }
}

TEST(BoomCorrection, RefusesBoomsBeyondTheFormulasRangeUnlessTheElementsSitAbove) {
  // 15 mm at 1296 MHz is 0.065 wavelength.
  const double wavelength = 29979.2458 / 1296;
  EXPECT_FALSE(BoomCorrectionCm(BoomMounting::kThrough, 15, wavelength));
  EXPECT_FALSE(BoomCorrectionCm(BoomMounting::kInsulated, 15, wavelength));
  // Above the boom the answer is a correction of zero, not an empty result, so thickness doesn't
  // matter.
  EXPECT_EQ(BoomCorrectionCm(BoomMounting::kAbove, 15, wavelength), 0.0);
  // Just under the limit still has a figure.
  EXPECT_TRUE(BoomCorrectionCm(BoomMounting::kThrough, 0.0549 * wavelength * 10, wavelength));
}

}  // namespace
}  // namespace parayagi
