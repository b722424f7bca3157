// Fitting measured depths, on synthetic dishes whose paraboloid is known.
#include "reflector/dish/dish_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "reflector/dish/fit_residual_chart.h"
#include "reflector/dish/measured_points_csv.h"
#include "support/both_languages.h"

namespace parayagi {
namespace {

using testing::Bilingual;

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

// `count` points of the dish evenly from `from` to `to` cm.
std::vector<MeasuredPoint> Measure(const Paraboloid& dish, double from, double to, int count) {
  std::vector<MeasuredPoint> points;
  for (int i = 0; i < count; ++i) {
    const double r = from + (to - from) * i / (count - 1);
    points.push_back({r, dish.DepthAt(r)});
  }
  return points;
}

// The same dish's section measured with the axis tilted by `tilt_deg` (the focus towards
// positive radii): points of the upright curve turned about the vertex, then moved to
// (centre, vertex) on the scales; `normal_mm` moves each point along the curve's normal,
// alternately out and in.
std::vector<MeasuredPoint> MeasureTilted(const Paraboloid& dish, double tilt_deg, double from,
                                         double to, int count, double normal_mm = 0) {
  const double t = tilt_deg * std::numbers::pi / 180;
  std::vector<MeasuredPoint> points;
  for (int i = 0; i < count; ++i) {
    const double u = from + (to - from) * i / (count - 1);
    const double v = u * u / (4 * dish.focal_cm);
    const double slope = u / (2 * dish.focal_cm);
    const double norm = std::sqrt(1 + slope * slope);
    const double shift = (i % 2 == 0 ? 1 : -1) * normal_mm / 10;
    const double nu = u - shift * slope / norm;
    const double nv = v + shift / norm;
    points.push_back({dish.centre_cm + nu * std::cos(t) + nv * std::sin(t),
                      dish.vertex_cm - nu * std::sin(t) + nv * std::cos(t)});
  }
  return points;
}

// `count` points with noise of up to `noise_mm` along the surface's normal, the surface error
// a fit measures.
std::vector<MeasuredPoint> MeasureAlongNormal(const Paraboloid& dish, double from, double to,
                                              int count, double noise_mm,
                                              std::vector<double>& added, std::uint32_t seed) {
  Noise noise(seed);
  std::vector<MeasuredPoint> points;
  for (int i = 0; i < count; ++i) {
    const double u = from + (to - from) * i / (count - 1);
    const double slope = u / (2 * dish.focal_cm);
    const double norm = std::sqrt(1 + slope * slope);
    const double error_mm = noise_mm * noise.Next();
    added.push_back(error_mm);
    points.push_back({dish.centre_cm + u - error_mm / 10 * slope / norm,
                      dish.DepthAt(dish.centre_cm + u) + error_mm / 10 / norm});
  }
  return points;
}

DishFit Fitted(const std::variant<DishFit, FitRefusal>& result) {
  if (const auto* refusal = std::get_if<FitRefusal>(&result)) ADD_FAILURE() << refusal->Reason;
  return std::get<DishFit>(result);
}

TEST(DishFit, RecoversAnExactDishMeasuredAcrossBothSides) {
  const Paraboloid dish{36, 2.5, 1.3};
  const auto result = FitDish(Measure(dish, -42, 47, 12));
  ASSERT_TRUE(std::holds_alternative<DishFit>(result));
  const DishFit fit = Fitted(result);
  EXPECT_NEAR(fit.FocalLengthCm, 36, 1e-9);
  EXPECT_NEAR(fit.CentreOffsetCm, 2.5, 1e-9);
  EXPECT_NEAR(fit.VertexDepthCm, 1.3, 1e-9);
  EXPECT_NEAR(fit.TiltDeg, 0, 1e-9);
  EXPECT_NEAR(fit.RmsDeviationMm, 0, 1e-9);
  EXPECT_NEAR(fit.MaxDeviationMm, 0, 1e-9);
  EXPECT_NEAR(fit.SpanCm, 2 * 44.5, 1e-9);
  EXPECT_FALSE(fit.MeasuredFromRim);
  EXPECT_EQ(fit.ResidualsMm.size(), 12u);
}

TEST(DishFit, NoisyTwentyPointsRecoverFocalLengthAndTheSurfacesSigma) {
  // 90 cm dish, f 36 cm, 20 points with +-1 mm uniform noise. One draw of 20 points scatters:
  // over 50 draws nearly all land within 0.5 % (f) and 10 % (sigma against the noise's own
  // rms), none far outside, and the centre of the spread sits on the true values.
  const Paraboloid dish{36, 0, 0};
  constexpr int kDraws = 50;
  int f_within = 0;
  int rms_within = 0;
  std::vector<double> rms_ratios;
  double f_sum = 0;
  for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
    std::vector<double> added;
    const DishFit fit = Fitted(FitDish(MeasureAlongNormal(dish, -45, 45, 20, 1, added, seed)));
    double squares = 0;
    for (const double e : added) squares += e * e;
    ASSERT_TRUE(fit.SurfaceSigmaMm);
    const double ratio = *fit.SurfaceSigmaMm / std::sqrt(squares / 20);
    EXPECT_LE(fit.RmsDeviationMm, fit.MaxDeviationMm);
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

TEST(DishFit, RmsIsOfTheResidualsAndSigmaCountsTheFreedomLeft) {
  // Depths of f 36 cm rounded to 0.1 mm on 7 points: the rms is that of the residuals, never
  // above the largest; the surface's sigma is sqrt(sum r^2 / (7 - 4)).
  const std::vector<MeasuredPoint> points = {{-30, 6.25}, {-20, 2.77}, {-10, 0.69}, {0, 0},
                                             {10, 0.69},  {20, 2.77},  {30, 6.25}};
  const DishFit fit = Fitted(FitDish(points));
  double squares = 0;
  for (const double r : fit.ResidualsMm) squares += r * r;
  EXPECT_NEAR(fit.RmsDeviationMm, std::sqrt(squares / 7), 1e-12);
  EXPECT_LE(fit.RmsDeviationMm, fit.MaxDeviationMm);
  ASSERT_TRUE(fit.SurfaceSigmaMm);
  EXPECT_NEAR(*fit.SurfaceSigmaMm, std::sqrt(squares / 3), 1e-12);
  // Four points fix the curve: no estimate of the surface.
  EXPECT_FALSE(Fitted(FitDish({{-10, 1}, {0, 0}, {10, 1}, {20, 4.1}})).SurfaceSigmaMm);
}

TEST(DishFit, APerfectDishMeasuredThreeDegreesOffLevelKeepsItsFocalLength) {
  // 90 cm, f 36 cm, 31 points across, the axis tilted 3 degrees: an upright fit leaves
  // 0.8 mm rms of cubic shape; the tilted fit finds the tilt and nothing left over.
  for (const double tilt : {3.0, -3.0, 10.0}) {
    const Paraboloid dish{36, 2, 1.5};
    const DishFit fit = Fitted(FitDish(MeasureTilted(dish, tilt, -45, 45, 31)));
    EXPECT_LT(fit.RmsDeviationMm, 0.05) << tilt;
    EXPECT_NEAR(fit.FocalLengthCm / 36, 1, 0.002) << tilt;
    EXPECT_NEAR(fit.TiltDeg, tilt, 1e-6);
    EXPECT_NEAR(fit.CentreOffsetCm, 2, 1e-6);
    EXPECT_NEAR(fit.VertexDepthCm, 1.5, 1e-6);
    EXPECT_NEAR(fit.SpanCm, 90, 1e-6);
  }
  // Taken down from a straight edge: upside down and tilted.
  std::vector<MeasuredPoint> from_rim = MeasureTilted({50, 0, 0}, 3, -30, 40, 15);
  for (MeasuredPoint& p : from_rim) p.DepthCm = 9 - p.DepthCm;
  const DishFit rim = Fitted(FitDish(from_rim));
  EXPECT_TRUE(rim.MeasuredFromRim);
  EXPECT_NEAR(rim.FocalLengthCm, 50, 1e-6);
  EXPECT_NEAR(rim.TiltDeg, 3, 1e-6);
  EXPECT_LT(rim.RmsDeviationMm, 1e-6);
}

TEST(DishFit, DeviationsAreMeasuredNormalToTheSurface) {
  // A deep dish (f/D 0.25, the rim at 45 degrees of slope) with points moved 0.5 mm along the
  // normal, alternately out and in: along the axis they would read up to 0.71 mm.
  const DishFit fit = Fitted(FitDish(MeasureTilted({25, 0, 0}, 2, -50, 50, 41, 0.5)));
  EXPECT_NEAR(fit.RmsDeviationMm, 0.5, 0.02);
  EXPECT_NEAR(fit.MaxDeviationMm, 0.5, 0.06);
  EXPECT_NEAR(fit.FocalLengthCm, 25, 0.01);
  EXPECT_NEAR(fit.TiltDeg, 2, 0.02);
  // Signed as measured minus fitted depth: the first point lies deeper.
  EXPECT_GT(fit.ResidualsMm.front(), 0);
  EXPECT_LT(fit.ResidualsMm[1], 0);
}

TEST(DishFit, FindsAnOffCentreAxisFromOneSideAndDepthsFromTheRim) {
  // Measured from 0 to 40 cm on a scale whose zero is 10 cm off the axis.
  const Paraboloid dish{50, 10, 0};
  const DishFit off = Fitted(FitDish(Measure(dish, 0, 40, 9)));
  EXPECT_NEAR(off.CentreOffsetCm, 10, 1e-9);
  EXPECT_NEAR(off.FocalLengthCm, 50, 1e-9);
  EXPECT_NEAR(off.SpanCm, 60, 1e-9);

  // Depths taken down from a straight edge across the rim: the same dish, upside down.
  std::vector<MeasuredPoint> from_rim = Measure(dish, -20, 40, 9);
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
  EXPECT_TRUE(refused({{-10, 1}, {0, 0}, {10, 1}}));               // three fix no tilt
  EXPECT_TRUE(refused({{10, 1}, {10, 1.1}, {10, 0.9}, {20, 3}}));  // two radii
  EXPECT_TRUE(refused({{0, 0}, {10, 1}, {20, 2}, {30, 3}}));       // a straight row
  EXPECT_FALSE(refused({{-10, 1}, {0, 0}, {10, 1}, {20, 4}}));     // four are enough
}

class DishFitRefusal : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, DishFitRefusal, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(DishFitRefusal, SaysWhatThePointsLack) {
  const auto reason = [](const std::vector<MeasuredPoint>& points) {
    return std::get<FitRefusal>(FitDish(points)).Reason;
  };
  EXPECT_EQ(reason({{0, 0}, {10, 1}}),
            In(Bilingual<std::string>{
                "Für die Anpassung sind mindestens 4 Messpunkte nötig, gegeben sind 2.",
                "The fit needs at least 4 measured points; 2 are given."}));
  EXPECT_EQ(
      reason({{10, 1}, {10, 1.1}, {10, 0.9}, {20, 3}}),
      In(Bilingual<std::string>{"Die Messpunkte liegen bei weniger als 3 verschiedenen Radien.",
                                "The measured points lie at fewer than 3 different radii."}));
  EXPECT_EQ(reason({{0, 0}, {10, 1}, {20, 2}, {30, 3}}),
            In(Bilingual<std::string>{
                "Die Messpunkte ergeben keine Schüssel: sie liegen nahezu auf einer Geraden.",
                "The measured points make no dish: they lie nearly on a straight line."}));
}

TEST(FitResidualChart, PlotsEachPointsResidualInOrderOfRadius) {
  const std::vector<MeasuredPoint> points = {{20, 2.9}, {-20, 2.7}, {0, 0.05}, {10, 0.69}};
  const MeasuredDish measured{points, Fitted(FitDish(points)), "m.csv"};
  const XYChart chart = FitResidualChart(measured);
  ASSERT_EQ(chart.curves.size(), 1u);
  EXPECT_EQ(chart.curves[0].style, CurveStyle::kPoints);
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

// The refusal of line `line` of a file of radii and depths, in both languages.
Bilingual<std::string> NoHeaderNorPoint(int line) {
  const std::string n = std::to_string(line);
  return {"Zeile " + n + " ist weder eine Kopfzeile noch ein Messpunkt (Radius und Tiefe in cm).",
          "Line " + n + " is neither a header nor a measured point (radius and depth in cm)."};
}
Bilingual<std::string> NotTwoNumbers(int line) {
  const std::string n = std::to_string(line);
  return {"Zeile " + n + " enthält nicht genau zwei Zahlen (Radius und Tiefe in cm).",
          "Line " + n + " does not hold exactly two numbers (radius and depth in cm)."};
}

class MeasuredPointsCsvCases : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, MeasuredPointsCsvCases,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// Every way a file's first lines and odd lines go: how many points it gives, or the refusal.
TEST_P(MeasuredPointsCsvCases, EdgeCases) {
  const std::string bom = "\xEF\xBB\xBF";
  std::string many;
  for (std::size_t i = 0; i <= kMostMeasuredPoints; ++i) many += std::to_string(i) + ",1\n";
  struct Case {
    std::string text;
    std::size_t points;                // when read
    Bilingual<std::string> refusal{};  // else
  } const cases[] = {
      {bom + "0,0\n10,0.7\n", 2},                // spreadsheet's CSV UTF-8, no header
      {bom + "Radius;Tiefe\n0;0\n10;0,7\n", 2},  // and with one
      {"Höhe (cm);Radius (cm)\n0;0\n", 1},       // a header's letters may be any
      {"r t\n0 0\n", 1},
      {"# gemessen am 3. Mai\n\n0,0\n", 1},  // comments and blank lines first
      {"0,0\r\n10,0.7\r\n", 2},              // CRLF
      {"0,0", 1},                            // no newline at the end
      {"", 0},
      {"radius,depth\n", 0},
      {"0;0;\n", 0, NoHeaderNorPoint(1)},
      {"10;abc\n0;0\n", 0, NoHeaderNorPoint(1)},
      {"%%%\n0;0\n", 0, NoHeaderNorPoint(1)},
      {"\xFF\xFE" + std::string("0\0,\0", 5), 0, NoHeaderNorPoint(1)},  // UTF-16
      {"0,0\n10,1\n20,x\n", 0, NotTwoNumbers(3)},
      {"r,t\n1,2,3\n", 0, NotTwoNumbers(2)},
      {"0,0\nRadius,Tiefe\n", 0, NotTwoNumbers(2)},
      {"0,0\n10,nan\n", 0, NotTwoNumbers(2)},
      {"0,0\n1e999,1\n", 0, NotTwoNumbers(2)},
      {"0,0\n" + bom + "10,1\n", 0, NotTwoNumbers(2)},
      {many,
       0,
       {"Mehr als 10000 Messpunkte nimmt die Anpassung nicht.",
        "The fit takes no more than 10000 measured points."}},
  };
  for (const Case& c : cases) {
    const auto read = ReadMeasuredPoints(c.text);
    if (In(c.refusal).empty()) {
      ASSERT_TRUE(std::holds_alternative<std::vector<MeasuredPoint>>(read)) << c.text;
      EXPECT_EQ(std::get<std::vector<MeasuredPoint>>(read).size(), c.points) << c.text;
    } else {
      ASSERT_TRUE(std::holds_alternative<FitRefusal>(read)) << c.text;
      EXPECT_EQ(std::get<FitRefusal>(read).Reason, In(c.refusal)) << c.text.substr(0, 40);
    }
  }
}

}  // namespace
}  // namespace parayagi
