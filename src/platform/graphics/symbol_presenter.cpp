#include "platform/graphics/symbol_presenter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/console/cp437.h"
#include "platform/pc_palette.h"

namespace parayagi {
namespace {

// The bit of the braille dot in column dx (0, 1) and row dy (0..3) of a cell.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kDotBits = {{
    {0x01, 0x02, 0x04, 0x40},
    {0x08, 0x10, 0x20, 0x80},
}};

// Up to this many blanks between two written cells are written as spaces: the cursor
// position that skips them would be longer.
constexpr int kBlanksBeforeAMove = 4;

struct Cell {
  char32_t character = U' ';
  std::uint8_t colour = 0;  // foreground; the background is the picture's
};

std::string Sgr(std::uint8_t foreground, std::uint8_t background, bool monochrome) {
  if (monochrome) return "\x1b[0m";
  const int fore = (foreground >= 8 ? 90 : 30) + kAnsiOfPc[foreground & 7];
  const int back = (background >= 8 ? 100 : 40) + kAnsiOfPc[background & 7];
  return "\x1b[0;" + std::to_string(fore) + ";" + std::to_string(back) + "m";
}

// Start of the span of `size` pixels that falls to part `index` of `parts`.
int SpanStart(int index, int parts, int size) {
  return static_cast<int>(1LL * index * size / parts);
}

class Picture {
 public:
  Picture(const Framebuffer& framebuffer, const CellArea& area)
      : framebuffer_(framebuffer),
        columns_(area.columns),
        lines_(area.lines),
        monochrome_(area.monochrome),
        covered_(framebuffer.pixels.size(), false),
        cells_(static_cast<std::size_t>(area.columns) * area.lines) {
    MaskTexts();
    for (int line = 0; line < lines_; ++line) {
      for (int column = 0; column < columns_; ++column) {
        cells_[Index(column, line)] = Dots(column, line);
      }
    }
    WriteTexts();
  }

  // With `erase_fills` the screen is erased in the picture's background first, and only the
  // cells with dots or text are written; else every cell is, line by line from the cursor.
  std::string Bytes(bool erase_fills) const {
    std::string out;
    int current = -1;
    if (erase_fills) {
      // Line by line (ECH), not the whole window: a larger window keeps its own colours
      // around the picture.
      current = 7;
      out += Sgr(static_cast<std::uint8_t>(current), framebuffer_.background, monochrome_);
      for (int line = 0; line < lines_; ++line) {
        out += "\x1b[" + std::to_string(line + 1) + ";1H\x1b[" + std::to_string(columns_) + "X";
      }
    }
    for (int line = 0; line < lines_; ++line) {
      int cursor = -1;  // the cursor's column on this line, -1 while elsewhere
      if (!erase_fills) {
        // Line by line down from the cursor, so the picture shows wherever the cursor stands.
        if (line > 0) out += "\r\n";
        cursor = 0;
      }
      for (int column = 0; column < columns_; ++column) {
        const Cell& cell = cells_[Index(column, line)];
        if (erase_fills && cell.character == U' ') continue;
        if (cursor >= 0 && column > cursor && column - cursor <= kBlanksBeforeAMove) {
          out.append(static_cast<std::size_t>(column - cursor), ' ');  // shorter than a move
        } else if (cursor >= 0 && column > cursor) {
          out += "\x1b[" + std::to_string(column - cursor) + "C";
        } else if (cursor != column) {
          out += "\x1b[" + std::to_string(line + 1) + ";" + std::to_string(column + 1) + "H";
        }
        // A blank shows only the background, whatever the foreground.
        if (current < 0 || (cell.character != U' ' && cell.colour != current)) {
          out += Sgr(cell.colour, framebuffer_.background, monochrome_);
          current = cell.colour;
        }
        AppendUtf8(out, cell.character);
        cursor = column + 1;
      }
    }
    out += "\x1b[0m";
    return out;
  }

 private:
  std::size_t Index(int column, int line) const {
    return static_cast<std::size_t>(line) * columns_ + column;
  }

  // The texts become characters, so their pixels are left out of the dots: a text's glyphs
  // in dots would only smear the cells around it.
  void MaskTexts() {
    for (const Framebuffer::Text& text : framebuffer_.texts) {
      const int width = 8 * static_cast<int>(text.cp437.size());
      for (int y = std::max(0, text.y); y < std::min(framebuffer_.height, text.y + 8); ++y) {
        for (int x = std::max(0, text.x); x < std::min(framebuffer_.width, text.x + width); ++x) {
          covered_[static_cast<std::size_t>(y) * framebuffer_.width + x] = true;
        }
      }
    }
  }

  bool Drawn(int x, int y) const {
    return !covered_[static_cast<std::size_t>(y) * framebuffer_.width + x] &&
           framebuffer_.ShownColour(x, y) != framebuffer_.background;
  }

  // A dot is set when any pixel of its part of the picture is drawn, so thin lines stay;
  // the cell takes the colour most of its drawn pixels have.
  Cell Dots(int column, int line) const {
    std::array<int, 16> counts{};
    std::uint8_t bits = 0;
    for (int dx = 0; dx < 2; ++dx) {
      const int x0 = SpanStart(2 * column + dx, 2 * columns_, framebuffer_.width);
      const int x1 = SpanStart(2 * column + dx + 1, 2 * columns_, framebuffer_.width);
      for (int dy = 0; dy < 4; ++dy) {
        const int y0 = SpanStart(4 * line + dy, 4 * lines_, framebuffer_.height);
        const int y1 = SpanStart(4 * line + dy + 1, 4 * lines_, framebuffer_.height);
        for (int y = y0; y < y1; ++y) {
          for (int x = x0; x < x1; ++x) {
            if (!Drawn(x, y)) continue;
            bits |= kDotBits[dx][dy];
            ++counts[framebuffer_.ShownColour(x, y)];
          }
        }
      }
    }
    Cell cell;
    if (bits == 0) return cell;
    cell.character = U'\u2800' + bits;
    for (std::size_t colour = 0; colour < counts.size(); ++colour) {
      if (counts[colour] > counts[cell.colour]) cell.colour = static_cast<std::uint8_t>(colour);
    }
    return cell;
  }

  // Each text on the cell of its top-left corner, its blanks leaving the picture as it is.
  // The line is the one holding the middle of the text's top pixel row: where the cells are
  // not a whole number of pixels high (720 x 348: 13.92), a top row rounded to just above a
  // cell's edge would otherwise put two texts of neighbouring rows on one line.
  void WriteTexts() {
    for (const Framebuffer::Text& text : framebuffer_.texts) {
      if (text.x < 0 || text.y < 0) continue;
      const int line = static_cast<int>((2LL * text.y + 1) * lines_ / (2LL * framebuffer_.height));
      int column = static_cast<int>(1LL * text.x * columns_ / framebuffer_.width);
      if (line >= lines_) continue;
      const std::uint8_t colour = framebuffer_.ShownColourOf(text.colour);
      for (const char byte : text.cp437) {
        if (column >= columns_) break;
        const auto code = static_cast<std::uint8_t>(byte);
        if (code != 0 && code != ' ') cells_[Index(column, line)] = {Cp437ToUnicode(code), colour};
        ++column;
      }
    }
  }

  const Framebuffer& framebuffer_;
  int columns_;
  int lines_;
  bool monochrome_;
  std::vector<bool> covered_;
  std::vector<Cell> cells_;
};

}  // namespace

std::string SymbolPresenter::Show(const Framebuffer& framebuffer, const CellArea& area) {
  if (framebuffer.width <= 0 || framebuffer.height <= 0) return {};
  return Picture(framebuffer, area).Bytes(area.erase_fills_background);
}

// The picture is made of characters; clearing the screen removes it.
std::string SymbolPresenter::Remove() { return {}; }

}  // namespace parayagi
