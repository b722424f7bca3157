/*
 * Joins keyboard, text screen and display into a console. Output goes through writer_ into the
 * cells and reaches the display only in Present, which GetKey and ReadTypedLine call before
 * waiting. Ctrl-Break is looked for at each write and read, and leaves as a ProgramEnding
 * exception. While a framebuffer is set, Present shows it in place of the text.
 */
#include "platform/console/console.h"

#include <algorithm>

#include "platform/console/program_ending.h"

namespace parayagi {
namespace {

constexpr std::size_t kTypedLineCapacity = 126;

bool IsTextMode(int mode) { return (mode >= 0 && mode <= 3) || mode == 7; }

}  // namespace

Console::Console(KeySource& keys, Display& display, int video_mode)
    : keys_(keys), display_(display), video_mode_(IsTextMode(video_mode) ? video_mode : 3) {
  writer_.attr = static_cast<std::uint8_t>(screen_.At(1, 1).attr & 0x7F);
}

// Colours above 15 blink: 20 gives colour 4 with bit 7 set. The background stays, the old blink
// bit does not.
void Console::SetForeground(int k) {
  std::uint8_t attr = writer_.attr & 0x70;
  attr |= static_cast<std::uint8_t>(k & 0x0F);
  if (k > 15) attr |= 0x80;
  writer_.attr = attr;
}

void Console::SetBackground(int k) {
  writer_.attr = static_cast<std::uint8_t>((writer_.attr & 0x8F) | ((k & 0x07) << 4));
}

void Console::Emit(std::string_view cp437) {
  for (char c : cp437) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (ch == 7) {
      display_.Bell();
    } else {
      writer_.Put(ch);
    }
  }
}

void Console::CheckBreak() {
  if (keys_.TakePendingBreak()) Break();
}

// Typed input is dropped before the throw, so none of it is left for a later read.
void Console::Break() {
  keys_.DropPendingKeys();
  pending_scan_.reset();
  typed_.clear();
  typed_pos_ = 0;
  Emit("^C\r\n");
  throw ProgramEnding{255};
}

void Console::WriteText(std::string_view cp437) {
  CheckBreak();
  Emit(cp437);
}

void Console::WriteStraight(std::string_view cp437) {
  CheckBreak();
  for (char c : cp437) writer_.PutStraight(static_cast<std::uint8_t>(c));
}

// Clips at the right edge instead of wrapping, and leaves the cursor alone.
void Console::PutCells(int column, int line, std::span<const Cell> cells) {
  for (const Cell& cell : cells) {
    if (column > kScreenColumns || line > kScreenLines) return;
    screen_.At(column++, line) = cell;
  }
}

void Console::Present() {
  if (graphics_ != nullptr) {
    display_.ShowGraphics(*graphics_);
  } else {
    display_.ShowText(screen_);
  }
}

int Console::GetKey() {
  CheckBreak();
  if (pending_scan_) {
    const int scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  Present();
  const KeyEvent key = keys_.WaitKey();
  switch (key.kind) {
    case KeyEvent::Kind::kCharacter:
      return key.code;
    case KeyEvent::Kind::kExtended:
      // An extended key takes two calls: 0 now, its code from the next.
      pending_scan_ = key.code;
      return 0;
    case KeyEvent::Kind::kBreak:
      Break();
    case KeyEvent::Kind::kEnded:
      break;
  }
  throw ProgramEnding{key.code};
}

void Console::ReadTypedLine() {
  CheckBreak();
  pending_scan_.reset();
  std::string line;
  Echo echo{writer_.Column(), writer_.Line(), 0, {}};
  for (;;) {
    Present();
    const KeyEvent key = keys_.WaitKey();
    if (key.kind == KeyEvent::Kind::kBreak) Break();
    if (key.kind == KeyEvent::Kind::kEnded) throw ProgramEnding{key.code};
    if (key.kind == KeyEvent::Kind::kExtended) continue;
    const int c = key.code;
    if (c == 13) break;
    if (c == 8 || c == 27) {
      // The length to shorten to: with five characters, 4 after backspace and 0 after Esc.
      const std::size_t keep = c == 8 && !line.empty() ? line.size() - 1 : 0;
      while (line.size() > keep) {
        line.pop_back();
        Emit("\b \b");
      }
    } else if (c >= 32 && line.size() < kTypedLineCapacity) {
      line.push_back(static_cast<char>(c));
      // Saves the cell under the echo before Emit overwrites it, and only when the line grows past
      // its longest so far. After "abc", backspace and "d", the third cell is already saved;
      // saving again would add an entry beyond the echo's length.
      if (static_cast<int>(line.size()) > echo.length) {
        echo.covered.push_back(screen_.At(writer_.Column(), writer_.Line()));
        echo.length = static_cast<int>(line.size());
      }
      Emit(std::string_view(&line.back(), 1));
    }
  }
  Emit("\r\n");
  echoes_.push_back(echo);
  typed_ = line + "\r\n";
  typed_pos_ = 0;
}

int Console::TakeTypedChar() {
  if (TypedLineUsedUp()) ReadTypedLine();
  // The cast keeps bytes above 127 from turning negative.
  return static_cast<std::uint8_t>(typed_[typed_pos_++]);
}

// Retraces the echo from its start, wrapping at the window's edges as they are now and stopping
// below its bottom line.
void Console::EraseEcho(const Echo& echo) {
  const TextWindow& window = writer_.Window();
  int column = echo.column;
  int line = echo.line;
  for (int i = 0; i < echo.length && line <= window.bottom; ++i) {
    screen_.At(column, line) = echo.covered[static_cast<std::size_t>(i)];
    if (++column > window.right) {
      column = window.left;
      ++line;
    }
  }
}

// Switching the display's mode loses the text: an ending while a drawing is open (Ctrl-Break)
// then shows its line on a blank screen, not over a screen the user no longer saw.
void Console::BlankScreen() {
  for (int line = 1; line <= kScreenLines; ++line) {
    for (int column = 1; column <= kScreenColumns; ++column) screen_.At(column, line) = Cell{};
  }
}

void Console::EnterGraphics(const Framebuffer& framebuffer) {
  // Only the address is kept, so the framebuffer must live until LeaveGraphics.
  graphics_ = &framebuffer;
  BlankScreen();
}

void Console::LeaveGraphics() {
  graphics_ = nullptr;
  BlankScreen();
  display_.CloseGraphics();
}

}  // namespace parayagi
