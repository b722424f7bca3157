#include "support/pty_screen.h"

#include <vterm.h>

#include <array>

#include "platform/console/cp437.h"
#include "platform/pc_palette.h"

namespace parayagi::testing {
namespace {

constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

std::string CellText(const VTermScreenCell& cell) {
  std::string text;
  if (cell.chars[0] == 0) return " ";
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(text, static_cast<char32_t>(cell.chars[i]));
  }
  return text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int PcColour(const VTermColor& colour, bool bright) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    const int index = colour.indexed.idx;
    if (index >= 16) return -1;
    return kPcOfAnsi[index & 7] + ((index & 8) != 0 || bright ? 8 : 0);
  }
  for (int pc = 0; pc < 16; ++pc) {
    const Rgb& rgb = kPcPalette[pc];
    if (rgb.r == colour.rgb.red && rgb.g == colour.rgb.green && rgb.b == colour.rgb.blue) return pc;
  }
  return -1;
}

void Output(const char* bytes, size_t length, void* user) {
  static_cast<std::string*>(user)->append(bytes, length);
}

}  // namespace

PtyScreen::PtyScreen(int columns, int lines)
    : vt_(vterm_new(lines, columns)), screen_(nullptr), columns_(columns), lines_(lines) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &Output, &replies_);
  screen_ = vterm_obtain_screen(vt_);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.sb_pushline = [](int cols, const VTermScreenCell* cells, void* self) {
      return PushLine(cols, cells, self);
    };
    c.settermprop = [](VTermProp prop, VTermValue* value, void* self) {
      if (prop == VTERM_PROP_CURSORVISIBLE) {
        static_cast<PtyScreen*>(self)->cursor_visible_ = value->boolean != 0;
      }
      return 1;
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtyScreen::~PtyScreen() { vterm_free(vt_); }

int PtyScreen::PushLine(int columns, const void* cells, void* self) {
  const auto* row = static_cast<const VTermScreenCell*>(cells);
  std::string text;
  for (int i = 0; i < columns; ++i) {
    if (row[i].width == 0) continue;
    text += CellText(row[i]);
  }
  static_cast<PtyScreen*>(self)->scrolled_off_.push_back(TrimRight(text));
  return 1;
}

void PtyScreen::Feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

std::string PtyScreen::TakeReplies() {
  std::string replies;
  replies.swap(replies_);
  return replies;
}

void PtyScreen::Resize(int columns, int lines) {
  columns_ = columns;
  lines_ = lines;
  vterm_set_size(vt_, lines, columns);
}

std::string PtyScreen::Line(int line) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{line - 1, column}, &cell);
    if (cell.width == 0) continue;  // the right half of a wide character
    text += CellText(cell);
  }
  return TrimRight(text);
}

std::vector<std::string> PtyScreen::Lines() const {
  std::vector<std::string> lines;
  for (int line = 1; line <= lines_; ++line) lines.push_back(Line(line));
  return lines;
}

std::string PtyScreen::Text() const {
  std::string text;
  for (const std::string& line : Lines()) text += line + "\n";
  return text;
}

bool PtyScreen::Contains(std::string_view utf8) const {
  for (const std::string& line : Lines()) {
    if (line.find(utf8) != std::string::npos) return true;
  }
  return false;
}

int PtyScreen::Foreground(int column, int line) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{line - 1, column - 1}, &cell);
  return PcColour(cell.fg, cell.attrs.bold != 0);
}

int PtyScreen::Background(int column, int line) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{line - 1, column - 1}, &cell);
  return PcColour(cell.bg, false);
}

bool PtyScreen::Blink(int column, int line) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{line - 1, column - 1}, &cell);
  return cell.attrs.blink != 0;
}

bool PtyScreen::Reverse(int column, int line) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{line - 1, column - 1}, &cell);
  return cell.attrs.reverse != 0;
}

int PtyScreen::CursorColumn() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int PtyScreen::CursorLine() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

}  // namespace parayagi::testing
