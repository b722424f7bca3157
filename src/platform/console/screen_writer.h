#pragma once
// Writing on the cell screen: text window, cursor, attribute, writing with wrap and scroll and
// the control characters CR, LF and BS. (The console itself only puts cells back and blanks
// the screen for a drawing.)

#include <cstdint>

#include "platform/console/cell_screen.h"

namespace parayagi {

struct TextWindow {  // absolute cells, inclusive
  int left = 1, top = 1, right = kScreenColumns, bottom = kScreenLines;
};

class ScreenWriter {
 public:
  explicit ScreenWriter(CellScreen& screen) : screen_(screen) {}

  void SetWindow(int x1, int y1, int x2, int y2);
  void ClearWindow();
  void MoveCursor(int x, int y);
  int WhereX() const { return column_ - window_.left + 1; }
  int WhereY() const { return line_ - window_.top + 1; }
  int Column() const { return column_; }  // absolute
  int Line() const { return line_; }      // absolute
  const TextWindow& Window() const { return window_; }

  // One character at the cursor; 13, 10 and 8 move the cursor instead. (Bell is the
  // console's: it changes no cell.)
  void Put(std::uint8_t ch);
  // One character straight to the screen at the cursor, in the cell's own colours, wrapping at
  // the screen's edge and scrolling the whole screen.
  void PutStraight(std::uint8_t ch);

  std::uint8_t attr = 0x07;

 private:
  void LineFeed();
  void ScrollUp(const TextWindow& area, std::uint8_t fill_attr);

  CellScreen& screen_;
  TextWindow window_;
  // The cursor is the screen's own, so whatever ends the program shows it where it stands.
  int& column_ = screen_.cursor_column;  // absolute
  int& line_ = screen_.cursor_line;
};

}  // namespace parayagi
