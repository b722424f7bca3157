#pragma once
// Texts on a framebuffer in the 8 x 8 font, clipped.

#include <cstdint>
#include <string_view>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

// Code page 437 text, one 8-pixel cell per character, the first cell's top-left corner at
// (x, y). Only the glyphs' own pixels are set; the cells' other pixels keep what they show.
void DrawText(Framebuffer& framebuffer, int x, int y, std::string_view cp437, std::uint8_t colour);

}  // namespace parayagi
