#include "reflector/dish/dish_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// Beyond f/D 100 a "dish" is a flat sheet as far as any measurement can tell.
constexpr double kFlattestFOverD = 100;

template <std::size_t N>
using Augmented = std::array<std::array<double, N + 1>, N>;

// Gaussian elimination with partial pivoting; false for a matrix singular to rounding.
template <std::size_t N>
bool Solve(Augmented<N> m, std::array<double, N>& x) {
  double largest = 0;
  for (std::size_t i = 0; i < N; ++i) largest = std::max(largest, std::fabs(m[i][i]));
  for (std::size_t col = 0; col < N; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < N; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    if (!(std::fabs(m[pivot][col]) > 1e-12 * largest)) return false;
    std::swap(m[col], m[pivot]);
    for (std::size_t row = col + 1; row < N; ++row) {
      const double factor = m[row][col] / m[col][col];
      for (std::size_t k = col; k <= N; ++k) m[row][k] -= factor * m[col][k];
    }
  }
  for (std::size_t row = N; row-- > 0;) {
    double sum = m[row][N];
    for (std::size_t k = row + 1; k < N; ++k) sum -= m[row][k] * x[k];
    x[row] = sum / m[row][row];
  }
  return true;
}

// A measured point on a radius scale centred on the points' mean, its depth turned upwards.
struct Point {
  double x, z;
};

// depth = a x^2 + b x + c, linear in (a, b, c): the upright parabola the tilted fit starts
// from.
std::optional<std::array<double, 3>> FitUpright(const std::vector<Point>& points) {
  Augmented<3> m{};
  for (const Point& p : points) {
    const std::array<double, 3> basis = {p.x * p.x, p.x, 1};
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t col = 0; col < 3; ++col) m[row][col] += basis[row] * basis[col];
      m[row][3] += basis[row] * p.z;
    }
  }
  std::array<double, 3> abc{};
  if (!Solve<3>(m, abc) || !std::isfinite(abc[0])) return std::nullopt;
  return abc;
}

// The paraboloid's section v = k u^2 in its own frame (u across, v along the axis), turned by
// theta and moved to the vertex (x0, z0) on the measurement's scales.
struct Pose {
  double k, theta, x0, z0;
};
constexpr std::size_t kParameters = 4;

struct Residual {
  double distance;  // from the curve to the point along the normal, positive inside the dish
  double across;    // u of the curve's nearest point
  std::array<double, kParameters> gradient;  // of the distance by k, theta, x0, z0
};

Residual ResidualOf(const Pose& pose, const Point& point) {
  const double c = std::cos(pose.theta);
  const double s = std::sin(pose.theta);
  const double dx = point.x - pose.x0;
  const double dz = point.z - pose.z0;
  const double p = dx * c + dz * s;
  const double q = -dx * s + dz * c;
  const double k = pose.k;
  // The nearest point of the curve: 2 k^2 u^3 + (1 - 2 k q) u - p = 0, by Newton's method from
  // the point's own u; for points near the curve the cubic rises steeply through its root.
  double u = p;
  for (int i = 0; i < 60; ++i) {
    const double g = (2 * k * k * u * u + 1 - 2 * k * q) * u - p;
    const double slope = 6 * k * k * u * u + 1 - 2 * k * q;
    if (!(slope > 0)) break;
    const double step = g / slope;
    u -= step;
    if (std::fabs(step) <= 1e-15 * (1 + std::fabs(u))) break;
  }
  const double v = k * u * u;
  const double norm = std::sqrt(1 + 4 * k * k * u * u);
  const double nu = -2 * k * u / norm;  // the unit normal in the dish's frame
  const double nv = 1 / norm;
  Residual r{};
  r.distance = (p - u) * nu + (q - v) * nv;
  r.across = u;
  // Moving the curve by a parameter moves the distance by minus the normal's share of that
  // motion; the foot point's own shift is along the tangent and counts nothing.
  r.gradient = {-u * u * nv, -(u * nv - v * nu), -(nu * c - nv * s), -(nu * s + nv * c)};
  return r;
}

double SumOfSquares(const Pose& pose, const std::vector<Point>& points) {
  double sum = 0;
  for (const Point& p : points) {
    const double d = ResidualOf(pose, p).distance;
    sum += d * d;
  }
  return sum;
}

// Levenberg-Marquardt on the normal distances, with Marquardt's scaling by the diagonal.
Pose FitTilted(Pose pose, const std::vector<Point>& points) {
  double cost = SumOfSquares(pose, points);
  double damping = 1e-3;
  for (int iteration = 0; iteration < 200 && cost > 0; ++iteration) {
    Augmented<kParameters> normal{};
    for (const Point& p : points) {
      const Residual r = ResidualOf(pose, p);
      for (std::size_t row = 0; row < kParameters; ++row) {
        for (std::size_t col = 0; col < kParameters; ++col) {
          normal[row][col] += r.gradient[row] * r.gradient[col];
        }
        normal[row][kParameters] -= r.gradient[row] * r.distance;
      }
    }
    bool improved = false;
    while (!improved && damping < 1e12) {
      Augmented<kParameters> damped = normal;
      for (std::size_t i = 0; i < kParameters; ++i) damped[i][i] *= 1 + damping;
      std::array<double, kParameters> step{};
      if (Solve<kParameters>(damped, step)) {
        const Pose trial{pose.k + step[0], pose.theta + step[1], pose.x0 + step[2],
                         pose.z0 + step[3]};
        const double trial_cost = SumOfSquares(trial, points);
        if (trial_cost < cost) {
          const bool settled = cost - trial_cost <= 1e-14 * cost;
          pose = trial;
          cost = trial_cost;
          damping = std::max(damping / 10, 1e-12);
          improved = true;
          if (settled) return pose;
          continue;
        }
      }
      damping *= 10;
    }
    if (!improved) break;
  }
  return pose;
}

}  // namespace

std::variant<DishFit, FitRefusal> FitDish(const std::vector<MeasuredPoint>& measured) {
  if (measured.size() < kFewestFitPoints) {
    return FitRefusal{
        Format(Tr("Für die Anpassung sind mindestens %s Messpunkte nötig, gegeben sind %s."),
               {std::to_string(kFewestFitPoints), std::to_string(measured.size())})};
  }
  // Centred on the points' mean for conditioning.
  double mean = 0;
  for (const MeasuredPoint& p : measured) mean += p.RadiusCm;
  mean /= static_cast<double>(measured.size());
  std::vector<Point> points;
  for (const MeasuredPoint& p : measured) points.push_back({p.RadiusCm - mean, p.DepthCm});
  std::optional<std::array<double, 3>> upright = FitUpright(points);
  if (!upright) {
    return FitRefusal{
        std::string(Tr("Die Messpunkte liegen bei weniger als 3 verschiedenen Radien."))};
  }
  // Depths taken down from a straight edge across the rim fall towards the rim; the curve
  // then opens the other way: fitted upside down, the same paraboloid.
  const bool from_rim = (*upright)[0] < 0;
  const double sign = from_rim ? -1 : 1;
  if (from_rim) {
    for (Point& p : points) p.z = -p.z;
    for (double& coefficient : *upright) coefficient = -coefficient;
  }
  const auto [a, b, c] = *upright;
  const double axis = -b / (2 * a);
  const Pose pose = FitTilted({a, 0, axis, c - a * axis * axis}, points);

  const auto [lowest, highest] = std::minmax_element(
      measured.begin(), measured.end(),
      [](const MeasuredPoint& l, const MeasuredPoint& r) { return l.RadiusCm < r.RadiusCm; });
  // A nearly straight row of points gives a focal length without meaning.
  const double focal = 1 / (4 * pose.k);
  if (!(pose.k > 0) || !(focal < kFlattestFOverD * (highest->RadiusCm - lowest->RadiusCm))) {
    return FitRefusal{
        std::string(Tr("Die Messpunkte ergeben keine Schüssel: sie liegen nahezu auf einer "
                       "Geraden."))};
  }
  DishFit fit{};
  fit.FocalLengthCm = focal;
  fit.TiltDeg = -pose.theta * 180 / std::numbers::pi;
  fit.CentreOffsetCm = pose.x0 + mean;
  fit.VertexDepthCm = sign * pose.z0;
  fit.MeasuredFromRim = from_rim;
  double squares = 0;
  for (const Point& p : points) {
    const Residual r = ResidualOf(pose, p);
    const double residual_mm = sign * r.distance * 10;
    fit.ResidualsMm.push_back(residual_mm);
    squares += residual_mm * residual_mm;
    fit.MaxDeviationMm = std::max(fit.MaxDeviationMm, std::fabs(residual_mm));
    fit.SpanCm = std::max(fit.SpanCm, 2 * std::fabs(r.across));
  }
  const double n = static_cast<double>(points.size());
  fit.RmsDeviationMm = std::sqrt(squares / n);
  if (points.size() > kParameters) {
    fit.SurfaceSigmaMm = std::sqrt(squares / (n - static_cast<double>(kParameters)));
  }
  return fit;
}

}  // namespace parayagi
