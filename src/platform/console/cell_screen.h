#pragma once
// The 80 x 25 text screen as the monitor shows it: cells and the visible cursor, nothing else.
// Only the console changes it; displays and tests read it.

#include <array>
#include <cstdint>
#include <string>

namespace parayagi {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenLines = 25;

struct Cell {
  std::uint8_t ch = ' ';     // code page 437
  std::uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
  constexpr bool operator==(const Cell&) const = default;
};

class CellScreen {
 public:
  // Columns 1..80, lines 1..25.
  Cell& At(int column, int line) { return cells_[Row(line)][Column(column)]; }
  const Cell& At(int column, int line) const { return cells_[Row(line)][Column(column)]; }

  // The characters of one line as code page 437 bytes, all 80 of them.
  std::string LineText(int line) const;

  // Where the hardware cursor stands, absolute cell position.
  int cursor_column = 1;
  int cursor_line = 1;

 private:
  // One array per line, so that a column off the line (with the library's index checks, as
  // the fuzzing build has them) stops the program instead of reaching into the next line.
  static std::size_t Row(int line) { return static_cast<std::size_t>(line - 1); }
  static std::size_t Column(int column) { return static_cast<std::size_t>(column - 1); }
  std::array<std::array<Cell, kScreenColumns>, kScreenLines> cells_{};
};

}  // namespace parayagi
