#pragma once
// The real terminal behind the console: its keys (decoded by the key parser) and its display
// (the renderer, and a presenter for drawings). Capabilities come from terminfo.

#include <memory>
#include <string>

#include "platform/console/cell_screen.h"
#include "platform/console/display.h"
#include "platform/console/key_source.h"

namespace parayagi {

struct TerminalOptions {
  std::string graphics = "auto";  // auto, kitty, sixel, iterm, symbols
};

class TerminalBackend : public KeySource, public Display {
 public:
  // Takes over the terminal on `in_fd`/`out_fd`: terminfo, raw mode, signal handling.
  // Returns nullptr with a one-line message in `error` when it cannot.
  static std::unique_ptr<TerminalBackend> Open(int in_fd, int out_fd,
                                               const TerminalOptions& options, std::string& error);

  // 3 (80 x 25 colour) on a terminal with 8 or more colours, else 7 (monochrome); 7 when the
  // user asked for no colour.
  virtual int NaturalVideoMode(bool no_color) const = 0;

  // The program ends: `screen` is shown as it stands, every terminal mode is restored and the
  // cursor is left below what the screen shows, for the shell's prompt.
  virtual void Finish(const CellScreen& screen) = 0;
};

}  // namespace parayagi
