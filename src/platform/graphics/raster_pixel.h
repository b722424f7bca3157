#pragma once
// The one way the raster operations write a pixel: clipped to the framebuffer.

#include <cstdint>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

inline void SetPixel(Framebuffer& framebuffer, long long x, long long y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= framebuffer.width || y >= framebuffer.height) return;
  framebuffer
      .pixels[static_cast<std::size_t>(y) * framebuffer.width + static_cast<std::size_t>(x)] =
      colour;
}

}  // namespace parayagi
