#pragma once
// Stretching a framebuffer to the terminal's pixels. Nearest neighbour, so every pixel keeps
// its palette colour exactly.

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/presenter.h"

namespace parayagi {

// The pixels of `source` stretched to width x height (both at least 1). Its texts are left
// behind: a stretched picture is shown as pixels only.
Framebuffer ScaleFramebuffer(const Framebuffer& source, int width, int height);

// `source` stretched over the pixels of the cell area; unchanged when the area has no size.
Framebuffer ScaleToArea(const Framebuffer& source, const CellArea& area);

}  // namespace parayagi
