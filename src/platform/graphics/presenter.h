#pragma once
// Showing a framebuffer in a terminal. A presenter turns the picture into the bytes that show
// it over the 80 x 25 cell area, from the top-left cell; the terminal back end writes them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

enum class Presentation { kKitty, kSixel, kIterm, kSymbols };

// kitty, sixel, iterm, symbols; "auto" and anything else give nothing.
std::optional<Presentation> PresentationByName(std::string_view name);
// Whether the presentation draws in the cells' own pixels (all but the symbols).
bool DrawsInPixels(Presentation presentation);

// What the environment tells (TERM, TERM_PROGRAM, KITTY_WINDOW_ID, ...); nothing when silent.
std::optional<Presentation> PresentationFromEnvironment(
    const std::function<const char*(const char*)>& get);

struct CellArea {
  int columns = 80;
  int lines = 25;
  int cell_width = 8;  // pixels of one terminal cell
  int cell_height = 16;
  // Erasing fills with the current background colour (terminfo's bce), so blank cells need
  // not be written one by one.
  bool erase_fills_background = false;
  // No colour sequences (a terminal without colours, or NO_COLOR): drawn in the terminal's own.
  bool monochrome = false;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Bytes that show the picture, scaled by nearest neighbour to fill `area`. The cursor is
  // at the top-left cell when they are written, and may be anywhere afterwards.
  virtual std::string Show(const Framebuffer& framebuffer, const CellArea& area) = 0;
  // Bytes that remove the picture again (the text screen is redrawn after them).
  virtual std::string Remove() = 0;
};

std::unique_ptr<Presenter> MakePresenter(Presentation presentation);

}  // namespace parayagi
