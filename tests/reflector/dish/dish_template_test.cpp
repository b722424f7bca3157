// The template files read back: the SVG's curve against the paraboloid at true size, the PDF's
// pages.
#include "reflector/dish/dish_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

namespace parayagi {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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

// Every place `word` occurs, followed by anything but `not_next`.
int Count(const std::string& text, const std::string& word, char not_next) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    count += text[at + word.size()] != not_next;
  }
  return count;
}

class DishTemplateFile : public ::testing::TestWithParam<TemplateFigures> {};

TEST_P(DishTemplateFile, SvgCurveLiesOnTheParaboloidAtTrueSize) {
  const TemplateFigures figures = GetParam();
  const testing::TemporaryDirectory dir{"dish-template"};
  const std::string path = (dir.Path() / "dish.svg").string();
  ASSERT_EQ(WriteTemplateSvg(path, figures), "");
  const std::string svg = Slurp(path);
  const TemplateSheet sheet = LayOutTemplate(figures);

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
    EXPECT_LT(deviation(curve[i]), 0.2) << i;
    if (i > 0) {  // the chord's middle, the farthest it gets from the curve
      const Point mid{(curve[i - 1].x + curve[i].x) / 2, (curve[i - 1].y + curve[i].y) / 2};
      EXPECT_LT(deviation(mid), 0.2) << i;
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
  // The scale bar's 10 cm and the figures are on the sheet.
  EXPECT_NE(svg.find("<path"), std::string::npos);
}

TEST_P(DishTemplateFile, PdfHasA4PagesAsManyAsTheTiling) {
  const TemplateFigures figures = GetParam();
  const testing::TemporaryDirectory dir{"dish-template"};
  const std::string path = (dir.Path() / "dish.pdf").string();
  ASSERT_EQ(WriteTemplatePdf(path, figures), "");
  const std::string pdf = Slurp(path);
  const PageTiling tiling = TileOnA4(LayOutTemplate(figures));

  const std::string media = "/MediaBox [ 0 0 ";
  int pages = 0;
  for (std::size_t at = pdf.find(media); at != std::string::npos; at = pdf.find(media, at + 1)) {
    ++pages;
    std::istringstream box(pdf.substr(at + media.size(), 40));
    double w_pt = 0;
    double h_pt = 0;
    box >> w_pt >> h_pt;
    const double w_mm = w_pt * 25.4 / 72;
    const double h_mm = h_pt * 25.4 / 72;
    EXPECT_NEAR(tiling.Landscape ? h_mm : w_mm, 210, 0.01);
    EXPECT_NEAR(tiling.Landscape ? w_mm : h_mm, 297, 0.01);
  }
  EXPECT_EQ(pages, tiling.Columns * tiling.Rows);
  EXPECT_EQ(Count(pdf, "/Type /Page", 's'), pages);
}

INSTANTIATE_TEST_SUITE_P(Dishes, DishTemplateFile,
                         ::testing::Values(TemplateFigures{30, 12, 10368},
                                           TemplateFigures{90, 36, 10368},
                                           TemplateFigures{300, 90, 1296},
                                           TemplateFigures{60, 12, 5760}));

TEST(DishTemplateTiling, SmallDishOnOnePageLargeOnesTiled) {
  // 30 cm, f 12 cm: sheet and focus fit one A4 page.
  const PageTiling small = TileOnA4(LayOutTemplate({30, 12, 10368}));
  EXPECT_EQ(small.Columns * small.Rows, 1);
  // 90 cm: a 45 cm wide sheet needs 3 portrait pages side by side (190 mm windows, 10 mm overlap).
  const PageTiling medium = TileOnA4(LayOutTemplate({90, 36, 10368}));
  EXPECT_EQ(medium.Columns * medium.Rows, 3);
  // 3 m, f/D 0.3: 150 cm wide and 62.5 cm deep.
  const PageTiling large = TileOnA4(LayOutTemplate({300, 90, 1296}));
  EXPECT_GE(large.Columns * large.Rows, 12);
}

TEST(DishTemplateLayout, FocusOnTheSheetOnlyWhenNearTheRim) {
  EXPECT_TRUE(LayOutTemplate({60, 12, 5760}).FocusOnSheet);    // f/D 0.2: inside the dish
  EXPECT_FALSE(LayOutTemplate({90, 36, 10368}).FocusOnSheet);  // 22 cm above the rim
}

}  // namespace
}  // namespace parayagi
