#include "offset/aperture/offset_beam.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "feeds/feed_illumination.h"
#include "feeds/quadrature.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadian = kPi / 180;
constexpr int kPanels = 200;

// The aperture field sqrt(P) / r at (x, y) of the aperture plane, the feed pointed along the
// bisector at `tilt` from the direction to the vertex.
double ApertureField(double x, double y, double f, double tilt, double q) {
  const double z = (x * x + y * y) / (4 * f);
  const double r = f + z;
  const double along = (y * std::sin(tilt) - (z - f) * std::cos(tilt)) / r;
  return along > 0 ? std::pow(along, q / 2) / r : 0;
}

// The aperture field summed along lines across the plane of the cut, as nodes along the cut:
// its far field in that plane is the one-dimensional transform of them.
struct Projection {
  std::vector<double> at;      // cm from the aperture's centre, along the cut
  std::vector<double> weight;  // the line integral with the quadrature weight
};

Projection Project(const OffsetSection& section, double q, bool offset_plane) {
  const double radius = (section.UpperRimCm - section.LowerRimCm) / 2;
  const double centre = section.ApertureCentreCm;
  const double f = section.FocalLengthCm;
  const double tilt = section.FeedTiltDeg * kRadian;
  Projection projection;
  // Along the cut at s = a sin(t): the chords' lengths go as the root of a^2 - s^2, which
  // the substitution makes smooth at the rim.
  for (const QuadratureNode& node : SimpsonNodes(-kPi / 2, kPi / 2, kPanels)) {
    const double along = radius * std::sin(node.at);
    const double half_chord = radius * std::cos(node.at);
    double line = 0;
    for (const QuadratureNode& across : SimpsonNodes(-half_chord, half_chord, kPanels)) {
      line += across.weight * (offset_plane ? ApertureField(across.at, centre + along, f, tilt, q)
                                            : ApertureField(along, centre + across.at, f, tilt, q));
    }
    projection.at.push_back(along);
    projection.weight.push_back(node.weight * half_chord * line);
  }
  return projection;
}

double Power(const Projection& projection, double u) {
  std::complex<double> sum = 0;
  for (std::size_t i = 0; i < projection.at.size(); ++i) {
    sum += projection.weight[i] * std::polar(1.0, u * projection.at[i]);
  }
  return std::norm(sum);
}

// The full angle where the power falls to half: scanned in steps of a tenth of a beamwidth of
// the uniform aperture, then halved down to a part in 1e12.
std::optional<double> HalfPowerWidth(const Projection& projection, double diameter,
                                     double wavelength) {
  const double k = 2 * kPi / wavelength;
  const double peak = Power(projection, 0);
  if (!(peak > 0) || !std::isfinite(peak)) return std::nullopt;
  const auto above = [&](double u) { return Power(projection, u) > peak / 2; };
  const double step = 0.1 * 3.2 / diameter;
  double low = 0;
  while (above(low + step)) {
    low += step;
    if (low + step >= k) return std::nullopt;
  }
  double high = low + step;
  while (high - low > 1e-12 * high) {
    const double mid = (low + high) / 2;
    (above(mid) ? low : high) = mid;
  }
  return 2 * std::asin((low + high) / 2 / k) / kRadian;
}

}  // namespace

std::optional<OffsetBeam> PredictOffsetBeam(const OffsetSection& section, double edge_taper_db,
                                            double wavelength_cm) {
  const double half_angle = section.SubtendedAngleDeg / 2 * kRadian;
  if (!(half_angle > 0 && half_angle < kPi / 2 && edge_taper_db > 0)) return std::nullopt;
  const double q = FeedExponent(edge_taper_db, half_angle);
  if (!std::isfinite(q)) return std::nullopt;
  const double diameter = section.UpperRimCm - section.LowerRimCm;
  return OffsetBeam{
      HalfPowerWidth(Project(section, q, true), diameter, wavelength_cm),
      HalfPowerWidth(Project(section, q, false), diameter, wavelength_cm),
  };
}

}  // namespace parayagi
