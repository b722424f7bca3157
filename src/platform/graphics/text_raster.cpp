#include "platform/graphics/text_raster.h"

#include "platform/graphics/font8x8.h"
#include "platform/graphics/raster_pixel.h"

namespace parayagi {

void DrawText(Framebuffer& framebuffer, int x, int y, std::string_view cp437, std::uint8_t colour) {
  long long left = x;
  for (const char character : cp437) {
    const Glyph8x8& glyph = kFont8x8[static_cast<std::uint8_t>(character)];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((glyph[row] & (0x80 >> column)) != 0) {
          SetPixel(framebuffer, left + column, static_cast<long long>(y) + row, colour);
        }
      }
    }
    left += 8;
  }
}

}  // namespace parayagi
