#include "reflector/dish/feed_illumination.h"

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

// Composite Simpson over [a, b]; the integrands here are smooth, so 2000 panels put the
// quadrature error far below the 1e-6 the figures are shown with.
template <typename F>
double Integrate(F f, double a, double b, int panels = 2000) {
  const double h = (b - a) / panels;
  double sum = f(a) + f(b);
  for (int i = 1; i < panels; ++i) sum += f(a + i * h) * (i % 2 == 1 ? 4 : 2);
  return sum * h / 3;
}

// The feed's power pattern, normalised to its peak.
double FeedPower(double q, double psi) { return std::pow(std::cos(psi), q); }

// The far field on the axis-normalised scale u = k a sin(theta): the aperture field written in
// the feed angle psi, where rho = 2f tan(psi / 2) and E rho d(rho) = 2f sqrt(P) tan(psi / 2).
double Pattern(double q, double psi_block, double psi_rim, double u) {
  const double rim_rho = std::tan(psi_rim / 2);
  return Integrate(
      [&](double psi) {
        const double t = std::tan(psi / 2);
        return std::sqrt(FeedPower(q, psi)) * t * std::cyl_bessel_j(0.0, u * t / rim_rho);
      },
      psi_block, psi_rim, 400);
}

}  // namespace

double RimHalfAngle(double f_over_d) { return 2 * std::atan(1 / (4 * f_over_d)); }

double FeedExponent(double edge_taper_db, double rim_half_angle) {
  return -edge_taper_db / 10 / std::log10(std::cos(rim_half_angle));
}

double SpaceAttenuationDb(double rim_half_angle) {
  return -40 * std::log10(std::cos(rim_half_angle / 2));
}

double FeedBeamWidth10Db(double feed_exponent) {
  return 2 * std::acos(std::pow(0.1, 1 / feed_exponent));
}

std::optional<FeedIllumination> IlluminateDish(double f_over_d, double edge_taper_db) {
  if (!(f_over_d > 0.25) || !(edge_taper_db > 0) || !std::isfinite(f_over_d)) return {};
  const double psi0 = RimHalfAngle(f_over_d);
  const double q = FeedExponent(edge_taper_db, psi0);
  const auto power_sin = [&](double psi) { return FeedPower(q, psi) * std::sin(psi); };
  const double intercepted = Integrate(power_sin, 0, psi0);
  // All the feed radiates, 1 / (q + 1), in closed form: for small q the pattern's edge at 90
  // degrees is too steep for the quadrature.
  const double radiated = 1 / (q + 1);
  const double field = Integrate(
      [&](double psi) { return std::sqrt(FeedPower(q, psi)) * std::tan(psi / 2); }, 0, psi0);
  const double cot_half = 1 / std::tan(psi0 / 2);
  const double space = SpaceAttenuationDb(psi0);
  // A rim angle too small for a cos^q to fall at it, or a taper so steep that the pattern
  // vanishes before the rim, leaves nothing to integrate.
  if (!std::isfinite(q) || !(intercepted > 0) || !std::isfinite(field * cot_half)) return {};
  return FeedIllumination{
      .RimHalfAngleDeg = psi0 * 180 / kPi,
      .FeedExponent = q,
      .SpaceAttenuationDb = space,
      .EdgeIlluminationDb = edge_taper_db + space,
      .FeedBeamWidth10DbDeg = FeedBeamWidth10Db(q) * 180 / kPi,
      .IlluminationEfficiency = 2 * cot_half * cot_half * field * field / intercepted,
      .SpilloverEfficiency = intercepted / radiated,
  };
}

std::optional<double> PredictedBeamWidth(double f_over_d, double edge_taper_db, double diameter,
                                         double wavelength, double blockage_diameter) {
  if (!(f_over_d > 0.25) || !(edge_taper_db > 0) || !(blockage_diameter < diameter)) return {};
  const double psi0 = RimHalfAngle(f_over_d);
  const double q = FeedExponent(edge_taper_db, psi0);
  const double focal = f_over_d * diameter;
  const double psi_block = 2 * std::atan(blockage_diameter / (4 * focal));
  const double peak = Pattern(q, psi_block, psi0, 0);
  if (!std::isfinite(q) || !(peak > 0) || !std::isfinite(peak)) return {};
  const auto above_half = [&](double u) {
    const double level = Pattern(q, psi_block, psi0, u) / peak;
    return level * level > 0.5;
  };
  // u = k a sin(theta) ends at k a, where theta reaches 90 degrees.
  const double u_end = kPi * diameter / wavelength;
  constexpr double kScanStep = 0.05;
  double low = 0;
  while (above_half(low + kScanStep)) {
    low += kScanStep;
    if (low + kScanStep > u_end) return {};
  }
  double high = std::fmin(low + kScanStep, u_end);
  for (int i = 0; i < 40; ++i) {
    const double mid = (low + high) / 2;
    (above_half(mid) ? low : high) = mid;
  }
  if (!above_half(low) || high >= u_end) return {};
  return 2 * std::asin((low + high) / 2 / u_end);
}

double BestEdgeTaperDb(double f_over_d) {
  const auto efficiency = [&](double taper) {
    const std::optional<FeedIllumination> lit = IlluminateDish(f_over_d, taper);
    return lit ? lit->IlluminationEfficiency * lit->SpilloverEfficiency : 0.0;
  };
  // Golden-section search: the product rises to one maximum and falls behind it.
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = 0.5;
  double b = 40;
  double c = b - ratio * (b - a);
  double d = a + ratio * (b - a);
  double fc = efficiency(c);
  double fd = efficiency(d);
  while (b - a > 1e-3) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = efficiency(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = efficiency(d);
    }
  }
  return (a + b) / 2;
}

}  // namespace parayagi
