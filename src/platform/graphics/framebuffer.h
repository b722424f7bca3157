#pragma once
// The graphics display's memory: one palette colour number per pixel. Presenters, the PNG
// export and the tests read it; only the raster operations write it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc_palette.h"

namespace parayagi {

struct Framebuffer {
  int width = 0;
  int height = 0;
  // Two-colour modes show every non-zero pixel in the foreground colour, white.
  bool two_colour = false;
  // The colour shown for pixel value 0 (the background colour, SetBkColor).
  std::uint8_t background = 0;
  std::vector<std::uint8_t> pixels;  // row-major, width * height colour numbers 0..15

  // The texts drawn with OutTextXY, as well as their pixels: a presenter that cannot show
  // pixels finely writes them as characters instead.
  struct Text {
    int x, y;  // device pixel of the top-left corner
    std::string cp437;
    std::uint8_t colour;
    bool operator==(const Text&) const = default;
  };
  std::vector<Text> texts;

  bool operator==(const Framebuffer&) const = default;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // The palette colour number the monitor shows at (x, y).
  std::uint8_t ShownColour(int x, int y) const {
    const std::uint8_t value = At(x, y);
    if (value == 0) return background;
    return two_colour ? std::uint8_t{15} : value;
  }
  Rgb ShownRgb(int x, int y) const { return kPcPalette[ShownColour(x, y)]; }
};

}  // namespace parayagi
