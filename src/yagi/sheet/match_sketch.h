#pragma once
// A small drawing of the 50 ohm network at the driven element's middle, not to scale, with its
// dimensions written at its parts.

#include "yagi/sheet/sheet_pen.h"
#include "yagi/design/feed_match.h"

namespace parayagi {

inline constexpr double kMatchSketchHeightMm = 42;

// In the box from (x, y), `width` wide and kMatchSketchHeightMm high.
void DrawMatchSketch(SheetPen& pen, const FeedMatch& match, double x, double y, double width);

}  // namespace parayagi
