/*
 * Pairs each measured radius with the residual of the same index, sorts the pairs by radius and
 * returns them as a chart with one curve.
 */
#include "reflector/dish/fit_residual_chart.h"

#include <algorithm>

#include "platform/language/translation.h"

namespace parayagi {

XYChart FitResidualChart(const MeasuredDish& measured) {
  XYCurve curve{std::string(Tr("gemessen minus angepasst")), {}, YAxis::kLeft, CurveStyle::kPoints};
  for (std::size_t i = 0; i < measured.Points.size(); ++i) {
    // Relies on ResidualsMm having an entry for every point, in the same order.
    curve.points.push_back({measured.Points[i].RadiusCm, measured.Fit.ResidualsMm[i]});
  }
  // Stable, so points of equal radius stay in measured order.
  std::stable_sort(curve.points.begin(), curve.points.end(),
                   [](const XYPoint& a, const XYPoint& b) { return a.x < b.x; });
  return {std::string(Tr("Abweichung der Messpunkte vom Paraboloid")),
          std::string(Tr("Radius (cm)")),
          std::string(Tr("Abweichung (mm)")),
          "",
          {std::move(curve)}};
}

}  // namespace parayagi
