// The offset section's illumination, spillover and beam against the same model worked out
// another way: the aperture field integrated over the projected circle itself, point by
// point, and the centred dish's figures where the section is centred.
#include "offset/aperture/offset_illumination.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "feeds/feed_illumination.h"
#include "offset/aperture/offset_beam.h"
#include "support/gauss_legendre.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadian = kPi / 180;

using testing::GaussLegendre;

// The aperture of a section, seen from the aperture plane: a point (x, y) of the projected
// circle lies on the paraboloid at height rho^2 / 4f, distance r from the focus; the feed
// along the bisector gives it the field sqrt(cos^q) / r.
struct Aperture {
  OffsetSection section;
  double q;
  double Field(double x, double y) const {
    const double f = section.FocalLengthCm;
    const double z = (x * x + y * y) / (4 * f);
    const double r = std::sqrt(x * x + y * y + (z - f) * (z - f));
    const double tilt = section.FeedTiltDeg * kRadian;
    const double cos_off = (y * std::sin(tilt) + (f - z) * std::cos(tilt)) / r;
    return std::pow(cos_off, q / 2) / r;
  }
  double Radius() const { return (section.UpperRimCm - section.LowerRimCm) / 2; }
  // Over the circle in polar coordinates about its centre.
  template <typename F>
  double OverCircle(F f) const {
    const double a = Radius();
    const double c = section.ApertureCentreCm;
    return GaussLegendre(
        [&](double rho) {
          return rho * GaussLegendre(
                           [&](double t) { return f(rho * std::cos(t), c + rho * std::sin(t)); }, 0,
                           2 * kPi, 40);
        },
        0, a, 40);
  }
};

struct Case {
  double width, height, focal, taper;
};

class OffsetIlluminationTable : public ::testing::TestWithParam<Case> {};

TEST_P(OffsetIlluminationTable, MatchesTheApertureIntegratedPointByPoint) {
  const Case c = GetParam();
  const OffsetSection section = CutOffsetSection({c.width, c.height}, c.focal);
  const std::optional<OffsetIllumination> lit = IlluminateOffset(section, c.taper);
  ASSERT_TRUE(lit);
  const Aperture aperture{section, lit->FeedExponent};
  const double flux = aperture.OverCircle([&](double x, double y) { return aperture.Field(x, y); });
  const double power = aperture.OverCircle(
      [&](double x, double y) { return aperture.Field(x, y) * aperture.Field(x, y); });
  const double area = kPi * aperture.Radius() * aperture.Radius();
  EXPECT_NEAR(lit->IlluminationEfficiency, flux * flux / (area * power), 1e-6);
  // What reaches the aperture over all the feed radiates, 2 pi / (q + 1).
  EXPECT_NEAR(lit->SpilloverEfficiency, power / (2 * kPi / (lit->FeedExponent + 1)), 1e-6);
  // The feed's own level at every rim point is the taper.
  EXPECT_NEAR(std::pow(std::cos(section.SubtendedAngleDeg / 2 * kRadian), lit->FeedExponent),
              std::pow(10, -c.taper / 10), 1e-12);
}

// The far field of the same aperture, summed in two dimensions, falls to half power at the
// widths predicted in both planes.
TEST_P(OffsetIlluminationTable, BeamFallsToHalfPowerAtThePredictedWidths) {
  const Case c = GetParam();
  const double wavelength = 2.858;  // cm, 10489.5 MHz
  const OffsetSection section = CutOffsetSection({c.width, c.height}, c.focal);
  const std::optional<OffsetBeam> beam = PredictOffsetBeam(section, c.taper, wavelength);
  ASSERT_TRUE(beam && beam->OffsetPlaneDeg && beam->AcrossDeg);
  const Aperture aperture{section, IlluminateOffset(section, c.taper)->FeedExponent};
  const auto far = [&](double theta_deg, bool offset_plane) {
    const double u = 2 * kPi / wavelength * std::sin(theta_deg / 2 * kRadian);
    const auto part = [&](bool imaginary) {
      return aperture.OverCircle([&](double x, double y) {
        const double phase = u * (offset_plane ? y : x);
        return aperture.Field(x, y) * (imaginary ? std::sin(phase) : std::cos(phase));
      });
    };
    return std::norm(std::complex<double>(part(false), part(true)));
  };
  EXPECT_NEAR(far(*beam->OffsetPlaneDeg, true) / far(0, true), 0.5, 1e-4);
  EXPECT_NEAR(far(*beam->AcrossDeg, false) / far(0, false), 0.5, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sections, OffsetIlluminationTable,
                         ::testing::Values(Case{80, 85, 50, 10}, Case{80, 85, 50, 16},
                                           Case{45, 60, 25, 8}, Case{120, 130, 72, 12}));

// A centred section is the centred dish: the same figures as the reflector's model.
TEST(OffsetIllumination, CentredIsTheCentredDish) {
  const double d = 90, f = 36;
  const OffsetSection section = CutOffsetSection({d, d * (1 + 1e-14)}, f);
  for (const double taper : {6.0, 10.0, 18.0}) {
    const std::optional<OffsetIllumination> offset = IlluminateOffset(section, taper);
    const std::optional<FeedIllumination> centred = IlluminateDish(f / d, taper);
    ASSERT_TRUE(offset && centred);
    EXPECT_NEAR(offset->IlluminationEfficiency, centred->IlluminationEfficiency, 1e-6);
    EXPECT_NEAR(offset->SpilloverEfficiency, centred->SpilloverEfficiency, 1e-6);
    EXPECT_NEAR(offset->FeedBeamWidth10DbDeg, centred->FeedBeamWidth10DbDeg, 1e-6);
    const std::optional<OffsetBeam> beam = PredictOffsetBeam(section, taper, 2.858);
    const std::optional<double> width = PredictedBeamWidth(f / d, taper, d, 2.858, 0);
    ASSERT_TRUE(beam && beam->OffsetPlaneDeg && beam->AcrossDeg && width);
    EXPECT_NEAR(*beam->OffsetPlaneDeg, *width / kRadian, 1e-4);
    EXPECT_NEAR(*beam->AcrossDeg, *width / kRadian, 1e-4);
  }
  const std::optional<WantedFeed> wanted = WantedOffsetFeed(section);
  ASSERT_TRUE(wanted);
  EXPECT_NEAR(wanted->Taper.EdgeTaperDb, BestEdgeTaper(f / d).EdgeTaperDb, 2e-3);
}

TEST(OffsetIllumination, NoFigureWhereTheModelCannotLightTheRim) {
  const OffsetSection section = CutOffsetSection({80, 85}, 50);
  EXPECT_FALSE(IlluminateOffset(section, 0));
  EXPECT_FALSE(PredictOffsetBeam(section, -1, 2.858));
  // A section so deep its rim lies 90 degrees or more off the bisector.
  const OffsetSection deep = CutOffsetSection({80, 85}, 8);
  ASSERT_GE(deep.SubtendedAngleDeg, 180);
  EXPECT_FALSE(IlluminateOffset(deep, 10));
  EXPECT_FALSE(WantedOffsetFeed(deep));
}

}  // namespace
}  // namespace parayagi
