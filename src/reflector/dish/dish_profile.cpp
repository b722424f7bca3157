/*
 * Tabulates a parabola's depth from the axis to the rim, with a row count that can be had
 * beforehand. Both functions share one tolerance, which keeps count and table in agreement.
 */
#include "reflector/dish/dish_profile.h"

#include <cmath>

namespace parayagi {
namespace {

constexpr double kOnStepTolerance = 1e-6;

double StepsToRim(double radius_cm, double step_cm) { return radius_cm / step_cm; }

}  // namespace

double ProfileRowCount(double radius_cm, double step_cm) {
  // A 50 cm radius in 15 cm steps gives ceil(3.33) + 1 = 5 rows: 0, 15, 30, 45 and 50.
  return std::ceil(StepsToRim(radius_cm, step_cm) - kOnStepTolerance) + 1;
}

std::vector<ProfileRow> ProfileToRim(double radius_cm, double focal_length_cm, double step_cm) {
  const auto depth = [&](double r) { return r * r / (4 * focal_length_cm); };
  const double steps = StepsToRim(radius_cm, step_cm);
  const double whole = std::round(steps);
  const bool on_step = std::fabs(steps - whole) < kOnStepTolerance;
  std::vector<ProfileRow> rows;
  for (long long i = 0; static_cast<double>(i) < steps - kOnStepTolerance; ++i) {
    const double r = static_cast<double>(i) * step_cm;
    rows.push_back({r, depth(r), false, false});
  }
  rows.push_back({radius_cm, depth(radius_cm), true, !on_step});
  return rows;
}

}  // namespace parayagi
