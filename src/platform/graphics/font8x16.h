#pragma once
// The 8 x 16 glyphs of the VGA text mode, one for each code page 437 byte: sixteen rows from
// the top, the leftmost pixel in the high bit. Only the screenshot tool draws text cells; its
// table is generated at build time from a Debian console font (font/make_font_table.cpp).

#include <array>
#include <cstdint>

namespace parayagi {

using Glyph8x16 = std::array<std::uint8_t, 16>;

extern const std::array<Glyph8x16, 256> kFont8x16;

}  // namespace parayagi
