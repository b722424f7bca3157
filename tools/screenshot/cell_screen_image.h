#pragma once
// A text screen as the VGA shows it: 80 x 25 cells of 8 x 16 pixels in the PC palette.

#include "platform/console/cell_screen.h"
#include "platform/graphics/framebuffer.h"

namespace parayagi {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// Each cell's glyph in its foreground colour (attribute bits 0-3) on its background colour
// (bits 4-6). Blinking is a property of time, so a still picture shows blinking cells steady;
// the cursor is left out for the same reason.
Framebuffer RenderCellScreen(const CellScreen& screen);

}  // namespace parayagi
