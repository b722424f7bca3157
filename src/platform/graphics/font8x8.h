#pragma once
// The 8 x 8 glyphs of the graphics texts, one for each code page 437 byte: eight rows from the
// top, the leftmost pixel in the high bit. The table is generated at build time from a Debian
// console font (font/make_font_table.cpp).

#include <array>
#include <cstdint>

namespace parayagi {

using Glyph8x8 = std::array<std::uint8_t, 8>;

extern const std::array<Glyph8x8, 256> kFont8x8;

}  // namespace parayagi
