#pragma once
// For the image presenters' tests: pictures whose every pixel counts, and the PNG inside a
// base64 payload.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/png_image.h"

namespace parayagi::testing {

// Pseudo-random colours: compresses badly, so the payload is long, and shows any shifted pixel.
inline Framebuffer Noise(int width, int height) {
  Framebuffer framebuffer;
  framebuffer.width = width;
  framebuffer.height = height;
  framebuffer.background = 1;
  std::uint32_t state = 12345;
  for (int i = 0; i < width * height; ++i) {
    state = state * 1103515245u + 12345u;
    framebuffer.pixels.push_back(static_cast<std::uint8_t>(state >> 16 & 15));
  }
  return framebuffer;
}

inline std::vector<std::uint8_t> FromBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  unsigned group = 0;
  int bits = 0;
  for (const char ch : text) {
    int value;
    if (ch >= 'A' && ch <= 'Z')
      value = ch - 'A';
    else if (ch >= 'a' && ch <= 'z')
      value = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9')
      value = ch - '0' + 52;
    else if (ch == '+')
      value = 62;
    else if (ch == '/')
      value = 63;
    else
      break;  // padding
    group = group << 6 | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(group >> bits & 0xFF));
    }
  }
  return bytes;
}

inline std::optional<Framebuffer> PngOfBase64(std::string_view text) {
  return DecodePng(FromBase64(text));
}

}  // namespace parayagi::testing
