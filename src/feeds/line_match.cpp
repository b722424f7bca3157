#include "feeds/line_match.h"

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kRadian = std::numbers::pi / 180;
// The impedance of free space over 2 pi.
constexpr double kAirCoaxOhm = 376.730313668 / (2 * std::numbers::pi);

}  // namespace

std::optional<SeriesSection> MatchingSection(std::complex<double> load, double cable_ohm) {
  const double r = load.real();
  const double x = load.imag();
  if (!(r > 0) || r == cable_ohm) {
    if (r == cable_ohm && x == 0) return SeriesSection{cable_ohm, 0};
    return std::nullopt;
  }
  // From Z1 (Z + j Z1 t) = Z0 (Z1 + j Z t), t = tan(beta l), real and imaginary parts:
  // Z1^2 = Z0 R - Z0 X^2 / (Z0 - R) and t = Z1 (Z0 - R) / (Z0 X).
  const double squared = cable_ohm * r - cable_ohm * x * x / (cable_ohm - r);
  if (!(squared > 0)) return std::nullopt;
  const double z1 = std::sqrt(squared);
  const double length = x == 0 ? 90 : std::atan(z1 * (cable_ohm - r) / (cable_ohm * x)) / kRadian;
  return SeriesSection{z1, length < 0 ? length + 180 : length};
}

std::complex<double> ThroughLine(std::complex<double> load, double line_ohm,
                                 double electrical_deg) {
  const std::complex<double> jt(0, std::tan(electrical_deg * kRadian));
  return line_ohm * (load + line_ohm * jt) / (line_ohm + load * jt);
}

double AirCoaxTubeDiameter(double impedance_ohm, double inner_diameter) {
  return inner_diameter * std::exp(impedance_ohm / kAirCoaxOhm);
}

}  // namespace parayagi
