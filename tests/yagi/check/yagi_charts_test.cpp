#include "yagi/check/yagi_charts.h"

#include "../yagi_sweep_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace parayagi {
namespace {

// A cut of 361 points, index = degrees, with a cos^q main lobe forward over a floor.
std::vector<double> CosineLobe(double q, double floor_dbi) {
  std::vector<double> cut;
  for (int theta = 0; theta <= 360; ++theta) {
    const double c = std::cos(theta * std::numbers::pi / 180);
    const double power = c > 0 ? std::pow(c, 2 * q) : 0;
    cut.push_back(std::max(10 * std::log10(std::max(power, 1e-30)) + 12, floor_dbi));
  }
  return cut;
}

// The check's figures of a design at 144.3 MHz and a sweep over 144-146 MHz whose feed at the
// top end reflects everything.
CheckFigures Figures() {
  const SweepStep design =
      testing::YagiStep(144.3, {40, -5}, CosineLobe(6, -20), CosineLobe(3, -25));
  std::vector<SweepStep> sweep;
  for (int i = 0; i < 11; ++i) {
    const double mhz = 144 + 0.2 * i;
    std::vector<double> cut = CosineLobe(6 + 0.1 * i, -20);
    sweep.push_back(testing::YagiStep(
        mhz, i == 10 ? std::complex<double>(0, 0) : std::complex<double>(50 - 2 * i, 3 * i), cut,
        cut));
  }
  return CheckFiguresOf(design, sweep);
}

TEST(YagiCharts, PatternMarksTheBeamwidthsTheCheckReports) {
  const CheckFigures figures = Figures();
  ASSERT_TRUE(figures.EPlaneBeamwidthDeg && figures.HPlaneBeamwidthDeg);
  const PolarChart chart = YagiPatternChart(figures);
  EXPECT_EQ(chart.title, "Richtdiagramm 144,3 MHz");
  ASSERT_EQ(chart.curves.size(), 2u);
  EXPECT_EQ(chart.curves[0].label, "E-Ebene");
  EXPECT_EQ(chart.curves[1].label, "H-Ebene");
  const std::optional<double> widths[] = {figures.EPlaneBeamwidthDeg, figures.HPlaneBeamwidthDeg};
  const std::vector<double>* cuts[] = {&figures.EPlaneDbi, &figures.HPlaneDbi};
  for (std::size_t k = 0; k < 2; ++k) {
    const PolarCurve& curve = chart.curves[k];
    // A closed turn, forward (theta 0) at the top.
    ASSERT_EQ(curve.points.size(), 361u);
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
      EXPECT_EQ(curve.points[i].angle_deg, static_cast<double>(i));
      EXPECT_EQ(curve.points[i].level_db, (*cuts[k])[i]);
    }
    const std::optional<Beamwidth> marked = HalfPowerBeamwidth(curve);
    ASSERT_TRUE(marked) << curve.label;
    // The check reports the width to the tenth of a degree the samples hold.
    EXPECT_NEAR(marked->width_deg, *widths[k], 0.05) << curve.label;
    EXPECT_NEAR(marked->left_deg, 360 - *widths[k] / 2, 0.05) << curve.label;
  }
}

TEST(YagiCharts, BandChartHasTheSweepsStepsOnTwoAxes) {
  const CheckFigures figures = Figures();
  const XYChart chart = YagiBandChart(figures);
  EXPECT_EQ(chart.title, "SWR und Gewinn über dem Band");
  EXPECT_EQ(chart.x_label, "Frequenz (MHz)");
  EXPECT_EQ(chart.left_label, "SWR");
  EXPECT_EQ(chart.right_label, "Gewinn (dBi)");
  ASSERT_EQ(chart.curves.size(), 2u);
  EXPECT_EQ(chart.curves[0].axis, YAxis::kLeft);
  EXPECT_EQ(chart.curves[1].axis, YAxis::kRight);
  ASSERT_EQ(chart.curves[0].points.size(), figures.Sweep.size());
  ASSERT_EQ(chart.curves[1].points.size(), figures.Sweep.size());
  for (std::size_t i = 0; i < figures.Sweep.size(); ++i) {
    const StepFigures& step = figures.Sweep[i];
    EXPECT_EQ(chart.curves[0].points[i].x, step.FrequencyMhz);
    EXPECT_EQ(chart.curves[0].points[i].y, step.Swr50);
    EXPECT_EQ(chart.curves[1].points[i].x, step.FrequencyMhz);
    EXPECT_EQ(chart.curves[1].points[i].y, step.GainDbi);
  }
  // The step the analysis gives no SWR for is left for the chart to leave out.
  EXPECT_TRUE(std::isinf(chart.curves[0].points.back().y));
  // Honest axes: SWR from 1 over at least 1, gain over at least 3 dB; the design frequency
  // marked.
  EXPECT_EQ(chart.left_scale.from, 1.0);
  EXPECT_EQ(chart.left_scale.min_span, 1);
  EXPECT_FALSE(chart.right_scale.from);
  EXPECT_EQ(chart.right_scale.min_span, 3);
  ASSERT_TRUE(chart.mark);
  EXPECT_EQ(chart.mark->x, 144.3);
  EXPECT_EQ(chart.mark->label, "144,3 MHz");
}

TEST(YagiCharts, KindsTitlesAndTheSecondFilesName) {
  const CheckFigures figures = Figures();
  EXPECT_EQ(YagiPlotByName("pattern"), YagiPlot::kPattern);
  EXPECT_EQ(YagiPlotByName("swr"), YagiPlot::kSwr);
  EXPECT_EQ(YagiPlotByName("all"), YagiPlot::kAll);
  EXPECT_FALSE(YagiPlotByName("Pattern"));
  const std::vector<Chart> all = YagiCharts(figures, YagiPlot::kAll);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<PolarChart>(all[0]));
  EXPECT_TRUE(std::holds_alternative<XYChart>(all[1]));
  EXPECT_TRUE(std::holds_alternative<XYChart>(YagiCharts(figures, YagiPlot::kSwr).at(0)));
  EXPECT_EQ(YagiCharts(figures, YagiPlot::kPattern).size(), 1u);

  CheckFigures other = figures;
  for (const auto& [mhz, title] : {std::pair{1296.0, "Richtdiagramm 1296 MHz"},
                                   {432.25, "Richtdiagramm 432,25 MHz"},
                                   {50.0 + 1e-12, "Richtdiagramm 50 MHz"}}) {
    other.AtDesign.FrequencyMhz = mhz;
    EXPECT_EQ(YagiPatternChart(other).title, title);
  }

  EXPECT_EQ(SecondChartPath("yagi.svg"), "yagi-swr.svg");
  EXPECT_EQ(SecondChartPath("out.v2/yagi.PNG"), "out.v2/yagi-swr.PNG");
}

}  // namespace
}  // namespace parayagi
