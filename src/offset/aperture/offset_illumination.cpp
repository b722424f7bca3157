#include "offset/aperture/offset_illumination.h"

#include <cmath>
#include <numbers>

#include "feeds/quadrature.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadian = kPi / 180;
constexpr int kPanels = 2000;

// The rim half-angle about the bisector and the bisector's angle from the parent's axis.
struct FeedView {
  double half_angle;
  double tilt;
};

FeedView ViewOf(const OffsetSection& section) {
  return {section.SubtendedAngleDeg / 2 * kRadian, section.FeedTiltDeg * kRadian};
}

bool ModelHolds(const FeedView& view, double edge_taper_db) {
  return view.half_angle > 0 && view.half_angle < kPi / 2 && edge_taper_db > 0;
}

// In the feed's angles psi (off the bisector) and phi around it, a direction lies psi_p off
// the parent's axis with cos(psi_p) = cos(psi) cos(tilt) + sin(psi) sin(tilt) cos(phi), and
// meets the paraboloid at r = 2f / (1 + cos(psi_p)). The aperture field sqrt(P) / r over
// dA = r^2 dOmega leaves sqrt(P) r dOmega, whose phi integral is closed:
// the integral of d(phi) / (a + b cos(phi)) over a turn is 2 pi / sqrt(a^2 - b^2).
class ApertureIntegral {
 public:
  explicit ApertureIntegral(const FeedView& view) {
    for (const QuadratureNode& node : SimpsonNodes(0, view.half_angle, kPanels)) {
      const double a = 1 + std::cos(node.at) * std::cos(view.tilt);
      const double b = std::sin(node.at) * std::sin(view.tilt);
      log_cos_.push_back(std::log(std::cos(node.at)));
      // 2f and 2 pi left out; the illumination efficiency puts them back.
      weight_.push_back(node.weight * std::sin(node.at) / std::sqrt(a * a - b * b));
    }
  }
  // The integral of sqrt(cos^q psi) r dOmega over the section, over 4 pi f.
  double Field(double q) const {
    double sum = 0;
    for (std::size_t i = 0; i < weight_.size(); ++i) {
      sum += weight_[i] * std::exp(q / 2 * log_cos_[i]);
    }
    return sum;
  }

 private:
  std::vector<double> log_cos_, weight_;
};

std::optional<OffsetIllumination> Illuminate(const OffsetSection& section, const FeedView& view,
                                             const ApertureIntegral& integral,
                                             double edge_taper_db) {
  const double q = FeedExponent(edge_taper_db, view.half_angle);
  if (!std::isfinite(q)) return std::nullopt;
  // Intercepted, (1 - cos^(q+1)) / (q + 1), and radiated, 1 / (q + 1), over 2 pi each.
  const double intercepted = -std::expm1((q + 1) * std::log(std::cos(view.half_angle))) / (q + 1);
  const double radiated = 1 / (q + 1);
  const double field = integral.Field(q);
  if (!(intercepted > 0) || !(field > 0)) return std::nullopt;
  // |4 pi f F|^2 / (pi W^2 / 4 x 2 pi intercepted).
  const double f = section.FocalLengthCm;
  const double width = section.UpperRimCm - section.LowerRimCm;
  const double illumination = 32 * f * f * field * field / (width * width * intercepted);
  return OffsetIllumination{
      .FeedExponent = q,
      .FeedBeamWidth10DbDeg = FeedBeamWidth10Db(q) / kRadian,
      .IlluminationEfficiency = illumination,
      .SpilloverEfficiency = intercepted / radiated,
  };
}

}  // namespace

std::optional<OffsetIllumination> IlluminateOffset(const OffsetSection& section,
                                                   double edge_taper_db) {
  const FeedView view = ViewOf(section);
  if (!ModelHolds(view, edge_taper_db)) return std::nullopt;
  return Illuminate(section, view, ApertureIntegral(view), edge_taper_db);
}

std::optional<WantedFeed> WantedOffsetFeed(const OffsetSection& section) {
  const FeedView view = ViewOf(section);
  if (!ModelHolds(view, 1)) return std::nullopt;
  const ApertureIntegral integral(view);
  const BestTaper best = BestEdgeTaperOf([&](double taper) {
    const std::optional<OffsetIllumination> lit = Illuminate(section, view, integral, taper);
    return lit ? lit->IlluminationEfficiency * lit->SpilloverEfficiency : 0.0;
  });
  const double q = FeedExponent(best.EdgeTaperDb, view.half_angle);
  return WantedFeed{best, FeedBeamWidth10Db(q) / kRadian};
}

}  // namespace parayagi
