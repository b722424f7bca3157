// The surface fit on synthetic offset sections of known paraboloids, turned and moved into
// any frame, with and without the noise of a tape and a ruler.
#include "offset/geometry/surface_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <variant>

#include "support/both_languages.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

struct Pose {
  double yaw, pitch, roll;  // degrees
  Vector3 shift;            // cm
};

// Rotation by yaw about z, pitch about y, roll about x, then the shift.
Vector3 Placed(const Vector3& p, const Pose& pose) {
  const double a = pose.yaw * kPi / 180, b = pose.pitch * kPi / 180, c = pose.roll * kPi / 180;
  const Vector3 r1 = {p[0], p[1] * std::cos(c) - p[2] * std::sin(c),
                      p[1] * std::sin(c) + p[2] * std::cos(c)};
  const Vector3 r2 = {r1[0] * std::cos(b) + r1[2] * std::sin(b), r1[1],
                      -r1[0] * std::sin(b) + r1[2] * std::cos(b)};
  const Vector3 r3 = {r2[0] * std::cos(a) - r2[1] * std::sin(a),
                      r2[0] * std::sin(a) + r2[1] * std::cos(a), r2[2]};
  return {r3[0] + pose.shift[0], r3[1] + pose.shift[1], r3[2] + pose.shift[2]};
}

struct Case {
  double f, width, centre;  // the section, as in the offset geometry
  Pose pose;
  int points;
  double noise_cm;  // sigma of each coordinate
};

// Points spread over the projected aperture, on the paraboloid, placed, with noise.
std::vector<SurfacePoint> Measure(const Case& c, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> noise(0, c.noise_cm > 0 ? c.noise_cm : 1);
  std::vector<SurfacePoint> points;
  for (int i = 0; i < c.points; ++i) {
    const double r = c.width / 2 * std::sqrt(unit(random));
    const double t = 2 * kPi * unit(random);
    const double x = r * std::cos(t);
    const double y = c.centre + r * std::sin(t);
    Vector3 p = Placed({x, y, (x * x + y * y) / (4 * c.f)}, c.pose);
    if (c.noise_cm > 0) {
      for (double& coordinate : p) coordinate += noise(random);
    }
    points.push_back({p[0], p[1], p[2]});
  }
  return points;
}

SurfaceFit Fitted(const std::variant<SurfaceFit, SurfaceFitRefusal>& fit) {
  if (const auto* refusal = std::get_if<SurfaceFitRefusal>(&fit)) {
    ADD_FAILURE() << refusal->Reason;
  }
  return std::get<SurfaceFit>(fit);
}

TEST(SurfaceFit, ExactPointsGiveTheParaboloid) {
  const Case cases[] = {
      {50, 80, 36, {0, 0, 0, {0, 0, 0}}, 40, 0},
      {50, 80, 36, {30, -20, 65, {12, -40, 7}}, 40, 0},   // the dish lying on its rim
      {35, 60, 30, {-120, 160, 10, {0, 0, 100}}, 12, 0},  // upside down
      {36, 90, 0, {10, 5, 0, {1, 2, 3}}, 25, 0},          // a centred dish
  };
  for (const Case& c : cases) {
    const SurfaceFit fit = Fitted(FitSurface(Measure(c, 1)));
    EXPECT_NEAR(fit.FocalLengthCm, c.f, 1e-6 * c.f) << c.f << " " << c.pose.yaw;
    const Vector3 focus = Placed({0, 0, c.f}, c.pose);
    const Vector3 vertex = Placed({0, 0, 0}, c.pose);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(fit.FocusCm[i], focus[i], 1e-5) << i;
      EXPECT_NEAR(fit.VertexCm[i], vertex[i], 1e-5) << i;
      EXPECT_NEAR(fit.Axis[i], (focus[i] - vertex[i]) / c.f, 1e-7) << i;
    }
    EXPECT_LT(fit.MaxDeviationMm, 1e-6);
  }
}

// Six points, six unknowns: a paraboloid through all of them, though not always the one they
// were taken from, and nothing said about the surface.
TEST(SurfaceFit, SixPointsArePassedThrough) {
  const SurfaceFit fit =
      Fitted(FitSurface(Measure({35, 60, 30, {-120, 160, 10, {0, 0, 100}}, 6, 0}, 1)));
  EXPECT_LT(fit.MaxDeviationMm, 1e-6);
  EXPECT_FALSE(fit.SurfaceSigmaMm);
}

// The target: 0.3 mm noise on an offset section, focal length within 0.5 %. The scatter of
// the focal length falls as one over the root of the points: some 0.4 % rms with 40 points,
// 0.1 % with 300.
TEST(SurfaceFit, NoisyOffsetSectionsWithinHalfAPercent) {
  const Case cases[] = {
      {50, 80, 36, {30, -20, 65, {12, -40, 7}}, 300, 0.03},
      {35, 60, 30, {0, 90, 0, {0, 0, 0}}, 300, 0.03},
      {72, 120, 70, {200, 10, -30, {50, 50, 50}}, 300, 0.03},
      {25, 45, 45, {5, 5, 5, {0, 0, 0}}, 300, 0.03},
  };
  unsigned seed = 7;
  for (const Case& c : cases) {
    for (int draw = 0; draw < 5; ++draw) {
      const SurfaceFit fit = Fitted(FitSurface(Measure(c, ++seed)));
      EXPECT_NEAR(fit.FocalLengthCm, c.f, 0.005 * c.f) << c.f << " draw " << draw;
      // The residuals estimate the noise normal to the surface.
      ASSERT_TRUE(fit.SurfaceSigmaMm);
      EXPECT_NEAR(*fit.SurfaceSigmaMm, 0.3, 0.12);
    }
  }
}

class SurfaceFitRefusals : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, SurfaceFitRefusals,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(SurfaceFitRefusals, SayWhatThePointsLack) {
  std::vector<SurfacePoint> five;
  for (int i = 0; i < 5; ++i) five.push_back({i * 10.0, i * i * 1.0, 0});
  std::vector<SurfacePoint> line;
  for (int i = 0; i < 20; ++i) line.push_back({i * 3.0, i * 2.0, i * 1.0});
  std::vector<SurfacePoint> flat;
  for (int i = 0; i < 20; ++i) flat.push_back({i % 5 * 10.0, i / 5 * 10.0, i % 5 * 2.0});
  const struct {
    std::vector<SurfacePoint> points;
    testing::Bilingual<std::string> reason;
  } cases[] = {
      {five,
       {"Für die Anpassung sind mindestens 6 Messpunkte nötig, gegeben sind 5.",
        "The fit needs at least 6 measured points; 5 are given."}},
      {line,
       {"Die Messpunkte liegen auf einer Linie oder an zu wenigen Stellen: so ergeben sie keine "
        "Fläche.",
        "The measured points lie on a line or at too few places: they make no surface."}},
      {flat,
       {"Die Messpunkte ergeben keine Schüssel: sie liegen nahezu in einer Ebene.",
        "The measured points make no dish: they lie nearly in a plane."}},
  };
  for (const auto& c : cases) {
    const auto fit = FitSurface(c.points);
    ASSERT_TRUE(std::holds_alternative<SurfaceFitRefusal>(fit)) << c.reason.german;
    EXPECT_EQ(std::get<SurfaceFitRefusal>(fit).Reason, In(c.reason));
  }
}

}  // namespace
}  // namespace parayagi
