#pragma once
// Elliptical arcs on a framebuffer, clipped.

#include <cstdint>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

// The part of the axis-parallel ellipse about (x, y) with the radii given that runs
// counter-clockwise from `start` to `end` degrees, 0 at 3 o'clock and 90 straight up. An angle
// names the point (x + x_radius cos a, y - y_radius sin a); a span of 360 or more is the whole
// ellipse. Drawn by the midpoint algorithm, one pixel wide.
void DrawEllipseArc(Framebuffer& framebuffer, int x, int y, int start, int end, int x_radius,
                    int y_radius, std::uint8_t colour);

}  // namespace parayagi
