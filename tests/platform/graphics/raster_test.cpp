#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/console/cp437.h"
#include "platform/graphics/arc_raster.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/line_raster.h"
#include "platform/graphics/text_raster.h"

namespace parayagi {
namespace {

using Points = std::set<std::pair<int, int>>;

Framebuffer Blank(int width, int height) {
  Framebuffer framebuffer;
  framebuffer.width = width;
  framebuffer.height = height;
  framebuffer.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  return framebuffer;
}

Points SetPoints(const Framebuffer& framebuffer) {
  Points points;
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) {
      if (framebuffer.At(x, y) != 0) points.insert({x, y});
    }
  }
  return points;
}

TEST(LineRaster, DrawsBothEndPointsInEveryDirection) {
  const std::pair<int, int> ends[][2] = {
      {{2, 3}, {17, 9}}, {{17, 9}, {2, 3}},   {{5, 1}, {8, 18}},   {{8, 18}, {5, 1}},
      {{4, 4}, {4, 4}},  {{0, 10}, {19, 10}}, {{10, 0}, {10, 19}}, {{0, 0}, {19, 19}},
  };
  for (const auto& [from, to] : ends) {
    Framebuffer framebuffer = Blank(20, 20);
    DrawLine(framebuffer, from.first, from.second, to.first, to.second, 15, 1);
    const Points points = SetPoints(framebuffer);
    EXPECT_TRUE(points.contains(from)) << from.first << "," << from.second;
    EXPECT_TRUE(points.contains(to)) << to.first << "," << to.second;
    // One pixel per step along the major axis, and nothing else.
    const int steps = std::max(std::abs(to.first - from.first), std::abs(to.second - from.second));
    EXPECT_EQ(points.size(), static_cast<std::size_t>(steps + 1));
  }
}

TEST(LineRaster, IsTheSameLineInBothDirections) {
  Framebuffer forward = Blank(30, 30);
  Framebuffer backward = Blank(30, 30);
  DrawLine(forward, 1, 2, 28, 13, 15, 1);
  DrawLine(backward, 28, 13, 1, 2, 15, 1);
  // Bresenham may break ties differently, but never by more than one pixel per column.
  for (int x = 1; x <= 28; ++x) {
    int forward_row = -1, backward_row = -1;
    for (int y = 0; y < 30; ++y) {
      if (forward.At(x, y)) forward_row = y;
      if (backward.At(x, y)) backward_row = y;
    }
    EXPECT_LE(std::abs(forward_row - backward_row), 1) << x;
  }
}

TEST(LineRaster, ThickLinesAreThreePixelsAcrossTheMajorAxis) {
  Framebuffer horizontal = Blank(20, 20);
  DrawLine(horizontal, 3, 10, 15, 12, 15, 3);
  for (int x = 3; x <= 15; ++x) {
    int count = 0;
    for (int y = 0; y < 20; ++y) count += horizontal.At(x, y) != 0;
    EXPECT_EQ(count, 3) << "column " << x;
  }
  EXPECT_EQ(horizontal.At(3, 9), 15);
  EXPECT_EQ(horizontal.At(3, 11), 15);
  EXPECT_EQ(horizontal.At(2, 10), 0);  // not lengthened

  Framebuffer vertical = Blank(20, 20);
  DrawLine(vertical, 10, 2, 10, 17, 15, 3);
  EXPECT_EQ(SetPoints(vertical).size(), 16u * 3);
  EXPECT_EQ(vertical.At(9, 2), 15);
  EXPECT_EQ(vertical.At(11, 17), 15);
  EXPECT_EQ(vertical.At(10, 1), 0);
}

TEST(LineRaster, ClipsToTheFramebufferAndKeepsTheVisiblePart) {
  // The pixel vector is exactly as large as the picture, so a stray write is a heap overflow
  // the address sanitizer reports.
  Framebuffer framebuffer = Blank(16, 8);
  DrawLine(framebuffer, -30000, -5, 30000, 12, 15, 3);
  DrawLine(framebuffer, 0, 0, 15, 0, 15, 3);  // along the edge: its outer third is cut off
  DrawLine(framebuffer, 20, -3, -4, 40, 15, 3);
  EXPECT_EQ(framebuffer.pixels.size(), 16u * 8);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(framebuffer.At(x, 0), 15);
    EXPECT_EQ(framebuffer.At(x, 1), 15);
  }
}

Points ArcPoints(int start, int end, int rx, int ry) {
  Framebuffer framebuffer = Blank(400, 200);
  DrawEllipseArc(framebuffer, 200, 100, start, end, rx, ry, 14);
  return SetPoints(framebuffer);
}

TEST(ArcRaster, ArcRunsFromItsStartAngleToItsEndAngleCounterClockwise) {
  // The left part of an ellipse from 110 to 250 degrees, as the dish is drawn.
  const Points points = ArcPoints(110, 250, 123, 91);
  int top = 1000, bottom = -1, left = 1000;
  for (const auto& [x, y] : points) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    left = std::min(left, x);
  }
  // Its ends at 100 - 91 sin 110 = 14.49 and 185.51; its vertex 123 left of the centre.
  EXPECT_EQ(top, 14);
  EXPECT_EQ(bottom, 186);
  EXPECT_EQ(left, 77);
  EXPECT_TRUE(points.contains({77, 100}));
  // The end points lie where the angles say: 200 + 123 cos 110 = 157.93.
  EXPECT_TRUE(points.contains({158, 14}));
  EXPECT_TRUE(points.contains({158, 186}));
  for (const auto& [x, y] : points) EXPECT_LE(x, 158);  // nothing of the right-hand part
}

TEST(ArcRaster, ASpanOf360IsTheWholeEllipseAndAnglesWrapAround) {
  const Points whole = ArcPoints(0, 360, 50, 30);
  EXPECT_TRUE(whole.contains({250, 100}));
  EXPECT_TRUE(whole.contains({150, 100}));
  EXPECT_TRUE(whole.contains({200, 70}));
  EXPECT_TRUE(whole.contains({200, 130}));
  // Symmetric about both axes.
  for (const auto& [x, y] : whole) EXPECT_TRUE(whole.contains({400 - x, 200 - y}));

  // 270 to 90 passes through 0: the right half, top and bottom included.
  const Points right = ArcPoints(270, 90, 50, 30);
  EXPECT_TRUE(right.contains({250, 100}));
  EXPECT_TRUE(right.contains({200, 70}));
  EXPECT_TRUE(right.contains({200, 130}));
  EXPECT_FALSE(right.contains({150, 100}));
  for (const auto& [x, y] : right) EXPECT_GE(x, 200);
}

TEST(ArcRaster, NeighbouringPixelsTouch) {
  const Points points = ArcPoints(0, 360, 123, 91);
  for (const auto& [x, y] : points) {
    int neighbours = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy)
        neighbours += (dx || dy) && points.contains({x + dx, y + dy});
    }
    EXPECT_GE(neighbours, 2) << x << "," << y;
  }
}

TEST(ArcRaster, DegenerateEllipsesAreLinesAndHugeOnesAreClipped) {
  EXPECT_EQ(ArcPoints(0, 360, 0, 5).size(), 11u);
  EXPECT_EQ(ArcPoints(0, 360, 5, 0).size(), 11u);
  EXPECT_EQ(ArcPoints(0, 360, 0, 0), (Points{{200, 100}}));

  Framebuffer framebuffer = Blank(40, 30);
  DrawEllipseArc(framebuffer, 20, 15, 0, 360, 32767, 32767, 15);
  DrawEllipseArc(framebuffer, 20, 15, 0, 360, 30, 15, 15);
  DrawEllipseArc(framebuffer, -32000, 15, 0, 360, 32010, 10, 15);
  EXPECT_EQ(framebuffer.pixels.size(), 40u * 30);
  const Points points = SetPoints(framebuffer);
  EXPECT_TRUE(points.contains({10, 15}));
  EXPECT_TRUE(points.contains({20, 0}));
}

TEST(TextRaster, SetsOnlyTheGlyphPixelsInEightPixelCells) {
  Framebuffer framebuffer = Blank(40, 16);
  framebuffer.pixels.assign(framebuffer.pixels.size(), 1);  // a blue background stays
  DrawText(framebuffer, 3, 2, Cp437("Hä"), 14);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const bool h = (kFont8x8['H'][row] & (0x80 >> column)) != 0;
      const bool a = (kFont8x8[0x84][row] & (0x80 >> column)) != 0;
      EXPECT_EQ(framebuffer.At(3 + column, 2 + row), h ? 14 : 1);
      EXPECT_EQ(framebuffer.At(11 + column, 2 + row), a ? 14 : 1);
    }
  }
  EXPECT_EQ(framebuffer.At(3, 10), 1);
}

TEST(TextRaster, GlyphsOfTheDrawingsAreDistinctAndPresent) {
  const std::string used = Cp437("aäuüsß?AZ\"*-");
  for (std::size_t i = 0; i < used.size(); ++i) {
    const Glyph8x8& glyph = kFont8x8[static_cast<std::uint8_t>(used[i])];
    EXPECT_NE(glyph, Glyph8x8{}) << i;
    for (std::size_t k = i + 1; k < used.size(); ++k) {
      EXPECT_NE(glyph, kFont8x8[static_cast<std::uint8_t>(used[k])]) << i << " " << k;
    }
  }
  EXPECT_EQ(kFont8x8[' '], Glyph8x8{});
  EXPECT_EQ(kFont8x8[0], Glyph8x8{});
  // Characters the font lacks show as '?'.
  EXPECT_EQ(kFont8x8[0x10], kFont8x8['?']);
}

TEST(TextRaster, ClipsTextsAtEveryEdge) {
  Framebuffer framebuffer = Blank(20, 10);
  DrawText(framebuffer, -5, -4, "WWWWWW", 15);
  DrawText(framebuffer, 15, 6, "MMMM", 15);
  EXPECT_EQ(framebuffer.pixels.size(), 20u * 10);
  EXPECT_FALSE(SetPoints(framebuffer).empty());
}

}  // namespace
}  // namespace parayagi
