// Fitting measured depths, on synthetic dishes whose paraboloid is known.
#include "reflector/dish/dish_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "reflector/dish/fit_residual_chart.h"
#include "reflector/dish/measured_points_csv.h"

namespace parayagi {
namespace {

struct Paraboloid {
  double focal_cm;
  double centre_cm;
  double vertex_cm;
  double DepthAt(double r) const {
    return vertex_cm + (r - centre_cm) * (r - centre_cm) / (4 * focal_cm);
  }
};

// Uniform in [-1, 1], the same on every platform.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1;
  }

 private:
  std::uint32_t state_;
};

// `count` points evenly from `from` to `to` cm; noise of up to `noise_mm` added to each depth.
std::vector<MeasuredPoint> Measure(const Paraboloid& dish, double from, double to, int count,
                                   double noise_mm, std::vector<double>* added = nullptr,
                                   std::uint32_t seed = 1) {
  Noise noise(seed);
  std::vector<MeasuredPoint> points;
  for (int i = 0; i < count; ++i) {
    const double r = from + (to - from) * i / (count - 1);
    const double error_mm = noise_mm * noise.Next();
    if (added) added->push_back(error_mm);
    points.push_back({r, dish.DepthAt(r) + error_mm / 10});
  }
  return points;
}

DishFit Fitted(const std::variant<DishFit, FitRefusal>& result) {
  if (const auto* refusal = std::get_if<FitRefusal>(&result)) ADD_FAILURE() << refusal->Reason;
  return std::get<DishFit>(result);
}

TEST(DishFit, RecoversAnExactDishMeasuredAcrossBothSides) {
  const Paraboloid dish{36, 2.5, 1.3};
  const auto result = FitDish(Measure(dish, -42, 47, 12, 0));
  ASSERT_TRUE(std::holds_alternative<DishFit>(result));
  const DishFit fit = Fitted(result);
  EXPECT_NEAR(fit.FocalLengthCm, 36, 1e-9);
  EXPECT_NEAR(fit.CentreOffsetCm, 2.5, 1e-9);
  EXPECT_NEAR(fit.VertexDepthCm, 1.3, 1e-9);
  EXPECT_NEAR(fit.RmsDeviationMm, 0, 1e-9);
  EXPECT_NEAR(fit.MaxDeviationMm, 0, 1e-9);
  EXPECT_NEAR(fit.SpanCm, 2 * 44.5, 1e-9);
  EXPECT_FALSE(fit.MeasuredFromRim);
  EXPECT_EQ(fit.ResidualsMm.size(), 12u);
}

TEST(DishFit, NoisyTwentyPointsRecoverFocalLengthAndRms) {
  // 90 cm dish, f 36 cm, 20 points with +-1 mm uniform noise. One draw of 20 points scatters:
  // over 50 draws nearly all land within 0.5 % (f) and 10 % (rms against the noise's own rms),
  // none far outside, and the centre of the spread sits on the true values.
  const Paraboloid dish{36, 0, 0};
  constexpr int kDraws = 50;
  int f_within = 0;
  int rms_within = 0;
  std::vector<double> rms_ratios;
  double f_sum = 0;
  for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
    std::vector<double> added;
    const DishFit fit = Fitted(FitDish(Measure(dish, -45, 45, 20, 1, &added, seed)));
    double squares = 0;
    for (const double e : added) squares += e * e;
    const double ratio = fit.RmsDeviationMm / std::sqrt(squares / 20);
    rms_ratios.push_back(ratio);
    f_sum += fit.FocalLengthCm;
    EXPECT_NEAR(fit.FocalLengthCm / 36, 1, 0.01) << seed;
    EXPECT_NEAR(ratio, 1, 0.4) << seed;
    EXPECT_LE(fit.MaxDeviationMm, 2.0) << seed;
    f_within += std::fabs(fit.FocalLengthCm / 36 - 1) <= 0.005;
    rms_within += std::fabs(ratio - 1) <= 0.10;
    if (seed == 1) {
      EXPECT_NEAR(fit.FocalLengthCm / 36, 1, 0.005);
      EXPECT_NEAR(ratio, 1, 0.10);
    }
  }
  EXPECT_GE(f_within, kDraws * 9 / 10);
  EXPECT_GE(rms_within, kDraws * 9 / 10);
  EXPECT_NEAR(f_sum / kDraws / 36, 1, 0.001);
  std::sort(rms_ratios.begin(), rms_ratios.end());
  EXPECT_NEAR(rms_ratios[kDraws / 2], 1, 0.05);
}

TEST(DishFit, RmsCountsTheDegreesOfFreedomLeft) {
  // Depths of f 36 cm rounded to 0.1 mm on 7 points: the rms is sqrt(sum r^2 / (7 - 3)).
  const std::vector<MeasuredPoint> points = {{-30, 6.25}, {-20, 2.77}, {-10, 0.69}, {0, 0},
                                             {10, 0.69},  {20, 2.77},  {30, 6.25}};
  const DishFit fit = Fitted(FitDish(points));
  double squares = 0;
  for (const double r : fit.ResidualsMm) squares += r * r;
  EXPECT_NEAR(fit.RmsDeviationMm, std::sqrt(squares / 4), 1e-12);
  EXPECT_EQ(Fitted(FitDish({{-10, 1}, {0, 0}, {10, 1}})).RmsDeviationMm, 0);
}

TEST(DishFit, FindsAnOffCentreAxisFromOneSideAndDepthsFromTheRim) {
  // Measured from 0 to 40 cm on a scale whose zero is 10 cm off the axis.
  const Paraboloid dish{50, 10, 0};
  const DishFit off = Fitted(FitDish(Measure(dish, 0, 40, 9, 0)));
  EXPECT_NEAR(off.CentreOffsetCm, 10, 1e-9);
  EXPECT_NEAR(off.FocalLengthCm, 50, 1e-9);
  EXPECT_NEAR(off.SpanCm, 60, 1e-9);

  // Depths taken down from a straight edge across the rim: the same dish, upside down.
  std::vector<MeasuredPoint> from_rim = Measure(dish, -20, 40, 9, 0);
  for (MeasuredPoint& p : from_rim) p.DepthCm = 8 - p.DepthCm;
  const DishFit rim = Fitted(FitDish(from_rim));
  EXPECT_TRUE(rim.MeasuredFromRim);
  EXPECT_NEAR(rim.FocalLengthCm, 50, 1e-9);
  EXPECT_NEAR(rim.CentreOffsetCm, 10, 1e-9);
  EXPECT_NEAR(rim.VertexDepthCm, 8, 1e-9);
}

TEST(DishFit, RefusesTooFewPointsAndShapesThatAreNoDish) {
  const auto refused = [](const std::vector<MeasuredPoint>& points) {
    return std::holds_alternative<FitRefusal>(FitDish(points));
  };
  EXPECT_TRUE(refused({}));
  EXPECT_TRUE(refused({{0, 0}, {10, 1}}));
  EXPECT_TRUE(refused({{10, 1}, {10, 1.1}, {10, 0.9}, {20, 3}}));  // two radii
  EXPECT_TRUE(refused({{0, 0}, {10, 1}, {20, 2}, {30, 3}}));       // a straight row
  EXPECT_FALSE(refused({{-10, 1}, {0, 0}, {10, 1}}));              // three are enough
  EXPECT_EQ(std::get<FitRefusal>(FitDish({{0, 0}, {10, 1}})).Reason,
            "Für die Anpassung sind mindestens 3 Messpunkte nötig, gegeben sind 2.");
}

TEST(FitResidualChart, PlotsEachPointsResidualInOrderOfRadius) {
  const std::vector<MeasuredPoint> points = {{20, 2.9}, {-20, 2.7}, {0, 0.05}, {10, 0.69}};
  const MeasuredDish measured{points, Fitted(FitDish(points)), "m.csv"};
  const XYChart chart = FitResidualChart(measured);
  ASSERT_EQ(chart.curves.size(), 1u);
  const std::vector<XYPoint>& plotted = chart.curves[0].points;
  ASSERT_EQ(plotted.size(), 4u);
  const int order[] = {1, 2, 3, 0};  // the points by radius
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(plotted[i].x, points[order[i]].RadiusCm);
    EXPECT_EQ(plotted[i].y, measured.Fit.ResidualsMm[order[i]]);
  }
}

TEST(MeasuredPointsCsv, ReadsTheUsualSpellings) {
  const auto read = [](const char* text) {
    return std::get<std::vector<MeasuredPoint>>(ReadMeasuredPoints(text));
  };
  const std::vector<MeasuredPoint> comma = read("radius_cm,depth_cm\n-10,0.7\n0,0\r\n10.5,0.75\n");
  ASSERT_EQ(comma.size(), 3u);
  EXPECT_EQ(comma[2].RadiusCm, 10.5);
  EXPECT_EQ(comma[2].DepthCm, 0.75);
  const std::vector<MeasuredPoint> german = read("Radius;Tiefe\n# Rand links\n-10,5;0,7\n\n0;0\n");
  ASSERT_EQ(german.size(), 2u);
  EXPECT_EQ(german[0].RadiusCm, -10.5);
  EXPECT_EQ(german[0].DepthCm, 0.7);
  const std::vector<MeasuredPoint> spaced = read("  5   0.1\n10\t0.4  # gemessen\n");
  ASSERT_EQ(spaced.size(), 2u);
  EXPECT_EQ(spaced[1].DepthCm, 0.4);
}

TEST(MeasuredPointsCsv, RefusesABadLineAfterTheFirst) {
  const auto result = ReadMeasuredPoints("0,0\n10,1\n20,x\n");
  ASSERT_TRUE(std::holds_alternative<FitRefusal>(result));
  EXPECT_EQ(std::get<FitRefusal>(result).Reason,
            "Zeile 3 enthält nicht genau zwei Zahlen (Radius und Tiefe in cm).");
  EXPECT_TRUE(std::holds_alternative<FitRefusal>(ReadMeasuredPoints("r,t\n1,2,3\n")));
}

}  // namespace
}  // namespace parayagi
