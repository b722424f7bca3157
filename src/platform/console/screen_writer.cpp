#include "platform/console/screen_writer.h"

namespace parayagi {

void ScreenWriter::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || x1 > x2 || x2 > kScreenColumns || y1 < 1 || y1 > y2 || y2 > kScreenLines) return;
  window_ = {x1, y1, x2, y2};
  column_ = x1;
  line_ = y1;
}

void ScreenWriter::ClearWindow() {
  for (int line = window_.top; line <= window_.bottom; ++line) {
    for (int column = window_.left; column <= window_.right; ++column) {
      screen_.At(column, line) = {' ', attr};
    }
  }
  column_ = window_.left;
  line_ = window_.top;
}

void ScreenWriter::MoveCursor(int x, int y) {
  const int column = window_.left + x - 1;
  const int line = window_.top + y - 1;
  if (x < 1 || y < 1 || column > window_.right || line > window_.bottom) return;
  column_ = column;
  line_ = line;
}

void ScreenWriter::ScrollUp(const TextWindow& area, std::uint8_t fill_attr) {
  for (int line = area.top; line < area.bottom; ++line) {
    for (int column = area.left; column <= area.right; ++column) {
      screen_.At(column, line) = screen_.At(column, line + 1);
    }
  }
  for (int column = area.left; column <= area.right; ++column) {
    screen_.At(column, area.bottom) = {' ', fill_attr};
  }
}

void ScreenWriter::LineFeed() {
  if (line_ < window_.bottom) {
    ++line_;
  } else {
    ScrollUp(window_, attr);
  }
}

void ScreenWriter::Put(std::uint8_t ch) {
  switch (ch) {
    case 13:
      column_ = window_.left;
      return;
    case 10:
      LineFeed();
      return;
    case 8:
      if (column_ > window_.left) --column_;
      return;
    default:
      break;
  }
  screen_.At(column_, line_) = {ch, attr};
  if (column_ < window_.right) {
    ++column_;
  } else {
    column_ = window_.left;
    LineFeed();
  }
}

void ScreenWriter::PutStraight(std::uint8_t ch) {
  switch (ch) {
    case 13:
      column_ = 1;
      return;
    case 10:
      break;
    default:
      screen_.At(column_, line_).ch = ch;
      if (++column_ <= kScreenColumns) return;
      column_ = 1;
      break;
  }
  if (line_ < kScreenLines) {
    ++line_;
  } else {
    ScrollUp({1, 1, kScreenColumns, kScreenLines}, screen_.At(1, kScreenLines).attr);
  }
}

}  // namespace parayagi
