#pragma once
// The real terminal behind the console: raw input through the key parser, output through the
// renderer (text) or a presenter (drawings), window size and signals watched. Capabilities come
// from terminfo.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console/cell_screen.h"
#include "platform/console/display.h"
#include "platform/console/key_source.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/presenter.h"
#include "platform/terminal/key_parser.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_modes.h"
#include "platform/terminal/terminal_replies.h"
#include "platform/terminal/terminal_signals.h"

namespace parayagi {

struct TerminalOptions {
  std::optional<Presentation> graphics;  // nothing: chosen for the terminal
  bool no_color = false;                 // NO_COLOR: attributes only, no colour sequences
};

class TtyTerminal final : public KeySource, public Display {
 public:
  // Takes over the terminal on `in_fd`/`out_fd` (of the type TERM names): raw mode, signal
  // handling. Returns nullptr with a one-line message in `error` when it cannot.
  static std::unique_ptr<TtyTerminal> Open(int in_fd, int out_fd, const TerminalOptions& options,
                                           std::string& error);
  ~TtyTerminal() override;

  KeyEvent WaitKey() override;
  bool TakePendingBreak() override;
  void DropPendingKeys() override;

  void ShowText(const CellScreen& screen) override;
  void ShowGraphics(const Framebuffer& framebuffer) override;
  void CloseGraphics() override;
  void Bell() override;

  // 3 (80 x 25 colour) on a terminal with 8 or more colours, else 7 (monochrome); 7 when the
  // user asked for no colour.
  int NaturalVideoMode() const;
  // The program ends: `screen` is shown as it stands, every terminal mode is restored and the
  // cursor is left below what the screen shows, for the shell's prompt.
  void Finish(const CellScreen& screen);

 private:
  using Clock = std::chrono::steady_clock;
  TtyTerminal(int in_fd, int out_fd, const TerminalOptions& options, TerminalCaps caps);

  void Write(std::string_view bytes) const;
  // One read of what the terminal sent, into the key parser. False when the input has ended.
  bool ReadInput();
  void FeedKeys(std::string_view bytes);
  void HandleSignals();
  // SIGTSTP: the terminal as the user had it, and the program stopped until continued.
  void Suspend();
  // Continued: raw mode again and the whole screen drawn afresh.
  void Resume();
  void QuerySize();
  void Redraw();
  // Writes `query` and reads the answers until the device attributes have come, or the time
  // is up.
  TerminalAnswers Query(std::string_view query);
  void ChoosePresenter();
  std::string RestoreSequence() const;
  // What a signal that kills the program writes before it dies.
  std::string DyingSequence() const;

  int in_fd_;
  int out_fd_;
  TerminalOptions options_;
  TerminalCaps caps_;
  TerminalModes modes_;
  TerminalSignals signals_;
  Renderer renderer_;
  KeyParser parser_;
  std::deque<KeyEvent> keys_;
  // Breaks among keys_: every console write asks, and a pasted burst may leave thousands of
  // keys typed ahead, too many to search each time.
  int breaks_typed_ahead_ = 0;
  Clock::time_point last_input_ = Clock::now();
  // When the terminal was last read for a typed Ctrl-C, and whether the screen changed since.
  Clock::time_point last_read_ = Clock::now();
  bool updated_since_read_ = true;
  std::optional<int> ended_;
  bool finished_ = false;

  int columns_ = kScreenColumns;
  int lines_ = kScreenLines;
  CellArea area_;
  bool too_small_ = false;
  bool notice_shown_ = false;

  CellScreen screen_;  // the last text screen shown
  bool have_screen_ = false;
  std::unique_ptr<Presenter> presenter_;
  std::optional<Framebuffer> picture_;  // the drawing on the screen, while one is open
};

}  // namespace parayagi
