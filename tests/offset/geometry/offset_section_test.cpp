// The offset section's figures against the section built the other way round: a known
// paraboloid cut by a plane, its rim, chord and depth measured point by point.
#include "offset/geometry/offset_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
  double x, y, z;
};

// A plane section of z = rho^2 / 4f whose projected aperture is the circle of diameter `width`
// centred `centre` off the axis, measured as a builder would.
struct BuiltSection {
  double f, width, centre;

  Point Rim(double t) const {
    const double x = width / 2 * std::sin(t);
    const double y = centre - width / 2 * std::cos(t);
    return {x, y, (x * x + y * y) / (4 * f)};
  }
  double Height() const {
    const Point low = Rim(0);
    const Point high = Rim(kPi);
    return std::hypot(high.y - low.y, high.z - low.z);
  }
  // The largest distance of the surface under the straight edge from it, sampled.
  double Depth() const {
    const Point low = Rim(0);
    const Point high = Rim(kPi);
    const double length = Height();
    double deepest = 0;
    for (int i = 0; i <= 200000; ++i) {
      const double y = low.y + (high.y - low.y) * i / 200000.0;
      const double z = y * y / (4 * f);
      const double across =
          ((high.y - low.y) * (z - low.z) - (high.z - low.z) * (y - low.y)) / length;
      deepest = std::max(deepest, std::fabs(across));
    }
    return deepest;
  }
  double DistanceFromFocus(const Point& p) const { return std::hypot(p.x, p.y, p.z - f); }
};

class SectionCase : public ::testing::TestWithParam<BuiltSection> {};

TEST_P(SectionCase, FocalLengthFromTheTapeMeasures) {
  const BuiltSection built = GetParam();
  const OffsetRim rim{built.width, built.Height()};
  const double f = FocalLengthFromDepth(rim, built.Depth());
  EXPECT_NEAR(f, built.f, 0.001 * built.f);
  EXPECT_NEAR(CutOffsetSection(rim, built.f).DepthCm, built.Depth(), 1e-6);
}

TEST_P(SectionCase, RimPositionsDistancesAndAngles) {
  const BuiltSection built = GetParam();
  const OffsetSection section = CutOffsetSection({built.width, built.Height()}, built.f);
  const Point low = built.Rim(0);
  const Point high = built.Rim(kPi);
  EXPECT_NEAR(section.LowerRimCm, low.y, 1e-9);
  EXPECT_NEAR(section.UpperRimCm, high.y, 1e-9);
  // Within a millimetre as the targets ask, and far closer.
  EXPECT_NEAR(section.LowerRimDistanceCm, built.DistanceFromFocus(low), 1e-9);
  EXPECT_NEAR(section.UpperRimDistanceCm, built.DistanceFromFocus(high), 1e-9);
  EXPECT_NEAR(section.OffsetAngleDeg, std::atan2(high.z - low.z, high.y - low.y) * 180 / kPi, 1e-9);
  const auto angle = [&](const Point& p) { return std::atan2(p.y, built.f - p.z) * 180 / kPi; };
  EXPECT_NEAR(section.LowerRimAngleDeg, angle(low), 1e-9);
  EXPECT_NEAR(section.UpperRimAngleDeg, angle(high), 1e-9);
  EXPECT_NEAR(section.SubtendedAngleDeg, angle(high) - angle(low), 1e-9);
  EXPECT_NEAR(section.FeedTiltDeg, (angle(high) + angle(low)) / 2, 1e-9);
  EXPECT_NEAR(section.ParentFOverD, built.f / (2 * std::max(std::fabs(low.y), std::fabs(high.y))),
              1e-12);
}

// The rim of a plane section, seen from the focus, is a circular cone about the bisector
// (Rudge and Adatia, Offset-parabolic-reflector antennas: a review, Proc. IEEE 1978): every
// rim point lies at half the subtended angle from it, across the offset plane too, and a
// centred dish of that rim angle has the effective f/D.
TEST_P(SectionCase, RimIsACircularConeAboutTheBisector) {
  const BuiltSection built = GetParam();
  const OffsetSection section = CutOffsetSection({built.width, built.Height()}, built.f);
  const double tilt = section.FeedTiltDeg * kPi / 180;
  const double half = section.SubtendedAngleDeg / 2;
  for (int i = 0; i <= 72; ++i) {
    const Point p = built.Rim(2 * kPi * i / 72);
    const double along = p.y * std::sin(tilt) - (p.z - built.f) * std::cos(tilt);
    const double angle = std::acos(along / built.DistanceFromFocus(p)) * 180 / kPi;
    EXPECT_NEAR(angle, half, 1e-9) << i;
  }
  EXPECT_NEAR(section.AcrossAngleDeg, section.SubtendedAngleDeg, 1e-9);
  const double rim_angle = 2 * std::atan(1 / (4 * section.EffectiveFOverD)) * 180 / kPi;
  EXPECT_NEAR(rim_angle, half, 1e-9);
}

// Under the edge: every depth is the distance to the parabola square to the edge, nothing at
// either end, the greatest the section's depth.
TEST_P(SectionCase, ProfileUnderTheStraightEdge) {
  const BuiltSection built = GetParam();
  const OffsetSection section = CutOffsetSection({built.width, built.Height()}, built.f);
  const std::vector<EdgeDepth> profile = ProfileUnderEdge(section, 0.5);
  const Point low = built.Rim(0);
  const Point high = built.Rim(kPi);
  const double length = built.Height();
  ASSERT_GE(profile.size(), 2u);
  EXPECT_NEAR(profile.front().DepthCm, 0, 1e-9);
  EXPECT_TRUE(profile.back().Rim);
  EXPECT_NEAR(profile.back().AlongCm, length, 1e-9);
  double deepest = 0;
  for (const EdgeDepth& row : profile) {
    // The point below the edge, found here by walking down the normal until it meets z.
    const double ey = (high.y - low.y) / length, ez = (high.z - low.z) / length;
    const double y = low.y + row.AlongCm * ey + row.DepthCm * ez;
    const double z = low.z + row.AlongCm * ez - row.DepthCm * ey;
    EXPECT_NEAR(z, y * y / (4 * built.f), 1e-9) << row.AlongCm;
    deepest = std::max(deepest, row.DepthCm);
  }
  EXPECT_NEAR(deepest, built.Depth(), 0.001);
  EXPECT_EQ(profile.size(), static_cast<std::size_t>(std::ceil(length / 0.5)) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, SectionCase,
    ::testing::Values(BuiltSection{50, 80, 36},      // the 80 x 85 cm class, past the vertex
                      BuiltSection{35, 60, 30},      // rim just above the axis
                      BuiltSection{72, 120, 70},     // a 1.2 m offset dish
                      BuiltSection{25, 45, 45},      // a steep offset, far off the axis
                      BuiltSection{60, 90, 1e-3}));  // nearly centred

TEST(OffsetSection, NearlyCentredIsTheCentredDish) {
  const OffsetSection section = CutOffsetSection({90, 90 * (1 + 1e-12)}, 36);
  EXPECT_NEAR(section.OffsetAngleDeg, 0, 1e-3);
  EXPECT_NEAR(section.EffectiveFOverD, 0.4, 1e-6);
  EXPECT_NEAR(section.ParentFOverD, 0.4, 1e-6);
  EXPECT_NEAR(section.FeedTiltDeg, 0, 1e-3);
  EXPECT_NEAR(section.DepthCm, 90.0 * 90 / (16 * 36), 1e-6);  // f = D^2 / 16 d
}

}  // namespace
}  // namespace parayagi
