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

// The band chart's axes never exaggerate: SWR from 1 and at least to 2, the gain over at least
// 3 dB; what varies less stays flat.
inline constexpr double kSwrAxisSpan = 1;
inline constexpr double kGainAxisSpanDb = 3;

// SWR on the left axis (after the match, if any), forward gain on the right, at the sweep's
// steps; the design frequency marked.
XYChart YagiBandChart(const CheckFigures& figures);

// The charts `plot` asks for, the pattern first.
std::vector<Chart> YagiCharts(const CheckFigures& figures, YagiPlot plot);

// Where the second of two charts goes: "-swr" before the extension ("yagi.svg" gives
// "yagi-swr.svg").
std::string SecondChartPath(const std::string& path);

}  // namespace parayagi
