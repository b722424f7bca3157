// The cos^q feed model's figures against the same model worked out another way: the aperture
// field integrated over the radius (not over the feed angle), closed forms where they exist,
// and the geometry of the rim.
#include "feeds/feed_illumination.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "support/gauss_legendre.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

using testing::GaussLegendre;

// The aperture seen on a dish of focal length 1: a feed at angle psi lights the radius
// rho = 2 tan(psi / 2) from distance r = 1 / cos^2(psi / 2), with field sqrt(P(psi)) / r.
struct ApertureModel {
  double q;
  double rim_rho;
  double Field(double rho) const {
    const double psi = 2 * std::atan(rho / 2);
    const double r = 1 / std::pow(std::cos(psi / 2), 2);
    return std::sqrt(std::pow(std::cos(psi), q)) / r;
  }
};

// Taper efficiency of a circular aperture: |int E dA|^2 / (A int |E|^2 dA).
double ApertureTaperEfficiency(const ApertureModel& m) {
  const double flux = GaussLegendre([&](double p) { return m.Field(p) * p; }, 0, m.rim_rho);
  const double power =
      GaussLegendre([&](double p) { return m.Field(p) * m.Field(p) * p; }, 0, m.rim_rho);
  return 2 * flux * flux / (m.rim_rho * m.rim_rho * power);
}

struct Case {
  double f_over_d;
  double taper_db;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << "f/D " << c.f_over_d << ", taper " << c.taper_db << " dB";
}

class FeedIlluminationTable : public ::testing::TestWithParam<Case> {};

TEST_P(FeedIlluminationTable, MatchesTheApertureIntegralAndTheClosedSpillover) {
  const Case c = GetParam();
  const std::optional<FeedIllumination> lit = IlluminateDish(c.f_over_d, c.taper_db);
  ASSERT_TRUE(lit);
  // The rim angle from the rim point (R, R^2 / 4f) seen from the focus (0, f).
  const double f = 1;
  const double radius = f / c.f_over_d / 2;
  const double rim_z = radius * radius / (4 * f);
  const double psi0 = std::atan2(radius, f - rim_z);
  EXPECT_NEAR(lit->RimHalfAngleDeg, psi0 * 180 / kPi, 1e-9);
  // The feed's own level at the rim is the taper asked for.
  EXPECT_NEAR(10 * std::log10(std::pow(std::cos(psi0), lit->FeedExponent)), -c.taper_db, 1e-9);
  // Path focus-rim against focus-vertex (f), in dB of field.
  const double path = std::hypot(radius, f - rim_z);
  EXPECT_NEAR(lit->SpaceAttenuationDb, 20 * std::log10(path / f), 1e-9);
  EXPECT_NEAR(lit->EdgeIlluminationDb, c.taper_db + 20 * std::log10(path / f), 1e-9);
  // The -10 dB points of cos^q.
  const double half = lit->FeedBeamWidth10DbDeg / 2 * kPi / 180;
  EXPECT_NEAR(std::pow(std::cos(half), lit->FeedExponent), 0.1, 1e-9);

  const double q = lit->FeedExponent;
  EXPECT_NEAR(lit->SpilloverEfficiency, 1 - std::pow(std::cos(psi0), q + 1), 1e-6);
  const double taper = ApertureTaperEfficiency({q, radius});
  EXPECT_NEAR(lit->IlluminationEfficiency, taper, 1e-6);
  EXPECT_NEAR(lit->IlluminationEfficiency / taper, 1, 0.01);
}

INSTANTIATE_TEST_SUITE_P(FocalRatiosAndTapers, FeedIlluminationTable,
                         ::testing::Values(Case{0.3, 10}, Case{0.4, 10}, Case{0.4, 6},
                                           Case{0.4, 15}, Case{0.5, 10}, Case{0.6, 12},
                                           Case{0.8, 20}, Case{0.26, 3}, Case{1.5, 25}));

// Balanis, Antenna Theory (3rd ed., eq. 15-63): closed forms of the aperture efficiency
// (illumination x spillover) for the feed 2(n+1) cos^n.
double ClosedForm(int n, double psi0) {
  const double half = psi0 / 2;
  const double cot2 = 1 / std::pow(std::tan(half), 2);
  const double log_cos = std::log(std::cos(half));
  if (n == 2) return 24 * std::pow(std::pow(std::sin(half), 2) + log_cos, 2) * cot2;
  return 40 * std::pow(std::pow(std::sin(half), 4) + log_cos, 2) * cot2;
}

TEST(FeedIllumination, ProductMatchesTheTextbookClosedFormsForCosSquaredAndCosFourth) {
  for (const int n : {2, 4}) {
    for (const double f_over_d : {0.3, 0.4, 0.5, 0.7}) {
      const double psi0 = RimHalfAngle(f_over_d);
      const double taper = -10 * n * std::log10(std::cos(psi0));
      const std::optional<FeedIllumination> lit = IlluminateDish(f_over_d, taper);
      ASSERT_TRUE(lit);
      EXPECT_NEAR(lit->FeedExponent, n, 1e-9);
      EXPECT_NEAR(lit->IlluminationEfficiency * lit->SpilloverEfficiency, ClosedForm(n, psi0), 1e-6)
          << n << " " << f_over_d;
    }
  }
}

TEST(FeedIllumination, BestTaperSitsAtTheTextbookOptimum) {
  // The best product for a given f/D is the well-known 80-84 % near 10-11 dB edge
  // illumination.
  for (const double f_over_d : {0.35, 0.45, 0.6}) {
    const BestTaper found = BestEdgeTaper(f_over_d);
    EXPECT_FALSE(found.AtSearchLimit);
    const double best = found.EdgeTaperDb;
    const std::optional<FeedIllumination> at_best = IlluminateDish(f_over_d, best);
    ASSERT_TRUE(at_best);
    const double product = at_best->IlluminationEfficiency * at_best->SpilloverEfficiency;
    EXPECT_NEAR(product, 0.82, 0.02) << f_over_d;
    EXPECT_NEAR(at_best->EdgeIlluminationDb, 10.5, 1.5) << f_over_d;
    for (const double away : {-2.0, 2.0}) {
      const std::optional<FeedIllumination> off = IlluminateDish(f_over_d, best + away);
      EXPECT_LT(off->IlluminationEfficiency * off->SpilloverEfficiency, product);
    }
  }
}

TEST(FeedIllumination, BestTaperOfADeepDishSaysItStopsAtTheSearchLimit) {
  // Near f/D 0.25 the space attenuation alone tapers the rim: the product keeps rising
  // towards no feed taper at all, below the search's 0.5 dB.
  for (const double f_over_d : {0.251, 0.255, 0.26}) {
    const BestTaper best = BestEdgeTaper(f_over_d);
    EXPECT_TRUE(best.AtSearchLimit) << f_over_d;
    const auto product = [&](double taper) {
      const std::optional<FeedIllumination> lit = IlluminateDish(f_over_d, taper);
      return lit->IlluminationEfficiency * lit->SpilloverEfficiency;
    };
    EXPECT_GT(product(0.5), product(1)) << f_over_d;
  }
  EXPECT_FALSE(BestEdgeTaper(0.3).AtSearchLimit);
}

TEST(FeedIllumination, NoFigureWhereTheModelCannotLightTheRim) {
  EXPECT_FALSE(IlluminateDish(0.25, 10));
  EXPECT_FALSE(IlluminateDish(0.2, 10));
  EXPECT_FALSE(IlluminateDish(0.4, 0));
  EXPECT_FALSE(IlluminateDish(0.4, -3));
  EXPECT_FALSE(IlluminateDish(1e20, 10));      // a rim angle cos cannot tell from 0
  EXPECT_FALSE(IlluminateDish(0.2501, 1e30));  // nothing of the feed reaches the rim
  EXPECT_FALSE(PredictedBeamWidth(1e20, 10, 30, 1, 0));
}

// The far field of the aperture field, found on a fine grid instead of by bisection.
double HalfPowerU(const ApertureModel& m, double inner_rho) {
  const auto pattern = [&](double u) {
    return GaussLegendre(
        [&](double p) { return m.Field(p) * std::cyl_bessel_j(0.0, u * p / m.rim_rho) * p; },
        inner_rho, m.rim_rho, 100);
  };
  const double peak = pattern(0);
  // Any aperture this side of a heavy blockage is wider than 1.3 at half power.
  double u = 1.3;
  while (std::pow(pattern(u + 1e-4) / peak, 2) > 0.5) u += 1e-4;
  return u;
}

TEST(PredictedBeamWidth, UniformApertureGivesTheTextbook1029LambdaOverD) {
  // A very long focal length and almost no taper light the aperture nearly uniformly:
  // half power where (2 J1(u) / u)^2 = 1/2, u = 1.6163, i.e. 1.029 lambda / D.
  const double diameter = 30;  // wavelengths
  const std::optional<double> beam = PredictedBeamWidth(20, 0.001, diameter, 1, 0);
  ASSERT_TRUE(beam);
  EXPECT_NEAR(*beam, 2 * std::asin(1.6163 / (kPi * diameter)), 2e-5);
  EXPECT_NEAR(*beam * diameter, 1.029, 0.002);
}

TEST(PredictedBeamWidth, TaperedAndBlockedMatchesTheApertureIntegral) {
  const double diameter = 30;  // wavelengths; f/D 0.4, 12 dB taper, a 3 wavelength feed
  const double psi0 = RimHalfAngle(0.4);
  const ApertureModel model{FeedExponent(12, psi0), 1 / 0.4 / 2};
  const double inner = 3.0 / diameter * model.rim_rho;
  const std::optional<double> beam = PredictedBeamWidth(0.4, 12, diameter, 1, 3);
  ASSERT_TRUE(beam);
  EXPECT_NEAR(*beam, 2 * std::asin(HalfPowerU(model, inner) / (kPi * diameter)), 1e-5);
  // Tapering widens the beam beyond the uniform aperture's.
  EXPECT_GT(*beam * diameter, 1.1);
}

// The beamwidth as it was first computed: Simpson over the feed angle with the Bessel function
// at every node for every u, a scan in steps of 0.05 from the axis and 40 bisections.
double FirstBeamWidth(double f_over_d, double taper_db, double diameter, double blockage) {
  const double psi0 = RimHalfAngle(f_over_d);
  const double q = FeedExponent(taper_db, psi0);
  const double psi_block = 2 * std::atan(blockage / (4 * f_over_d * diameter));
  const double rim = std::tan(psi0 / 2);
  const auto pattern = [&](double u) {
    const int panels = 400;
    const double h = (psi0 - psi_block) / panels;
    double sum = 0;
    for (int i = 0; i <= panels; ++i) {
      const double psi = psi_block + i * h;
      const double t = std::tan(psi / 2);
      const double weight = i == 0 || i == panels ? 1 : i % 2 == 1 ? 4 : 2;
      sum +=
          weight * std::sqrt(std::pow(std::cos(psi), q)) * t * std::cyl_bessel_j(0.0, u * t / rim);
    }
    return sum * h / 3;
  };
  const double peak = pattern(0);
  const auto above = [&](double u) { return std::pow(pattern(u) / peak, 2) > 0.5; };
  const double u_end = kPi * diameter;
  double low = 0;
  while (above(low + 0.05)) low += 0.05;
  double high = low + 0.05;
  for (int i = 0; i < 40; ++i) {
    const double mid = (low + high) / 2;
    (above(mid) ? low : high) = mid;
  }
  return 2 * std::asin((low + high) / 2 / u_end);
}

TEST(PredictedBeamWidth, EqualsTheFirstIntegralFoundWithFewerSteps) {
  struct Dish {
    double f_over_d, taper_db, diameter, blockage;  // diameters in wavelengths
  };
  for (const Dish d : {Dish{0.36 / 0.9, 10, 86.8, 0}, Dish{0.4, 10, 86.8, 2.9},
                       Dish{0.255, 0.5, 12, 0}, Dish{0.3, 3, 15.5, 0}, Dish{0.6, 25, 40, 8},
                       Dish{1.5, 40, 300, 0}, Dish{0.45, 12, 3.5, 0.4}, Dish{0.27, 18, 120, 30}}) {
    const std::optional<double> beam =
        PredictedBeamWidth(d.f_over_d, d.taper_db, d.diameter, 1, d.blockage);
    ASSERT_TRUE(beam) << d.f_over_d;
    // Far below the hundredth of a degree it is shown with.
    EXPECT_NEAR(*beam * 180 / kPi,
                FirstBeamWidth(d.f_over_d, d.taper_db, d.diameter, d.blockage) * 180 / kPi, 1e-8)
        << d.f_over_d << " " << d.taper_db << " " << d.diameter;
  }
}

}  // namespace
}  // namespace parayagi
