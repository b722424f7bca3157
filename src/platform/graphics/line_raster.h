#pragma once
// Straight lines on a framebuffer, clipped.

#include <cstdint>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

// Bresenham's line with both end points. A thick line (thickness 3) is three pixels wide
// across its major axis: a mostly horizontal line gets the pixels above and below, a mostly
// vertical one those left and right.
void DrawLine(Framebuffer& framebuffer, int x1, int y1, int x2, int y2, std::uint8_t colour,
              int thickness);

}  // namespace parayagi
