#pragma once
// The design check's charts: the E- and H-plane patterns at the design frequency, and SWR and
// gain across the band. Pure functions of the check's figures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/chart_model.h"
#include "yagi/check/check_figures.h"

namespace parayagi {

enum class YagiPlot { kPattern, kSwr, kAll };

// pattern, swr, all; nothing for any other word.
std::optional<YagiPlot> YagiPlotByName(std::string_view name);

// Both cuts over a whole turn, 0° (forward) at the top, in dBi: the chart shows them against
// their common maximum.
PolarChart YagiPatternChart(const CheckFigures& figures);

// SWR on the left axis, forward gain on the right, at the sweep's steps.
XYChart YagiBandChart(const CheckFigures& figures);

// The charts `plot` asks for, the pattern first.
std::vector<Chart> YagiCharts(const CheckFigures& figures, YagiPlot plot);

// Where the second of two charts goes: "-swr" before the extension ("yagi.svg" gives
// "yagi-swr.svg").
std::string SecondChartPath(const std::string& path);

}  // namespace parayagi
