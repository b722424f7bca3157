#include "dialogue/chart_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/chart_fixture.h"
#include "dialogue/chart_scene.h"
#include "platform/console/cp437.h"
#include "support/both_languages.h"
#include "support/golden_picture.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using testing::MatchesGolden;
using testing::PatternChart;
using testing::SwrGainChart;

// --- the terminal raster --------------------------------------------------------------------

TEST(ChartRaster, PolarPatternMatchesItsGoldenPicture) {
  EXPECT_TRUE(MatchesGolden(RenderChartRaster(PatternChart(), 640, 704, 1), "chart_pattern.png"));
}

TEST(ChartRaster, SwrAndGainMatchItsGoldenPicture) {
  EXPECT_TRUE(MatchesGolden(RenderChartRaster(SwrGainChart(), 800, 496, 1), "chart_swr_gain.png"));
}

// The chart's own texts as given; the numbers the layout writes with the decimal sign of the
// language spoken.
class ChartRasterTexts : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, ChartRasterTexts, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(ChartRasterTexts, AreListedForThePresentersThatWriteCharacters) {
  const Framebuffer raster = RenderChartRaster(PatternChart(), 640, 704, 1);
  const auto has = [&](const std::string& utf8) {
    for (const Framebuffer::Text& text : raster.texts) {
      if (text.cp437 == Cp437(utf8)) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("Richtdiagramm 144,3 MHz"));
  // 2 acos(10^(-3/80)) = 46.93°, 2 acos(10^(-3/160)) = 33.43°
  EXPECT_TRUE(
      has(In(testing::Bilingual<std::string>{"H-Ebene, -3 dB: 46,9°", "H-Ebene, -3 dB: 46.9°"})));
  EXPECT_TRUE(
      has(In(testing::Bilingual<std::string>{"E-Ebene, -3 dB: 33,4°", "E-Ebene, -3 dB: 33.4°"})));
  EXPECT_TRUE(has("-30"));
  EXPECT_TRUE(has("270°"));
}

// --- files ----------------------------------------------------------------------------------

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

struct SvgPath {
  std::string stroke;              // "rgb(...)", empty for a filled glyph
  double width = 0;                // stroke width
  std::vector<ScenePoint> points;  // the points the path passes through (not control points)
};

// The stroked paths of cairo's SVG after its glyph definitions: M, L and C commands.
std::vector<SvgPath> StrokedPaths(const std::string& svg) {
  std::vector<SvgPath> paths;
  const std::string body = svg.substr(svg.find("</defs>"));
  const std::regex path_pattern(R"re(<path style="([^"]*)" d="([^"]*)")re");
  const std::regex stroke_pattern(R"(stroke:(rgb\([^)]*\)))");
  const std::regex width_pattern(R"(stroke-width:([0-9.]+))");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), path_pattern);
       it != std::sregex_iterator(); ++it) {
    SvgPath path;
    const std::string style = (*it)[1];
    std::smatch match;
    if (!std::regex_search(style, match, stroke_pattern)) continue;
    path.stroke = match[1];
    if (std::regex_search(style, match, width_pattern)) path.width = std::stod(match[1]);
    std::istringstream d((*it)[2]);
    std::string command;
    while (d >> command) {
      const int pairs = command == "C" ? 3 : command == "Z" ? 0 : 1;
      ScenePoint point{};
      for (int i = 0; i < pairs; ++i) d >> point.x >> point.y;
      if (pairs > 0) path.points.push_back(point);
    }
    paths.push_back(path);
  }
  return paths;
}

double Distance(ScenePoint a, ScenePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

constexpr const char* kGrey = "rgb(66.666667%,66.666667%,66.666667%)";
constexpr const char* kBlue = "rgb(0%,0%,66.666667%)";

TEST(ChartSvg, RingsEveryTenDbAndTheCurveAtItsLevels) {
  const std::string svg = Text(ChartFileBytes(PatternChart(), ChartFileKind::kSvg, {600, 660}));
  ASSERT_NE(svg.find(R"(width="600pt" height="660pt")"), std::string::npos);
  const std::vector<SvgPath> paths = StrokedPaths(svg);

  // The rings: grey circles about one centre, 0 dB outermost, a quarter of its radius less
  // for each 10 dB down to -30 dB (the centre is -40 dB).
  std::vector<double> radii;
  ScenePoint centre{};
  for (const SvgPath& path : paths) {
    if (path.stroke != kGrey || path.points.size() != 5) continue;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const ScenePoint& p : path.points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    centre = {(left + right) / 2, (top + bottom) / 2};
    radii.push_back((right - left) / 2);
    for (const ScenePoint& p : path.points) EXPECT_NEAR(Distance(p, centre), radii.back(), 0.01);
  }
  ASSERT_EQ(radii.size(), 4u);
  for (std::size_t k = 0; k < radii.size(); ++k) {
    EXPECT_NEAR(radii[k], radii[0] * (4.0 - static_cast<double>(k)) / 4, 0.01) << "ring " << k;
  }

  // The spokes: every 30° from the centre to the outer ring.
  int spokes = 0;
  for (const SvgPath& path : paths) {
    if (path.stroke != kGrey || path.points.size() != 2) continue;
    EXPECT_NEAR(Distance(path.points[0], centre), 0, 0.01);
    const double angle = std::atan2(path.points[1].x - centre.x, centre.y - path.points[1].y);
    EXPECT_NEAR(angle * 180 / std::numbers::pi, 30.0 * (spokes < 7 ? spokes : spokes - 12), 0.01);
    EXPECT_NEAR(Distance(path.points[1], centre), radii[0], 0.01);
    ++spokes;
  }
  EXPECT_EQ(spokes, 12);

  // The E-plane curve (the first, blue, thick): each degree's point at its level's radius,
  // clockwise from the top. Points on the floor all fall on the centre, where cairo keeps one.
  const PolarChart chart = PatternChart();
  std::vector<ScenePoint> expected;
  for (const PolarPoint& point : chart.curves[0].points) {
    const double r = radii[0] * (std::max(point.level_db - 12.0, -40.0) + 40) / 40;
    const double a = testing::Radians(point.angle_deg);
    const ScenePoint p{centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
    if (expected.empty() || Distance(expected.back(), p) > 1e-6) expected.push_back(p);
  }
  const SvgPath* curve = nullptr;
  for (const SvgPath& path : paths) {
    if (path.stroke == kBlue && (!curve || path.points.size() > curve->points.size())) {
      curve = &path;
    }
  }
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(Distance(curve->points[i], expected[i]), 0, 0.01) << "point " << i;
  }
}

TEST(ChartFiles, HaveExactlyTheSizeAskedFor) {
  const std::string pdf = Text(ChartFileBytes(SwrGainChart(), ChartFileKind::kPdf, {842, 595}));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  std::smatch box;
  ASSERT_TRUE(
      std::regex_search(pdf, box, std::regex(R"(/MediaBox \[ *0 0 ([0-9.]+) ([0-9.]+) *\])")));
  EXPECT_EQ(std::stod(box[1]), 842);
  EXPECT_EQ(std::stod(box[2]), 595);

  const std::vector<std::uint8_t> png =
      ChartFileBytes(SwrGainChart(), ChartFileKind::kPng, {1000, 618});
  ASSERT_GT(png.size(), 24u);
  const auto big_endian = [&](std::size_t at) {
    return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
  };
  EXPECT_EQ(big_endian(16), 1000);  // the IHDR chunk's width and height
  EXPECT_EQ(big_endian(20), 618);

  const std::string svg = Text(ChartFileBytes(SwrGainChart(), ChartFileKind::kSvg, {800, 500}));
  EXPECT_NE(svg.find(R"(width="800pt" height="500pt" viewBox="0 0 800 500")"), std::string::npos);
}

TEST(ChartFiles, AreWrittenByTheirExtensionAndRefusedWithoutOne) {
  testing::TemporaryDirectory dir{"charts"};
  const std::string pdf = (dir.Path() / "muster.PDF").string();
  EXPECT_EQ(WriteChartFile(PatternChart(), pdf, {600, 660}), "");
  std::ifstream in(pdf, std::ios::binary);
  std::string start(5, '\0');
  in.read(start.data(), 5);
  EXPECT_EQ(start, "%PDF-");
  EXPECT_EQ(ChartFileKindOf("a.svg"), ChartFileKind::kSvg);
  EXPECT_EQ(ChartFileKindOf("a.Png"), ChartFileKind::kPng);

  const std::string jpeg = (dir.Path() / "muster.jpg").string();
  EXPECT_NE(WriteChartFile(PatternChart(), jpeg, {600, 660}).find(".png, .svg oder .pdf"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(jpeg));
  EXPECT_FALSE(ChartFileKindOf("ohne.endung/datei").has_value());

  const std::string missing = (dir.Path() / "fehlt" / "muster.svg").string();
  EXPECT_NE(WriteChartFile(PatternChart(), missing, {600, 660}).find("lässt sich nicht anlegen"),
            std::string::npos);
}

}  // namespace
}  // namespace parayagi
