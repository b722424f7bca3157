#include "reflector/dish/dish_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace parayagi {
namespace {

// depth = a x^2 + b x + c is linear in (a, b, c): the normal equations, solved by Gaussian
// elimination with partial pivoting on a radius scale centred on the points' mean for
// conditioning.
using Matrix3 = std::array<std::array<double, 4>, 3>;

// Beyond f/D 100 a "dish" is a flat sheet as far as any measurement can tell.
constexpr double kFlattestFOverD = 100;

bool Solve(Matrix3& m, std::array<double, 3>& x) {
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 3; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    if (!(std::fabs(m[pivot][col]) > 1e-12 * std::fabs(m[0][0]))) return false;
    std::swap(m[col], m[pivot]);
    for (int row = col + 1; row < 3; ++row) {
      const double factor = m[row][col] / m[col][col];
      for (int k = col; k < 4; ++k) m[row][k] -= factor * m[col][k];
    }
  }
  for (int row = 2; row >= 0; --row) {
    double sum = m[row][3];
    for (int k = row + 1; k < 3; ++k) sum -= m[row][k] * x[k];
    x[row] = sum / m[row][row];
  }
  return true;
}

}  // namespace

std::variant<DishFit, FitRefusal> FitDish(const std::vector<MeasuredPoint>& points) {
  if (points.size() < 3) {
    return FitRefusal{"Für die Anpassung sind mindestens 3 Messpunkte nötig, gegeben sind " +
                      std::to_string(points.size()) + "."};
  }
  double mean = 0;
  for (const MeasuredPoint& p : points) mean += p.RadiusCm;
  mean /= static_cast<double>(points.size());

  Matrix3 m{};
  for (const MeasuredPoint& p : points) {
    const double x = p.RadiusCm - mean;
    const std::array<double, 3> basis = {x * x, x, 1};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) m[row][col] += basis[row] * basis[col];
      m[row][3] += basis[row] * p.DepthCm;
    }
  }
  std::array<double, 3> abc{};
  if (!Solve(m, abc) || !std::isfinite(abc[0])) {
    return FitRefusal{"Die Messpunkte liegen bei weniger als 3 verschiedenen Radien."};
  }
  const auto [a, b, c] = abc;
  // Depths taken down from a straight edge across the rim fall towards the rim; the curve
  // then opens the other way and the same paraboloid has focal length 1 / (4 |a|).
  const double opening = std::fabs(a);
  const double axis = -b / (2 * a);  // on the centred scale
  DishFit fit{};
  fit.FocalLengthCm = 1 / (4 * opening);
  fit.CentreOffsetCm = axis + mean;
  fit.VertexDepthCm = c - a * axis * axis;
  fit.MeasuredFromRim = a < 0;
  double squares = 0;
  for (const MeasuredPoint& p : points) {
    const double x = p.RadiusCm - mean;
    const double residual_mm = (p.DepthCm - (a * x * x + b * x + c)) * 10;
    fit.ResidualsMm.push_back(residual_mm);
    squares += residual_mm * residual_mm;
    fit.MaxDeviationMm = std::max(fit.MaxDeviationMm, std::fabs(residual_mm));
    fit.SpanCm = std::max(fit.SpanCm, 2 * std::fabs(p.RadiusCm - fit.CentreOffsetCm));
  }
  // Three of the points' degrees of freedom went into the curve: dividing by the rest makes
  // the rms an unbiased estimate of the scatter's variance. Three points leave none.
  const std::size_t freedom = points.size() - 3;
  fit.RmsDeviationMm = freedom == 0 ? 0 : std::sqrt(squares / static_cast<double>(freedom));
  // A nearly straight row of points gives a focal length without meaning.
  const auto [lowest, highest] = std::minmax_element(
      points.begin(), points.end(),
      [](const MeasuredPoint& l, const MeasuredPoint& r) { return l.RadiusCm < r.RadiusCm; });
  if (!(fit.FocalLengthCm < kFlattestFOverD * (highest->RadiusCm - lowest->RadiusCm))) {
    return FitRefusal{
        "Die Messpunkte ergeben keine Schüssel: sie liegen nahezu auf einer "
        "Geraden."};
  }
  return fit;
}

}  // namespace parayagi
