#pragma once
// The program's settings, all from the environment, read once at start. A variable set to the
// empty string counts as not set.

#include <functional>
#include <optional>
#include <string>

#include "platform/graphics/graphics_library.h"
#include "platform/graphics/presenter.h"
#include "platform/printer/charset_printer.h"

namespace parayagi {

struct Settings {
  std::optional<int> video_mode;   // PARAYAGI_VIDEO_MODE, 0..255
  std::optional<Adapter> adapter;  // PARAYAGI_ADAPTER; unset: chosen from the video mode
  // PARAYAGI_GRAPHICS: kitty, sixel, iterm, symbols; unset or auto: chosen for the terminal
  std::optional<Presentation> graphics;
  std::string drawing_dir;             // PARAYAGI_DRAWING_DIR; empty: drawings are not saved
  std::optional<std::string> printer;  // PARAYAGI_PRINTER; unset: the spooler command lp
  // PARAYAGI_PRINTER_CHARSET; unset: code page 437 to a character device, else UTF-8
  PrinterCharset printer_charset = PrinterCharset::kByTarget;
  bool no_color = false;  // NO_COLOR is set (and not empty)
};

// Reads the settings through `get` (getenv, or a table in tests). A value that cannot be used
// leaves a one-line message in `error` and the setting at its default.
Settings ReadSettings(const std::function<const char*(const char*)>& get, std::string& error);

// Empty when the drawings can be saved where the settings ask (or are not saved at all);
// otherwise the one-line message, so that the user learns it at start, not after the work.
std::string DrawingDirProblem(const Settings& settings);

}  // namespace parayagi
