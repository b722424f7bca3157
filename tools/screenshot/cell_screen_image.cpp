#include "screenshot/cell_screen_image.h"

#include "platform/graphics/font8x16.h"

namespace parayagi {

Framebuffer RenderCellScreen(const CellScreen& screen) {
  Framebuffer image;
  image.width = kScreenColumns * kCellWidth;
  image.height = kScreenLines * kCellHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int line = 1; line <= kScreenLines; ++line) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, line);
      const auto foreground = static_cast<std::uint8_t>(cell.attr & 0x0F);
      const auto background = static_cast<std::uint8_t>(cell.attr >> 4 & 0x07);
      const Glyph8x16& glyph = kFont8x16[cell.ch];
      for (int row = 0; row < kCellHeight; ++row) {
        const int y = (line - 1) * kCellHeight + row;
        for (int bit = 0; bit < kCellWidth; ++bit) {
          const int x = (column - 1) * kCellWidth + bit;
          const bool set = (glyph[row] & (0x80 >> bit)) != 0;
          image.pixels[static_cast<std::size_t>(y) * image.width + x] =
              set ? foreground : background;
        }
      }
    }
  }
  return image;
}

}  // namespace parayagi
