/*
 * Arranges the check's figures as chart descriptions and leaves the drawing to others. The pattern
 * chart takes the two cuts at the design frequency, the band chart takes SWR and gain from the
 * sweep's steps, and YagiCharts picks between them. Labels go through translation and numbers are
 * written in the local form.
 */
#include "yagi/check/yagi_charts.h"

#include <cmath>

#include "dialogue/chart_scene.h"
#include "dialogue/number_format.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The cut's index is theta in degrees, as the chart's angle clockwise from forward.
PolarCurve CutCurve(const std::string& label, const std::vector<double>& cut_dbi) {
  PolarCurve curve{label, {}};
  for (std::size_t i = 0; i < cut_dbi.size(); ++i) {
    // A cut holds one value for each degree, so element 90 is drawn at 90°, a quarter turn from
    // forward.
    curve.points.push_back({static_cast<double>(i), cut_dbi[i]});
  }
  return curve;
}

// As few decimals as the frequency needs, at most three: "144,3 MHz", "1296 MHz".
std::string Megahertz(double mhz) { return LocalNumber(mhz, DecimalsNeeded(mhz, 3)) + " MHz"; }

}  // namespace

std::optional<YagiPlot> YagiPlotByName(std::string_view name) {
  if (name == "pattern") return YagiPlot::kPattern;
  if (name == "swr") return YagiPlot::kSwr;
  if (name == "all") return YagiPlot::kAll;
  return std::nullopt;
}

PolarChart YagiPatternChart(const CheckFigures& figures) {
  return {Format(Tr("Richtdiagramm %s"), {Megahertz(figures.AtDesign.FrequencyMhz)}),
          {CutCurve(std::string(Tr("E-Ebene")), figures.EPlaneDbi),
           CutCurve(std::string(Tr("H-Ebene")), figures.HPlaneDbi)}};
}

XYChart YagiBandChart(const CheckFigures& figures) {
  XYChart chart{std::string(Tr("SWR und Gewinn über dem Band")),
                std::string(Tr("Frequenz (MHz)")),
                "SWR",
                std::string(Tr("Gewinn (dBi)")),
                {}};
  // The SWR axis is pinned to start at 1, the lowest value an SWR can have. The gain axis below
  // has no fixed start, only a least span.
  chart.left_scale = {kSwrAxisSpan, 1.0};
  chart.right_scale = {kGainAxisSpanDb, std::nullopt};
  chart.mark = XMark{figures.AtDesign.FrequencyMhz, Megahertz(figures.AtDesign.FrequencyMhz)};
  XYCurve swr{"SWR", {}, YAxis::kLeft};
  XYCurve gain{std::string(Tr("Gewinn")), {}, YAxis::kRight};
  // Only the band's own steps become points. The design frequency appears as the mark and adds no
  // point to the curves.
  for (const StepFigures& step : figures.Sweep) {
    swr.points.push_back({step.FrequencyMhz, step.Swr50});
    gain.points.push_back({step.FrequencyMhz, step.GainDbi});
  }
  chart.curves = {swr, gain};
  return chart;
}

std::vector<Chart> YagiCharts(const CheckFigures& figures, YagiPlot plot) {
  std::vector<Chart> charts;
  // Each chart is left out only when the other alone was asked for, so kAll passes both tests.
  if (plot != YagiPlot::kSwr) charts.emplace_back(YagiPatternChart(figures));
  if (plot != YagiPlot::kPattern) charts.emplace_back(YagiBandChart(figures));
  return charts;
}

std::string SecondChartPath(const std::string& path) {
  // The last dot counts: "a.b.svg" gives "a.b-swr.svg". A name without a dot gets the suffix at
  // its end, "yagi" becoming "yagi-swr".
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return path + "-swr";
  return path.substr(0, dot) + "-swr" + path.substr(dot);
}

}  // namespace parayagi
