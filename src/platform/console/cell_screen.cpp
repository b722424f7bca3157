/*
 * Copies one line's characters without their colours, from columns counted from 1 to string
 * positions from 0.
 */
#include "platform/console/cell_screen.h"

namespace parayagi {

std::string CellScreen::LineText(int line) const {
  std::string text(kScreenColumns, ' ');
  for (int column = 1; column <= kScreenColumns; ++column) {
    text[column - 1] = static_cast<char>(At(column, line).ch);
  }
  return text;
}

}  // namespace parayagi
