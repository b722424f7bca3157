#include "feeds/feed_illumination.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "feeds/quadrature.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

// The feed angles from the axis to the rim, with what every taper's integrals need of them:
// the search for the best taper integrates the same angles some thirty times, so the
// trigonometry is done once and each taper costs one exponential per node.
class RimAngles {
 public:
  RimAngles(double psi_from, double psi_rim, int panels) {
    for (const QuadratureNode& node : SimpsonNodes(psi_from, psi_rim, panels)) {
      log_cos_.push_back(std::log(std::cos(node.at)));
      // tan(psi / 2) with the weight: the aperture radius a feed angle lights, over 2f.
      half_tan_.push_back(std::tan(node.at / 2));
      weight_.push_back(node.weight);
    }
  }

  // The feed's field sqrt(cos^q) at each node.
  std::vector<double> Field(double q) const {
    std::vector<double> field(log_cos_.size());
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = std::exp(q / 2 * log_cos_[i]);
    return field;
  }
  // The integral of field x tan(psi / 2) over the angles.
  double FieldIntegral(const std::vector<double>& field) const {
    double sum = 0;
    for (std::size_t i = 0; i < field.size(); ++i) sum += weight_[i] * field[i] * half_tan_[i];
    return sum;
  }
  const std::vector<double>& HalfTan() const { return half_tan_; }
  const std::vector<double>& Weight() const { return weight_; }

 private:
  std::vector<double> log_cos_, half_tan_, weight_;
};

constexpr int kIlluminationPanels = 2000;
constexpr int kPatternPanels = 400;

// The far field on the axis-normalised scale u = k a sin(theta): the aperture field written in
// the feed angle psi, where rho = 2f tan(psi / 2) and E rho d(rho) = 2f sqrt(P) tan(psi / 2).
class FarField {
 public:
  FarField(const RimAngles& angles, double q, double rim_half_tan) {
    const std::vector<double> field = angles.Field(q);
    for (std::size_t i = 0; i < field.size(); ++i) {
      amplitude_.push_back(angles.Weight()[i] * field[i] * angles.HalfTan()[i]);
      scale_.push_back(angles.HalfTan()[i] / rim_half_tan);
    }
  }
  double At(double u) const {
    double sum = 0;
    for (std::size_t i = 0; i < amplitude_.size(); ++i) {
      sum += amplitude_[i] * std::cyl_bessel_j(0.0, u * scale_[i]);
    }
    return sum;
  }

 private:
  std::vector<double> amplitude_, scale_;
};

// The efficiencies of one taper on angles from the axis to the rim.
std::optional<FeedIllumination> Illuminate(const RimAngles& angles, double psi0,
                                           double edge_taper_db) {
  const double q = FeedExponent(edge_taper_db, psi0);
  if (!std::isfinite(q)) return {};
  // Both in closed form: what the dish intercepts, (1 - cos^(q+1) psi0) / (q + 1), and all
  // the feed radiates, 1 / (q + 1) (for small q the pattern's edge at 90 degrees is too steep
  // for a quadrature).
  const double intercepted = -std::expm1((q + 1) * std::log(std::cos(psi0))) / (q + 1);
  const double radiated = 1 / (q + 1);
  const double field = angles.FieldIntegral(angles.Field(q));
  const double cot_half = 1 / std::tan(psi0 / 2);
  const double space = SpaceAttenuationDb(psi0);
  // A taper so steep that the pattern vanishes before the rim leaves nothing to integrate.
  if (!(intercepted > 0) || !(field > 0) || !std::isfinite(field * cot_half)) return {};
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

bool ModelHolds(double f_over_d, double edge_taper_db) {
  return f_over_d > 0.25 && edge_taper_db > 0 && std::isfinite(f_over_d);
}

// The golden-section search's ends.
constexpr double kLeastTaperDb = 0.5;
constexpr double kMostTaperDb = 40;
constexpr double kTaperTolerance = 1e-3;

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
  if (!ModelHolds(f_over_d, edge_taper_db)) return {};
  const double psi0 = RimHalfAngle(f_over_d);
  return Illuminate(RimAngles(0, psi0, kIlluminationPanels), psi0, edge_taper_db);
}

std::optional<double> PredictedBeamWidth(double f_over_d, double edge_taper_db, double diameter,
                                         double wavelength, double blockage_diameter) {
  if (!ModelHolds(f_over_d, edge_taper_db) || !(blockage_diameter < diameter)) return {};
  const double psi0 = RimHalfAngle(f_over_d);
  const double q = FeedExponent(edge_taper_db, psi0);
  if (!std::isfinite(q)) return {};
  const double focal = f_over_d * diameter;
  const double psi_block = 2 * std::atan(blockage_diameter / (4 * focal));
  const FarField pattern(RimAngles(psi_block, psi0, kPatternPanels), q, std::tan(psi0 / 2));
  const double peak = pattern.At(0);
  if (!(peak > 0) || !std::isfinite(peak)) return {};
  // Where the power falls to half, relative to the peak: positive on the main lobe.
  const auto above_half = [&](double u) {
    const double level = pattern.At(u) / peak;
    return level * level - 0.5;
  };
  // u = k a sin(theta) ends at k a, where theta reaches 90 degrees. Every sidelobe of a
  // circular aperture, tapered or blocked, stays below half power, so the first step that
  // falls below it brackets the main lobe's one crossing.
  const double u_end = kPi * diameter / wavelength;
  constexpr double kScanStep = 0.25;
  double low = 0;
  double high = kScanStep;
  double f_low = above_half(low);
  double f_high = above_half(std::fmin(high, u_end));
  while (f_high > 0) {
    if (high >= u_end) return {};
    low = high;
    f_low = f_high;
    high = low + kScanStep;
    f_high = above_half(std::fmin(high, u_end));
  }
  high = std::fmin(high, u_end);
  // Regula falsi with the Illinois halving: the crossing to a part in 1e13 in a few steps.
  int kept_side = 0;
  for (int i = 0; i < 100 && high - low > 1e-13 * high; ++i) {
    const double mid = (low * f_high - high * f_low) / (f_high - f_low);
    const double f_mid = above_half(mid);
    if (f_mid == 0) {
      low = high = mid;
      break;
    }
    if (f_mid > 0) {
      low = mid;
      f_low = f_mid;
      if (kept_side == 1) f_high /= 2;
      kept_side = 1;
    } else {
      high = mid;
      f_high = f_mid;
      if (kept_side == -1) f_low /= 2;
      kept_side = -1;
    }
  }
  if (high >= u_end) return {};
  return 2 * std::asin((low + high) / 2 / u_end);
}

BestTaper BestEdgeTaper(double f_over_d) {
  const double psi0 = RimHalfAngle(f_over_d);
  const RimAngles angles(0, psi0, kIlluminationPanels);
  return BestEdgeTaperOf([&](double taper) {
    const std::optional<FeedIllumination> lit = Illuminate(angles, psi0, taper);
    return lit ? lit->IlluminationEfficiency * lit->SpilloverEfficiency : 0.0;
  });
}

BestTaper BestEdgeTaperOf(const std::function<double(double edge_taper_db)>& efficiency) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = kLeastTaperDb;
  double b = kMostTaperDb;
  double c = b - ratio * (b - a);
  double d = a + ratio * (b - a);
  double fc = efficiency(c);
  double fd = efficiency(d);
  while (b - a > kTaperTolerance) {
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
  const double best = (a + b) / 2;
  const bool at_limit =
      best - kLeastTaperDb < 10 * kTaperTolerance || kMostTaperDb - best < 10 * kTaperTolerance;
  return {best, at_limit};
}

}  // namespace parayagi
