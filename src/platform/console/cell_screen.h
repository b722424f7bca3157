#pragma once
// The 80 x 25 text screen as the monitor shows it: cells and the visible cursor, nothing else.
// Only the screen writer changes it; displays and tests read it.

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
  Cell& At(int column, int line) { return cells_[Index(column, line)]; }
  const Cell& At(int column, int line) const { return cells_[Index(column, line)]; }

  // The characters of one line as code page 437 bytes, all 80 of them.
  std::string LineText(int line) const;

  // Where the hardware cursor stands, absolute cell position.
  int cursor_column = 1;
  int cursor_line = 1;

 private:
  static int Index(int column, int line) { return (line - 1) * kScreenColumns + (column - 1); }
  std::array<Cell, kScreenColumns * kScreenLines> cells_{};
};

}  // namespace parayagi
