#pragma once
// A chart laid out on a page of a given size: the lines, circles and texts to draw, in page
// units (pixels or points, y down), each with the role that gives its colour. Both the files
// and the terminal raster draw from this one layout.

#include <string>
#include <vector>

#include "dialogue/chart_model.h"

namespace parayagi {

enum class Ink { kText, kGrid, kCurve1, kCurve2 };

struct ScenePoint {
  double x, y;
  bool operator==(const ScenePoint&) const = default;
};

struct SceneLine {
  std::vector<ScenePoint> points;  // a polyline
  Ink ink;
  bool thick = false;  // curves; grid and frame lines are thin
  bool dashed = false;
};

struct SceneCircle {
  ScenePoint centre;
  double radius;
  Ink ink;
};

enum class TextAlign { kStart, kMiddle, kEnd };

struct SceneText {
  ScenePoint at;  // the anchor point's x; y is the middle of the text's line
  std::string utf8;
  TextAlign align;
  Ink ink;
  bool operator==(const SceneText&) const = default;
};

struct ChartScene {
  double width = 0, height = 0;
  std::vector<SceneLine> lines;
  std::vector<SceneCircle> circles;
  std::vector<SceneText> texts;
};

// The size of the texts the page will be drawn with: one line's height and the width of a
// digit (layout keeps room for labels by these).
struct TextMetrics {
  double line_height;
  double char_width;
};

ChartScene LayOutChart(const Chart& chart, double width, double height, const TextMetrics& text);

// Axis divisions of 1, 2 or 5 times a power of ten: at most `most` intervals covering
// [low, high], the first and last tick on or beyond the ends.
struct AxisTicks {
  double first, step;
  int intervals;
  int decimals;  // the decimals a tick label needs
  double last() const { return first + step * intervals; }
};
AxisTicks NiceTicks(double low, double high, int most);
// Exactly `intervals` nice intervals from a tick on or below `low` to one on or beyond `high`.
AxisTicks TicksOnIntervals(double low, double high, int intervals);

}  // namespace parayagi
