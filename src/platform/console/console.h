#pragma once
// The text console every dialogue talks to: window, cursor, current attribute, writing,
// single keys and the pending typed line. Behind it sit one cell screen, a key source and a
// display; the terminal back end and the tests' scripted keys are both just key sources and
// displays.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/cell_screen.h"
#include "platform/console/display.h"
#include "platform/console/key_source.h"
#include "platform/console/screen_writer.h"

namespace parayagi {

struct Framebuffer;

class Console {
 public:
  // `video_mode` is the mode the display is in at start; any mode but the text modes 0 to 3
  // and 7 is switched to 3, the 80 x 25 colour text mode.
  Console(KeySource& keys, Display& display, int video_mode);

  // The video BIOS's current mode number.
  int VideoMode() const { return video_mode_; }

  // Screen cells; positions are relative to the window in force.
  void SetWindow(int x1, int y1, int x2, int y2) { writer_.SetWindow(x1, y1, x2, y2); }
  void ClearWindow() { writer_.ClearWindow(); }
  void MoveCursor(int x, int y) { writer_.MoveCursor(x, y); }
  int WhereX() const { return writer_.WhereX(); }
  int WhereY() const { return writer_.WhereY(); }
  const TextWindow& Window() const { return writer_.Window(); }
  std::uint8_t CurrentAttr() const { return writer_.attr; }
  void SetCurrentAttr(std::uint8_t attr) { writer_.attr = attr; }
  void SetForeground(int k);
  void SetBackground(int k);
  void WriteText(std::string_view cp437);
  // Straight to the screen at the cursor, wrapping at the screen's edge whatever the window,
  // in the colours the cells already have.
  void WriteStraight(std::string_view cp437);
  // Puts cells back as they were (absolute positions), leaving cursor and attribute alone.
  void PutCells(int column, int line, std::span<const Cell> cells);

  // One key without echo: its character code, or 0 and at the next call its scan code.
  int GetKey();

  // The pending typed line. A new line is typed (ReadTypedLine) when it is used up.
  void ReadTypedLine();
  bool TypedLineUsedUp() const { return typed_pos_ >= typed_.size(); }
  // The next pending character without taking it; the line must not be used up.
  int PeekTypedChar() const { return static_cast<std::uint8_t>(typed_[typed_pos_]); }
  int TakeTypedChar();  // types a new line first when the pending one is used up

  // Where each typed line was echoed since the last ForgetEchoes, so an entry that refuses a
  // word can erase what was typed for it.
  struct Echo {
    int column, line, length;   // absolute start cell and number of characters echoed
    std::vector<Cell> covered;  // what the echoed cells showed before, in order
  };
  const std::vector<Echo>& Echoes() const { return echoes_; }
  void ForgetEchoes() { echoes_.clear(); }
  // Puts back what the cells an echo took showed before it (a long echo may have run over a
  // frame), wrapping like the echo did.
  void EraseEcho(const Echo& echo);

  // While a drawing is open the monitor shows its framebuffer instead of the cells, which are
  // blank from then on.
  void EnterGraphics(const Framebuffer& framebuffer);
  // Back to text: the cells' contents are gone (blank, light grey on black); window, cursor and
  // current attribute stay as they were.
  void LeaveGraphics();

  const CellScreen& Screen() const { return screen_; }

 private:
  [[noreturn]] void Break();
  void CheckBreak();
  void Present();
  void Emit(std::string_view cp437);
  void BlankScreen();

  KeySource& keys_;
  Display& display_;
  int video_mode_;
  CellScreen screen_;
  ScreenWriter writer_{screen_};
  std::optional<int> pending_scan_;
  std::string typed_;
  std::size_t typed_pos_ = 0;
  std::vector<Echo> echoes_;
  const Framebuffer* graphics_ = nullptr;
};

}  // namespace parayagi
