#pragma once
// Code page 437, the PC character set, and its Unicode equivalents: the screen shows every
// byte as its glyph (codes 1 to 31 and 127 included), and the program's own texts are written
// in UTF-8 in the source and turned into code page 437 bytes once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parayagi {

// The Unicode character the PC shows for a code page 437 byte (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);

// Whether the byte shows as an empty cell: 0, the blank and 255.
constexpr bool ShowsBlank(std::uint8_t byte) { return byte == 0 || byte == ' ' || byte == 0xFF; }

// The code page 437 byte of a Unicode character, if it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// UTF-8 text to code page 437 bytes; characters without a byte become '?'.
std::string Cp437(std::string_view utf8);

// Code page 437 bytes to UTF-8.
std::string Cp437ToUtf8(std::string_view cp437);

// Appends the UTF-8 encoding of `ch`.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace parayagi
