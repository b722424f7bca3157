#pragma once
// Stretching a framebuffer to the terminal's pixels. Nearest neighbour, so every pixel keeps
// its palette colour exactly.

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/presenter.h"

namespace parayagi {

// `source` stretched to width x height pixels (both at least 1); texts move with the picture.
Framebuffer ScaleFramebuffer(const Framebuffer& source, int width, int height);

// `source` stretched over the pixels of the cell area; unchanged when the area has no size.
Framebuffer ScaleToArea(const Framebuffer& source, const CellArea& area);

}  // namespace parayagi
