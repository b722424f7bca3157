// The template files read back: the SVG's curve against the paraboloid at true size and its
// texts inside the sheet; the PDF's pages, each with its part of the curve, none empty; the
// limits checked before any drawing. The caption's length is its language's: both are drawn.
#include "reflector/dish/dish_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/both_languages.h"
#include "support/file_contents.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using ::testing::HasSubstr;

TemplatePlan Planned(const TemplateFigures& figures, TemplateKind kind) {
  auto planned = PlanTemplate(figures, kind);
  if (const auto* refusal = std::get_if<std::string>(&planned)) ADD_FAILURE() << *refusal;
  return std::get<TemplatePlan>(planned);
}

// The file the plan writes.
std::string Written(const TemplatePlan& plan, const std::string& name) {
  const testing::TemporaryDirectory dir{"dish-template"};
  const std::string path = (dir.Path() / name).string();
  EXPECT_EQ(WriteTemplate(path, plan), "");
  return testing::FileContents(path);
}

struct Point {
  double x, y;
};

// The coordinates of the one path stroked in blue, the curve; cairo writes user units, which
// the millimetre document unit makes millimetres.
std::vector<Point> CurvePoints(const std::string& svg) {
  const std::size_t style = svg.find("stroke:rgb(0%,0%,100%)");
  if (style == std::string::npos) return {};
  const std::size_t start = svg.find(" d=\"", style) + 4;
  std::vector<Point> points;
  std::istringstream words(svg.substr(start, svg.find('"', start) - start));
  std::string word;
  while (words >> word) {
    if (word == "M" || word == "L") {
      Point p{};
      words >> p.x >> p.y;
      points.push_back(p);
    }
  }
  return points;
}

// Every glyph's origin in an SVG cairo wrote: <use xlink:href="#glyph..." x=".." y=".."/>.
std::vector<Point> GlyphOrigins(const std::string& svg) {
  std::vector<Point> origins;
  const std::regex use(R"re(<use xlink:href="#glyph[^"]*" x="([-0-9.e]+)" y="([-0-9.e]+)")re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), use), end; it != end; ++it) {
    origins.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return origins;
}

class DishTemplateFile : public testing::InEachLanguage<std::tuple<Language, TemplateFigures>> {
 protected:
  const TemplateFigures figures = std::get<1>(GetParam());
};

TEST_P(DishTemplateFile, SvgCurveLiesOnTheParaboloidAtTrueSize) {
  const TemplatePlan plan = Planned(figures, TemplateKind::kSvg);
  const std::string svg = Written(plan, "dish.svg");
  const TemplateSheet& sheet = plan.Sheet;

  // The header only: a short string for the regex.
  std::smatch size;
  const std::string head = svg.substr(0, svg.find("<defs>"));
  ASSERT_TRUE(
      std::regex_search(head, size, std::regex(R"re(width="([0-9.]+)mm" height="([0-9.]+)mm")re")));
  EXPECT_NEAR(std::stod(size[1]), sheet.WidthMm, 0.01);
  EXPECT_NEAR(std::stod(size[2]), sheet.HeightMm, 0.01);

  const std::vector<Point> curve = CurvePoints(svg);
  ASSERT_GT(curve.size(), 10u);
  const double f_mm = figures.FocalLengthCm * 10;
  const double radius_mm = figures.DiameterCm * 5;
  const auto deviation = [&](Point p) {
    const double r = p.x - sheet.VertexXMm;
    const double z = sheet.VertexYMm - p.y;
    return std::fabs(z - r * r / (4 * f_mm));  // along the axis: no less than the normal
  };
  for (std::size_t i = 0; i < curve.size(); ++i) {
    EXPECT_LT(deviation(curve[i]), 0.01) << i;
    if (i > 0) {  // the chord's middle, the farthest it gets from the curve
      const Point mid{(curve[i - 1].x + curve[i].x) / 2, (curve[i - 1].y + curve[i].y) / 2};
      EXPECT_LT(deviation(mid), 0.01) << i;
    }
  }
  EXPECT_NEAR(curve.front().x, sheet.VertexXMm, 0.01);
  EXPECT_NEAR(curve.front().y, sheet.VertexYMm, 0.01);
  EXPECT_NEAR(curve.back().x - sheet.VertexXMm, radius_mm, 0.01);
  for (const Point& p : curve) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, sheet.WidthMm);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, sheet.HeightMm);
  }
  // Every text on the sheet, the caption's longest line too: a glyph starts at least 5 mm
  // (more than the widest glyph of 5 mm type) inside the right edge.
  const std::vector<Point> glyphs = GlyphOrigins(svg);
  ASSERT_GT(glyphs.size(), 100u);
  for (const Point& g : glyphs) {
    EXPECT_GE(g.x, 0);
    EXPECT_LE(g.x, sheet.WidthMm - 5) << figures.DiameterCm;
    EXPECT_GE(g.y, 5);
    EXPECT_LE(g.y, sheet.HeightMm);
  }
}

// The tiles a curve of the plan passes through, sampled finely.
std::vector<std::pair<long long, long long>> TilesOfTheCurve(const TemplatePlan& plan,
                                                             double window_w, double window_h) {
  std::vector<std::pair<long long, long long>> tiles;
  const double radius = plan.Figures.DiameterCm * 5;
  const double f = plan.Figures.FocalLengthCm * 10;
  for (double r = 0; r <= radius; r += 0.25) {
    const double x = plan.Sheet.VertexXMm + r;
    const double y = plan.Sheet.VertexYMm - r * r / (4 * f);
    // The window holds it when it lies inside, off the overlap's edges.
    for (long long row = 0; row < plan.Tiling.Rows; ++row) {
      for (long long col = 0; col < plan.Tiling.Columns; ++col) {
        const double left = static_cast<double>(col) * (window_w - 10);
        const double top = static_cast<double>(row) * (window_h - 10);
        if (x > left + 0.5 && x < left + window_w - 0.5 && y > top + 0.5 &&
            y < top + window_h - 0.5) {
          tiles.emplace_back(row, col);
        }
      }
    }
  }
  std::sort(tiles.begin(), tiles.end());
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  return tiles;
}

TEST_P(DishTemplateFile, PdfPrintsEveryPageTheCurveCrossesAndNoEmptyOne) {
  const TemplatePlan plan = Planned(figures, TemplateKind::kPdf);
  const std::string pdf = Written(plan, "dish.pdf");
  const double window_w = (plan.Tiling.Landscape ? 297 : 210) - 20;
  const double window_h = (plan.Tiling.Landscape ? 210 : 297) - 20;

  const std::string media = "/MediaBox [ 0 0 ";
  std::size_t pages = 0;
  for (std::size_t at = pdf.find(media); at != std::string::npos; at = pdf.find(media, at + 1)) {
    ++pages;
    std::istringstream box(pdf.substr(at + media.size(), 40));
    double w_pt = 0;
    double h_pt = 0;
    box >> w_pt >> h_pt;
    EXPECT_NEAR(w_pt * 25.4 / 72, window_w + 20, 0.01);
    EXPECT_NEAR(h_pt * 25.4 / 72, window_h + 20, 0.01);
  }
  EXPECT_EQ(pages, plan.Pages.size());
  EXPECT_LE(plan.Pages.size(), static_cast<std::size_t>(plan.Tiling.Columns * plan.Tiling.Rows));
  for (const auto& tile : TilesOfTheCurve(plan, window_w, window_h)) {
    EXPECT_NE(std::find(plan.Pages.begin(), plan.Pages.end(), tile), plan.Pages.end())
        << tile.first << "," << tile.second;
  }
  // The caption on one page: no window but one meets its block.
  const TemplateSheet& s = plan.Sheet;
  int holding = 0;
  for (long long row = 0; row < plan.Tiling.Rows; ++row) {
    for (long long col = 0; col < plan.Tiling.Columns; ++col) {
      const double left = static_cast<double>(col) * (window_w - 10);
      const double top = static_cast<double>(row) * (window_h - 10);
      holding += s.CaptionXMm < left + window_w && s.CaptionXMm + s.CaptionWidthMm > left &&
                 s.CaptionYMm < top + window_h && s.CaptionYMm + s.CaptionHeightMm > top;
    }
  }
  EXPECT_EQ(holding, 1);
}

INSTANTIATE_TEST_SUITE_P(Dishes, DishTemplateFile,
                         ::testing::Combine(::testing::ValuesIn(testing::kBothLanguages),
                                            ::testing::Values(TemplateFigures{10, 4, 24048},
                                                              TemplateFigures{30, 12, 10368},
                                                              TemplateFigures{39, 15, 10368},
                                                              TemplateFigures{90, 36, 10368},
                                                              TemplateFigures{300, 120, 1296},
                                                              TemplateFigures{300, 90, 1296},
                                                              TemplateFigures{60, 12, 5760})),
                         [](const auto& test) {
                           const TemplateFigures& f = std::get<1>(test.param);
                           return testing::LanguageName(std::get<0>(test.param)) +
                                  std::to_string(static_cast<int>(f.DiameterCm)) + "cm" +
                                  std::to_string(static_cast<int>(f.FocalLengthCm)) + "cm";
                         });

TEST(DishTemplatePages, SmallDishOnOnePageLargeOnesTiledWithoutTheirEmptyPages) {
  // 30 cm, f 12 cm: sheet and focus fit one A4 page.
  EXPECT_EQ(Planned({30, 12, 10368}, TemplateKind::kPdf).Pages.size(), 1u);
  // 90 cm: a 45 cm wide sheet needs 3 portrait pages side by side (190 mm windows, 10 mm
  // overlap).
  EXPECT_EQ(Planned({90, 36, 10368}, TemplateKind::kPdf).Pages.size(), 3u);
  // 3 m, f/D 0.4: 6 x 4 landscape tiles, of which those above the curve's left and below its
  // right hold nothing.
  const TemplatePlan large = Planned({300, 120, 1296}, TemplateKind::kPdf);
  EXPECT_EQ(large.Tiling.Columns * large.Tiling.Rows, 24);
  EXPECT_LT(large.Pages.size(), 18u);
  EXPECT_EQ(Planned({300, 120, 1296}, TemplateKind::kSvg).Pages.size(), 1u);
}

TEST(DishTemplateLayout, FocusOnTheSheetOnlyWhenNearTheRim) {
  EXPECT_TRUE(Planned({60, 12, 5760}, TemplateKind::kSvg).Sheet.FocusOnSheet);    // f/D 0.2
  EXPECT_FALSE(Planned({90, 36, 10368}, TemplateKind::kSvg).Sheet.FocusOnSheet);  // 22 cm above
}

class DishTemplateLimits : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, DishTemplateLimits,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(DishTemplateLimits, RefusedBeforeAnyWork) {
  const Bilingual<std::string> longest = {"mehr als 20.0 m auf einer Seite",
                                          "no more than 20.0 m on a side"};
  struct Case {
    TemplateFigures figures;
    TemplateKind kind;
    Bilingual<std::string> refusal;
  } const cases[] = {
      {{10000, 4000, 1296},
       TemplateKind::kSvg,
       {"hätte ein Blatt von 50.0 m × 15.7 m", "would need a sheet of 50.0 m × 15.7 m"}},
      {{2359289, 198817, 1296}, TemplateKind::kPdf, longest},
      {{1e12, 1e3, 1296}, TemplateKind::kPdf, longest},
      {{1e300, 1e-300, 1296}, TemplateKind::kSvg, longest},
      {{2000, 800, 1296},
       TemplateKind::kPdf,
       {"läge auf 38 × 18 A4-Seiten, mehr als 500; als .svg",
        "would lie on 38 × 18 A4 pages, more than 500; as .svg"}},
  };
  for (const Case& c : cases) {
    const auto planned = PlanTemplate(c.figures, c.kind);
    ASSERT_TRUE(std::holds_alternative<std::string>(planned)) << c.figures.DiameterCm;
    EXPECT_THAT(std::get<std::string>(planned), HasSubstr(In(c.refusal)));
  }
  // 20 m fits as one SVG sheet.
  EXPECT_TRUE(
      std::holds_alternative<TemplatePlan>(PlanTemplate({2000, 800, 1296}, TemplateKind::kSvg)));
}

}  // namespace
}  // namespace parayagi
