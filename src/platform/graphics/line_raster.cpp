#include "platform/graphics/line_raster.h"

#include <cstdlib>

#include "platform/graphics/raster_pixel.h"

namespace parayagi {

void DrawLine(Framebuffer& framebuffer, int x1, int y1, int x2, int y2, std::uint8_t colour,
              int thickness) {
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  const bool x_major = dx >= dy;
  const bool thick = thickness == 3;

  long long x = x1;
  long long y = y1;
  long long error = dx - dy;
  for (;;) {
    SetPixel(framebuffer, x, y, colour);
    if (thick && x_major) {
      SetPixel(framebuffer, x, y - 1, colour);
      SetPixel(framebuffer, x, y + 1, colour);
    } else if (thick) {
      SetPixel(framebuffer, x - 1, y, colour);
      SetPixel(framebuffer, x + 1, y, colour);
    }
    if (x == x2 && y == y2) return;
    const long long twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += step_x;
    }
    if (twice < dx) {
      error += dx;
      y += step_y;
    }
  }
}

}  // namespace parayagi
