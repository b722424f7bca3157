#pragma once
// Turns a cell screen into the bytes that make the terminal show it. The renderer keeps what
// the terminal shows and writes only the cells that differ, so one frame costs the bytes of
// what changed: colours as the terminal takes them, code page 437 as UTF-8.

#include <array>
#include <cstdint>
#include <string>

#include "platform/console/cell_screen.h"
#include "platform/terminal/terminal_caps.h"

namespace parayagi {

class Renderer {
 public:
  explicit Renderer(const TerminalCaps& caps);

  // The bytes that bring the terminal from what it shows to `screen`, cursor included.
  std::string Frame(const CellScreen& screen);
  // The terminal's contents are unknown (resized, overwritten): the next frame clears it and
  // paints every cell.
  void Invalidate() { known_ = false; }
  // Attributes back to the terminal's defaults (the next frame sets its own again).
  std::string ResetAttributes();

  // How one cell appears: terminal colour sequence indices and attributes.
  struct Pen {
    std::int16_t fg = -1;  // -1: the terminal's default
    std::int16_t bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    constexpr bool operator==(const Pen&) const = default;
  };

 private:
  struct Look {
    std::uint8_t ch = ' ';
    Pen pen;
  };
  static bool SameLook(const Look& a, const Look& b);
  Look LookOf(const Cell& cell) const;
  void Repaint(std::string& out);
  void UsePen(const Pen& pen, std::string& out);
  void MoveTo(int column, int line, std::string& out);
  void Put(int column, int line, const Look& look, std::string& out);
  // Blanks from `column` on that look alike and differ from what is shown, erased in one go
  // where that is shorter; their count, or 0 when written one by one.
  int EraseRun(const CellScreen& screen, int column, int line, std::string& out);

  const TerminalCaps caps_;
  std::array<Pen, 256> pens_{};            // by attribute byte
  std::array<std::string, 256> fg_seq_{};  // by Pen::fg
  std::array<std::string, 256> bg_seq_{};  // by Pen::bg
  std::array<std::string, 256> glyphs_{};  // UTF-8 by code page 437 byte
  std::array<bool, 256> narrow_{};         // glyph surely one cell wide everywhere
  std::array<Look, kScreenColumns * kScreenLines> shown_{};
  bool known_ = false;
  Pen pen_;
  bool pen_known_ = false;
  int cursor_column_ = 0;  // 0: unknown
  int cursor_line_ = 0;
};

}  // namespace parayagi
