#include "platform/terminal/renderer.h"

#include "platform/console/cp437.h"
#include "platform/pc_palette.h"

namespace parayagi {
namespace {

std::string TrueColour(int layer, int pc) {
  const Rgb& rgb = kPcPalette[pc];
  return "\x1b[" + std::to_string(layer) + ";2;" + std::to_string(rgb.r) + ";" +
         std::to_string(rgb.g) + ";" + std::to_string(rgb.b) + "m";
}

}  // namespace

Renderer::Renderer(const TerminalCaps& caps) : caps_(caps) {
  const bool colour = caps.colors >= 8;
  const bool truecolor = colour && caps.truecolor;
  for (int attr = 0; attr < 256; ++attr) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    Pen& pen = pens_[attr];
    pen.blink = (attr & 0x80) != 0 && !caps.blink.empty();
    if (truecolor) {
      pen.fg = static_cast<std::int16_t>(fg);
      pen.bg = static_cast<std::int16_t>(bg);
    } else if (caps.colors >= 16) {
      pen.fg = static_cast<std::int16_t>(kAnsiOfPc[fg & 7] + (fg & 8));
      pen.bg = static_cast<std::int16_t>(kAnsiOfPc[bg]);
    } else if (colour) {
      pen.fg = static_cast<std::int16_t>(kAnsiOfPc[fg & 7]);
      pen.bg = static_cast<std::int16_t>(kAnsiOfPc[bg]);
      pen.bold = (fg & 8) != 0 && !caps.bold.empty();
    } else {
      // Without colours: bright shows bold, any background shows reversed.
      pen.bold = (fg & 8) != 0 && !caps.bold.empty();
      pen.reverse = bg != 0 && !caps.rev.empty();
    }
  }
  if (colour) {
    for (int i = 0; i < 16; ++i) {
      fg_seq_[i] = truecolor ? TrueColour(38, i) : caps.Foreground(i);
      if (i < 8) bg_seq_[i] = truecolor ? TrueColour(48, i) : caps.Background(i);
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    AppendUtf8(glyphs_[byte], ch);
    // Symbols outside Latin, Greek and the box drawing block may be drawn wide by some
    // terminals: after one the cursor position is set afresh.
    narrow_[byte] = ch < 0x2000 || (ch >= 0x2500 && ch < 0x25A0);
  }
}

bool Renderer::SameLook(const Look& a, const Look& b) {
  if (a.ch == ' ' && b.ch == ' ') return a.pen.bg == b.pen.bg && a.pen.reverse == b.pen.reverse;
  return a.ch == b.ch && a.pen == b.pen;
}

Renderer::Look Renderer::LookOf(const Cell& cell) const {
  return {ShowsBlank(cell.ch) ? std::uint8_t{' '} : cell.ch, pens_[cell.attr]};
}

std::string Renderer::ResetAttributes() {
  pen_ = Pen{};
  pen_known_ = true;
  return caps_.sgr0;
}

void Renderer::UsePen(const Pen& pen, std::string& out) {
  if (pen_known_ && pen_ == pen) return;
  const bool reset = !pen_known_ || (pen_.bold && !pen.bold) || (pen_.blink && !pen.blink) ||
                     (pen_.reverse && !pen.reverse) || (pen.fg < 0 && pen_.fg >= 0) ||
                     (pen.bg < 0 && pen_.bg >= 0);
  if (reset) {
    out += caps_.sgr0;
    pen_ = Pen{};
  }
  if (pen.bold && !pen_.bold) out += caps_.bold;
  if (pen.blink && !pen_.blink) out += caps_.blink;
  if (pen.reverse && !pen_.reverse) out += caps_.rev;
  if (pen.fg != pen_.fg) out += fg_seq_[pen.fg];
  if (pen.bg != pen_.bg) out += bg_seq_[pen.bg];
  pen_ = pen;
  pen_known_ = true;
}

void Renderer::MoveTo(int column, int line, std::string& out) {
  if (column == cursor_column_ && line == cursor_line_) return;
  std::string move = caps_.MoveTo(column, line);
  // From a known position a relative move is often shorter: a few columns back, to the
  // start of this or the next line, or forward along the line.
  if (cursor_line_ > 0) {
    std::string relative;
    if (line == cursor_line_ && column < cursor_column_ && cursor_column_ - column <= 4) {
      for (int c = column; c < cursor_column_; ++c) relative += caps_.cub1;
    } else if (line == cursor_line_ && column == 1) {
      relative = caps_.cr;
    } else if (line == cursor_line_ + 1 && column == 1) {
      relative = caps_.cr + "\n";
    } else if (line == cursor_line_ && column > cursor_column_) {
      relative = caps_.Right(column - cursor_column_);
    }
    if (!relative.empty() && relative.size() < move.size()) move = relative;
  }
  out += move;
  cursor_column_ = column;
  cursor_line_ = line;
}

void Renderer::Repaint(std::string& out) {
  // Cleared in the terminal's own colours: a window larger than the screen keeps them around
  // it, and so does the shell after the program.
  out += ResetAttributes();
  out += caps_.clear;
  shown_.fill(Look{});
  cursor_column_ = 1;
  cursor_line_ = 1;
  known_ = true;
}

void Renderer::Put(int column, int line, const Look& want, std::string& out) {
  Look look = want;
  // A blank's foreground does not show: keep the one in force.
  if (look.ch == ' ' && pen_known_) {
    look.pen.fg = pen_.fg;
    look.pen.bold = pen_.bold;
    look.pen.blink = pen_.blink;
  }
  UsePen(look.pen, out);
  const int gap = column - cursor_column_;
  bool rewrite_gap = line == cursor_line_ && cursor_column_ > 0 && gap > 0 && gap <= 3;
  for (int c = cursor_column_; rewrite_gap && c < column; ++c) {
    const Look& shown = shown_[(line - 1) * kScreenColumns + (c - 1)];
    rewrite_gap = narrow_[shown.ch] && SameLook(shown, {shown.ch, look.pen});
  }
  if (rewrite_gap) {
    // Writing the few cells between is shorter than moving the cursor over them.
    for (int c = cursor_column_; c < column; ++c) {
      out += glyphs_[shown_[(line - 1) * kScreenColumns + (c - 1)].ch];
    }
    cursor_column_ = column;
  }
  MoveTo(column, line, out);
  out += glyphs_[look.ch];
  shown_[(line - 1) * kScreenColumns + (column - 1)] = look;
  // After the last column the terminal waits to wrap; its cursor position is not certain.
  const bool known = column < kScreenColumns && narrow_[look.ch];
  cursor_column_ = known ? column + 1 : 0;
  cursor_line_ = known ? line : 0;
}

int Renderer::EraseRun(const CellScreen& screen, int column, int line, std::string& out) {
  const Look first = LookOf(screen.At(column, line));
  if (first.ch != ' ') return 0;
  int end = column + 1;  // past the run of blanks that look alike and are not shown yet
  while (end <= kScreenColumns && SameLook(LookOf(screen.At(end, line)), first) &&
         !SameLook(shown_[(line - 1) * kScreenColumns + (end - 1)], first)) {
    ++end;
  }
  const int run = end - column;
  // Erasing to the end of the line reaches past the screen in a wider window, so only in the
  // terminal's own colours; a coloured run is erased by its count of cells (ech, with bce).
  const bool plain = first.pen.bg < 0 && !first.pen.reverse;
  const bool to_end = plain && end > kScreenColumns && run >= 4;
  const bool counted = !caps_.ech.empty() && (plain || caps_.bce) && run >= 8;
  if (!to_end && !counted) return 0;
  MoveTo(column, line, out);
  Look look = first;
  if (pen_known_) {
    look.pen.fg = pen_.fg;
    look.pen.bold = pen_.bold;
    look.pen.blink = pen_.blink;
  }
  UsePen(look.pen, out);
  out += to_end ? caps_.el : caps_.Erase(run);
  for (int c = column; c < end; ++c) shown_[(line - 1) * kScreenColumns + (c - 1)] = look;
  return run;
}

std::string Renderer::Frame(const CellScreen& screen) {
  std::string out;
  if (!known_) Repaint(out);
  for (int line = 1; line <= kScreenLines; ++line) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Look want = LookOf(screen.At(column, line));
      if (SameLook(shown_[(line - 1) * kScreenColumns + (column - 1)], want)) continue;
      if (const int erased = EraseRun(screen, column, line, out)) {
        column += erased - 1;
        continue;
      }
      Put(column, line, want, out);
    }
  }
  MoveTo(screen.cursor_column, screen.cursor_line, out);
  return out;
}

}  // namespace parayagi
