#include "offset/geometry/offset_section.h"

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The angle at the focus, from the direction to the vertex, of a point y off the axis in the
// offset plane: the parabola's polar form, tan(psi / 2) = y / 2f.
double FocusAngle(double y, double f) { return 2 * std::atan(y / (2 * f)); }

// The rim across the offset plane: the rim point whose direction from the focus lies in the
// plane of the bisector and the x axis, found by bisection along the rim from its lowest point
// (t = 0) to its highest (t = pi); the half-angle it makes with the bisector.
double HalfAngleAcross(double width, double centre, double f, double bisector) {
  const double by = std::sin(bisector);
  const double bz = -std::cos(bisector);
  struct Direction {
    double x, y, z;
  };
  const auto towards = [&](double t) {
    const double x = width / 2 * std::sin(t);
    const double y = centre - width / 2 * std::cos(t);
    return Direction{x, y, (x * x + y * y) / (4 * f) - f};
  };
  // The component in the offset plane square to the bisector: negative below it.
  const auto off_plane = [&](double t) {
    const Direction v = towards(t);
    return v.y * -bz + v.z * by;
  };
  double low = 0;
  double high = std::numbers::pi;
  for (int i = 0; i < 100 && high - low > 1e-15; ++i) {
    const double mid = (low + high) / 2;
    (off_plane(mid) < 0 ? low : high) = mid;
  }
  const Direction v = towards((low + high) / 2);
  return std::atan2(v.x, v.y * by + v.z * bz);
}

}  // namespace

double FocalLengthFromDepth(const OffsetRim& rim, double depth_cm) {
  return std::pow(rim.WidthCm, 3) / (16 * depth_cm * rim.HeightCm);
}

OffsetSection CutOffsetSection(const OffsetRim& rim, double focal_length_cm) {
  const double f = focal_length_cm;
  const double w = rim.WidthCm;
  const double tilt = std::acos(w / rim.HeightCm);
  // The plane through the rim rises with slope tan(theta); it meets the paraboloid in a curve
  // over the circle x^2 + (y - 2f tan(theta))^2 = (W / 2)^2.
  const double centre = 2 * f * std::tan(tilt);
  const double lower = centre - w / 2;
  const double upper = centre + w / 2;
  const double lower_angle = FocusAngle(lower, f);
  const double upper_angle = FocusAngle(upper, f);
  const double bisector = (lower_angle + upper_angle) / 2;
  const double half_subtended = (upper_angle - lower_angle) / 2;
  return OffsetSection{
      .FocalLengthCm = f,
      // f d = W^3 / 16 H either way round.
      .DepthCm = FocalLengthFromDepth(rim, f),
      .OffsetAngleDeg = Degrees(tilt),
      .LowerRimCm = lower,
      .UpperRimCm = upper,
      .ApertureCentreCm = centre,
      .ParentFOverD = f / (2 * std::fmax(std::fabs(lower), std::fabs(upper))),
      .EffectiveFOverD = 1 / (4 * std::tan(half_subtended / 2)),
      // A point's distance from the focus is its height above the directrix: f + z.
      .LowerRimDistanceCm = f + lower * lower / (4 * f),
      .UpperRimDistanceCm = f + upper * upper / (4 * f),
      .LowerRimAngleDeg = Degrees(lower_angle),
      .UpperRimAngleDeg = Degrees(upper_angle),
      .SubtendedAngleDeg = Degrees(2 * half_subtended),
      .AcrossAngleDeg = Degrees(2 * HalfAngleAcross(w, centre, f, bisector)),
      .FeedTiltDeg = Degrees(bisector),
  };
}

std::vector<EdgeDepth> ProfileUnderEdge(const OffsetSection& section, double step_cm) {
  const double f = section.FocalLengthCm;
  const double tilt = section.OffsetAngleDeg * std::numbers::pi / 180;
  const double y1 = section.LowerRimCm;
  const double z1 = y1 * y1 / (4 * f);
  const double y2 = section.UpperRimCm;
  const double length = std::hypot(y2 - y1, y2 * y2 / (4 * f) - z1);
  // From the edge's point at s straight down (square to it) by t to the parabola
  // z = y^2 / 4f: sin^2 t^2 + (2 y0 sin + 4f cos) t + (y0^2 - 4f z0) = 0, the last term not
  // above 0 under the edge; its root taken in the form that does not cancel.
  const auto depth = [&](double s) {
    const double y0 = y1 + s * std::cos(tilt);
    const double z0 = z1 + s * std::sin(tilt);
    const double a = std::sin(tilt) * std::sin(tilt);
    const double b = 2 * y0 * std::sin(tilt) + 4 * f * std::cos(tilt);
    const double c = std::fmin(0, y0 * y0 - 4 * f * z0);
    return -2 * c / (b + std::sqrt(b * b - 4 * a * c));
  };
  std::vector<EdgeDepth> rows;
  for (int k = 0; k * step_cm < length; ++k)
    rows.push_back({k * step_cm, depth(k * step_cm), false});
  rows.push_back({length, 0, true});
  return rows;
}

}  // namespace parayagi
