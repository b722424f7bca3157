#include "dialogue/chart_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dialogue/chart_fixture.h"

namespace parayagi {
namespace {

struct TickCase {
  double low, high;
  int most;
  double first, step;
  int intervals, decimals;
};

class NiceTicksOf : public ::testing::TestWithParam<TickCase> {};

TEST_P(NiceTicksOf, CoverTheRangeInOneTwoFiveSteps) {
  const TickCase c = GetParam();
  const AxisTicks ticks = NiceTicks(c.low, c.high, c.most);
  EXPECT_NEAR(ticks.first, c.first, 1e-9);
  EXPECT_NEAR(ticks.step, c.step, 1e-12);
  EXPECT_EQ(ticks.intervals, c.intervals);
  EXPECT_EQ(ticks.decimals, c.decimals);
  EXPECT_LE(ticks.first, c.low + 1e-9);
  EXPECT_GE(ticks.last(), c.high - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceTicksOf,
    ::testing::Values(TickCase{144, 146, 8, 144, 0.5, 4, 1},  // the 2 m band
                      TickCase{144, 146, 4, 144, 0.5, 4, 1},
                      TickCase{1.1, 1.45, 5, 1.1, 0.1, 4, 1},  // SWR
                      TickCase{13.6, 14.3, 6, 13.6, 0.2, 4, 1}, TickCase{-37, 12, 5, -40, 20, 3, 0},
                      TickCase{0.0012, 0.0049, 4, 0.001, 0.001, 4, 3},
                      TickCase{2, 2, 4, 1, 0.5, 4, 1}));  // one value: a range around it

TEST(TicksOnIntervals, DivideTheRangeIntoExactlyThatManyAroundTheData) {
  const AxisTicks gain = TicksOnIntervals(13.8, 14.4, 7);  // nicest: 0.1 in 6
  EXPECT_EQ(gain.intervals, 7);
  EXPECT_NEAR(gain.step, 0.1, 1e-12);
  EXPECT_NEAR(gain.first, 13.8, 1e-9);
  const AxisTicks wide = TicksOnIntervals(0, 10, 8);  // nicest: 2 in 5, one spare below
  EXPECT_EQ(wide.intervals, 8);
  EXPECT_NEAR(wide.step, 2, 1e-12);
  EXPECT_NEAR(wide.first, -2, 1e-9);
  EXPECT_GE(wide.last(), 10);
}

// A frequency the analysis could not do leaves its point out; the axes keep to the others.
TEST(LayOutChart, LeavesPointsThatAreNotFiniteOut) {
  XYChart chart = testing::SwrGainChart();
  chart.curves[0].points[20].y = std::numeric_limits<double>::quiet_NaN();
  chart.curves[1].points[3].y = std::numeric_limits<double>::infinity();
  const ChartScene scene = LayOutChart(chart, 800, 500, {12, 8});
  std::size_t curve_points = 0;
  for (const SceneLine& line : scene.lines) {
    for (const ScenePoint& point : line.points) {
      EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
    if (line.thick && line.points.size() > 2) curve_points += line.points.size();
  }
  EXPECT_EQ(curve_points, 2 * 41u - 2);
  const ChartScene clean = LayOutChart(testing::SwrGainChart(), 800, 500, {12, 8});
  EXPECT_EQ(scene.texts, clean.texts);  // the same ticks and labels
}

TEST(LayOutChart, DrawsMeasuredPointsAsMarksOfTheirOwnAndJoinsNone) {
  XYChart chart{
      "Abweichung", "Radius (cm)", "mm", "", {{"gemessen", {}, YAxis::kLeft, CurveStyle::kPoints}}};
  for (const double x : {-20.0, -10.0, 0.0, 10.0, 20.0})
    chart.curves[0].points.push_back({x, x / 10});
  const ChartScene scene = LayOutChart(chart, 800, 500, {12, 8});
  std::vector<SceneLine> strokes;
  for (const SceneLine& line : scene.lines) {
    if (line.ink == Ink::kCurve1) strokes.push_back(line);
  }
  // Two crossed strokes a point, and the legend's mark: no line joins two points.
  ASSERT_EQ(strokes.size(), 2 * 5u + 2);
  for (const SceneLine& stroke : strokes) {
    ASSERT_EQ(stroke.points.size(), 2u);
    EXPECT_NEAR(std::fabs(stroke.points[1].x - stroke.points[0].x), 8, 1e-9);
    EXPECT_NEAR(std::fabs(stroke.points[1].y - stroke.points[0].y), 8, 1e-9);
  }
  // Each mark crosses at its point: the first two strokes' middles coincide.
  const auto middle = [](const SceneLine& l) {
    return ScenePoint{(l.points[0].x + l.points[1].x) / 2, (l.points[0].y + l.points[1].y) / 2};
  };
  EXPECT_EQ(middle(strokes[0]), middle(strokes[1]));
  EXPECT_NE(middle(strokes[0]), middle(strokes[2]));
}

// The y axes span at least what the chart asks, the SWR axis from 1; the mark is a dashed
// line across the plot at its x, with its label beside it.
TEST(LayOutChart, AxesKeepTheirLeastSpanAndTheMarkStandsAtItsX) {
  XYChart chart = testing::SwrGainChart();
  const auto labels = [](const ChartScene& scene) {
    std::vector<std::string> texts;
    for (const SceneText& text : scene.texts) texts.push_back(text.utf8);
    return texts;
  };
  ChartScene scene = LayOutChart(chart, 800, 500, {12, 8});
  // SWR 1.1 .. 1.45 from 1 over at least 1: ticks 1,0 .. 2,0; the gain 13.8 .. 14.6 over 3 dB.
  std::vector<std::string> texts = labels(scene);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1,0"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "2,0"), texts.end());
  double gain_low = HUGE_VAL;
  double gain_high = -HUGE_VAL;
  for (const SceneText& text : scene.texts) {
    if (text.align != TextAlign::kStart || text.utf8.find(',') == std::string::npos) continue;
    const double value = std::stod(std::string(text.utf8).replace(text.utf8.find(','), 1, "."));
    if (value < 10) continue;
    gain_low = std::min(gain_low, value);
    gain_high = std::max(gain_high, value);
  }
  EXPECT_GE(gain_high - gain_low, 3);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "144,3 MHz"), texts.end());
  const auto dashed = std::count_if(scene.lines.begin(), scene.lines.end(),
                                    [](const SceneLine& line) { return line.dashed; });
  EXPECT_EQ(dashed, 1);

  // Without a scale the SWR axis hugs the curve, as before.
  chart.left_scale = {};
  chart.mark.reset();
  texts = labels(LayOutChart(chart, 800, 500, {12, 8}));
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "1,0"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "144,3 MHz"), texts.end());
}

}  // namespace
}  // namespace parayagi
