#pragma once
// The measured points' deviations from the fitted paraboloid against radius, as a chart.

#include "dialogue/chart_model.h"
#include "reflector/dish/dish_run.h"

namespace parayagi {

// The residuals in mm as measured points (not joined), in order of radius.
XYChart FitResidualChart(const MeasuredDish& measured);

}  // namespace parayagi
