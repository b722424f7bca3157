#include "platform/graphics/symbol_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/console/cp437.h"

namespace parayagi {
namespace {

// What a terminal shows after the bytes: enough of one to follow cursor positioning, erasing
// cells, the 16-colour SGR codes and UTF-8 text.
class Terminal {
 public:
  struct Cell {
    char32_t character = U' ';
    int foreground = 39;
    int background = 49;
  };

  explicit Terminal(const std::string& bytes) { Feed(bytes); }

  const Cell& At(int column, int line) const { return cells_[line - 1][column - 1]; }

  // The same to the eye: characters and backgrounds, and the foreground where it shows.
  bool LooksLike(const Terminal& other) const {
    for (int line = 1; line <= 25; ++line) {
      for (int column = 1; column <= 80; ++column) {
        const Cell& a = At(column, line);
        const Cell& b = other.At(column, line);
        if (a.character != b.character || a.background != b.background ||
            (a.character != U' ' && a.foreground != b.foreground)) {
          ADD_FAILURE() << "differs at column " << column << ", line " << line;
          return false;
        }
      }
    }
    return true;
  }

  std::string Line(int line) const {
    std::string text;
    for (const Cell& cell : cells_[line - 1]) AppendUtf8(text, cell.character);
    return text;
  }

 private:
  void Feed(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      if (bytes[at] == '\x1b') {
        ASSERT_EQ(bytes[at + 1], '[') << "at " << at;
        std::size_t end = at + 2;
        while (end < bytes.size() && (std::isdigit(bytes[end]) || bytes[end] == ';')) ++end;
        ASSERT_LT(end, bytes.size());
        Control(bytes.substr(at + 2, end - at - 2), bytes[end]);
        at = end + 1;
      } else if (bytes[at] == '\r') {
        column_ = 1;
        ++at;
      } else if (bytes[at] == '\n') {
        ++line_;
        ++at;
      } else {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) ch = ch << 6 | (bytes[at + i] & 0x3F);
        ASSERT_GE(line_, 1);
        ASSERT_LE(line_, 25);
        ASSERT_GE(column_, 1);
        ASSERT_LE(column_, 80) << "line " << line_;
        cells_[line_ - 1][column_ - 1] = {ch, foreground_, background_};
        ++column_;
        at += length;
      }
    }
  }

  void Control(const std::string& parameters, char final) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= parameters.size()) {
      const std::size_t end = std::min(parameters.find(';', start), parameters.size());
      numbers.push_back(end == start ? 0 : std::stoi(parameters.substr(start, end - start)));
      start = end + 1;
    }
    if (final == 'X') {
      // Erasing stays within the picture's cells: a larger window keeps its own colours.
      ASSERT_LE(column_ + numbers[0] - 1, 80);
      for (int c = column_; c < column_ + numbers[0]; ++c) {
        cells_[line_ - 1][c - 1] = {U' ', foreground_, background_};
      }
    } else if (final == 'C') {
      column_ += numbers[0];
    } else if (final == 'H') {
      line_ = numbers[0];
      column_ = numbers.size() > 1 ? numbers[1] : 1;
    } else if (final == 'm') {
      for (const int n : numbers) {
        if (n == 0) {
          foreground_ = 39;
          background_ = 49;
        } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
          foreground_ = n;
        } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
          background_ = n;
        } else {
          ADD_FAILURE() << "SGR " << n;
        }
      }
    } else {
      ADD_FAILURE() << "control " << final;
    }
  }

  std::array<std::array<Cell, 80>, 25> cells_{};
  int line_ = 1;  // the cursor at the top-left cell, as the presenter is given it
  int column_ = 1;
  int foreground_ = 39;
  int background_ = 49;
};

Framebuffer Blank(int width, int height, std::uint8_t background) {
  Framebuffer framebuffer;
  framebuffer.width = width;
  framebuffer.height = height;
  framebuffer.background = background;
  framebuffer.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  return framebuffer;
}

void Set(Framebuffer& framebuffer, int x, int y, std::uint8_t colour) {
  framebuffer.pixels[static_cast<std::size_t>(y) * framebuffer.width + x] = colour;
}

// Every cell written; and checked to look the same on a terminal whose erasing fills the
// background, where only the cells that show something are written.
std::string Show(const Framebuffer& framebuffer) {
  const std::string bytes = SymbolPresenter().Show(framebuffer, CellArea{});
  CellArea erasing;
  erasing.erase_fills_background = true;
  const std::string fewer = SymbolPresenter().Show(framebuffer, erasing);
  EXPECT_TRUE(Terminal(fewer).LooksLike(Terminal(bytes)));
  EXPECT_LE(fewer.size(), bytes.size());
  return bytes;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(SymbolPresenter, LineBecomesItsRowOfBrailleDotsInItsColour) {
  // 160 x 100 pixels: one pixel per dot. A yellow line through the second dot row of line 2.
  Framebuffer picture = Blank(160, 100, 1);
  for (int x = 0; x < 160; ++x) Set(picture, x, 5, 14);
  const Terminal terminal(Show(picture));
  EXPECT_EQ(terminal.Line(1), std::string(80, ' '));
  EXPECT_EQ(terminal.Line(2), Repeat("⠒", 80));
  EXPECT_EQ(terminal.Line(25), std::string(80, ' '));
  EXPECT_EQ(terminal.At(1, 2).foreground, 93);
  EXPECT_EQ(terminal.At(80, 2).background, 44);
  EXPECT_EQ(terminal.At(80, 25).background, 44);
}

TEST(SymbolPresenter, WhereErasingFillsTheBackgroundOnlyTheDotsAreWritten) {
  Framebuffer picture = Blank(160, 100, 1);
  for (int x = 0; x < 160; ++x) Set(picture, x, 5, 14);
  Set(picture, 4, 40, 14);   // line 11, column 3
  Set(picture, 14, 40, 14);  // line 11, column 8: four blanks between, written as spaces
  Set(picture, 40, 40, 14);  // line 11, column 21: a move is shorter
  CellArea erasing;
  erasing.erase_fills_background = true;
  const std::string bytes = SymbolPresenter().Show(picture, erasing);
  // The erase, the line of 80 dots, the three dots of line 11 with the blanks between two of
  // them, their moves and colours, no more.
  std::string erase;
  for (int line = 1; line <= 25; ++line) erase += "\x1b[" + std::to_string(line) + ";1H\x1b[80X";
  EXPECT_EQ(bytes, "\x1b[0;37;44m" + erase + "\x1b[2;1H\x1b[0;93;44m" + Repeat("⠒", 80) +
                       "\x1b[11;3H⠁    ⠁\x1b[12C⠁\x1b[0m");
  const Terminal terminal(bytes);
  EXPECT_EQ(terminal.Line(2), Repeat("⠒", 80));
  EXPECT_EQ(terminal.At(80, 25).background, 44);
}

TEST(SymbolPresenter, ThinLinesOfALargePictureStayVisible) {
  // 640 x 350: a dot stands for 4 x 3 or 4 x 4 pixels; one-pixel lines must still set dots.
  Framebuffer picture = Blank(640, 350, 1);
  for (int y = 0; y < 350; ++y) Set(picture, 3, y, 14);    // left dot column of column 1
  for (int x = 0; x < 640; ++x) Set(picture, x, 349, 14);  // bottom dot row of line 25
  const Terminal terminal(Show(picture));
  for (int line = 1; line < 25; ++line) {
    EXPECT_EQ(terminal.Line(line), "⡇" + std::string(79, ' ')) << line;
  }
  EXPECT_EQ(terminal.Line(25), "⣇" + Repeat("⣀", 79));
}

TEST(SymbolPresenter, PcColoursBecomeTheirAnsiColours) {
  // Column c holds one pixel of PC colour c; a cell also takes its most frequent colour.
  Framebuffer picture = Blank(160, 100, 0);
  for (int colour = 1; colour < 16; ++colour) Set(picture, 2 * colour, 0, std::uint8_t(colour));
  Set(picture, 0, 10, 4);  // line 3, column 1: red three times, green once
  Set(picture, 1, 10, 4);
  Set(picture, 0, 11, 4);
  Set(picture, 1, 11, 2);
  const Terminal terminal(Show(picture));
  constexpr std::array<int, 16> kAnsi = {30, 34, 32, 36, 31, 35, 33, 37,
                                         90, 94, 92, 96, 91, 95, 93, 97};
  for (int colour = 1; colour < 16; ++colour) {
    EXPECT_EQ(terminal.At(colour + 1, 1).character, U'⠁') << colour;
    EXPECT_EQ(terminal.At(colour + 1, 1).foreground, kAnsi[colour]) << colour;
    EXPECT_EQ(terminal.At(colour + 1, 1).background, 40) << colour;
  }
  EXPECT_EQ(terminal.At(1, 3).character, U'⣤');
  EXPECT_EQ(terminal.At(1, 3).foreground, 31);
}

TEST(SymbolPresenter, TwoColourPictureIsWhite) {
  Framebuffer picture = Blank(160, 100, 0);
  picture.two_colour = true;
  Set(picture, 0, 0, 3);
  const Terminal terminal(Show(picture));
  EXPECT_EQ(terminal.At(1, 1).character, U'⠁');
  EXPECT_EQ(terminal.At(1, 1).foreground, 97);
}

// A text as the graphics library leaves it: its glyph pixels (here a solid box) and its record.
void DrawText(Framebuffer& picture, int x, int y, const std::string& utf8, std::uint8_t colour) {
  const std::string cp437 = Cp437(utf8);
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8 * static_cast<int>(cp437.size()); ++dx) {
      if (x + dx < picture.width && y + dy < picture.height) Set(picture, x + dx, y + dy, colour);
    }
  }
  picture.texts.push_back({x, y, cp437, colour});
}

TEST(SymbolPresenter, TextsAreCharactersAtTheirCellsInTheirColour) {
  Framebuffer picture = Blank(640, 350, 1);
  DrawText(picture, 176, 24, "Entwurf eines Parabol-Reflektors", 14);
  DrawText(picture, 8, 334, "Brennpunkt ü ß", 15);
  for (int x = 0; x < 640; ++x) Set(picture, x, 200, 14);  // line 15
  const Terminal terminal(Show(picture));

  // y 24 of 350 is line 2 (24 * 25 / 350 = 1), x 176 column 23; the text's pixels reach into
  // line 3, which stays free of dots.
  EXPECT_EQ(terminal.Line(2),
            std::string(22, ' ') + "Entwurf eines Parabol-Reflektors" + std::string(26, ' '));
  EXPECT_EQ(terminal.Line(3), std::string(80, ' '));
  EXPECT_EQ(terminal.At(23, 2).foreground, 93);
  EXPECT_EQ(terminal.At(23, 2).background, 44);
  EXPECT_EQ(terminal.Line(24), " Brennpunkt ü ß" + std::string(65, ' '));
  EXPECT_EQ(terminal.At(2, 24).foreground, 97);
  EXPECT_EQ(terminal.Line(15), Repeat("⠒", 80));
}

TEST(SymbolPresenter, TextsOverALineKeepTheLineAroundThem) {
  // Hercules width: x 360 of 720 is column 41. The 8-pixel characters are narrower than
  // the 9-pixel cells, so the text's last cell still shows the line beside it.
  Framebuffer picture = Blank(720, 348, 0);
  picture.two_colour = true;
  for (int x = 0; x < 720; ++x) Set(picture, x, 0, 1);
  picture.texts.push_back({360, 0, "A B", 1});
  const Terminal terminal(Show(picture));
  EXPECT_EQ(terminal.Line(1), Repeat("⠉", 40) + "A B" + Repeat("⠉", 37));
  EXPECT_EQ(terminal.At(41, 1).foreground, 97);
}

TEST(SymbolPresenter, WithoutColoursOnlyTheDotsAndTextsAreWritten) {
  Framebuffer picture = Blank(160, 100, 1);
  for (int x = 0; x < 160; ++x) Set(picture, x, 5, 14);
  DrawText(picture, 8, 48, "Gewinn", 12);
  for (const bool erasing : {false, true}) {
    CellArea area;
    area.monochrome = true;
    area.erase_fills_background = erasing;
    const std::string bytes = SymbolPresenter().Show(picture, area);
    const Terminal terminal(bytes);
    EXPECT_EQ(terminal.Line(2), Repeat("⠒", 80)) << erasing;
    std::string lines;
    for (int line = 1; line <= 25; ++line) lines += terminal.Line(line);
    EXPECT_NE(lines.find("Gewinn"), std::string::npos) << erasing;
    for (int line = 1; line <= 25; ++line) {
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(terminal.At(column, line).foreground, 39) << erasing;
        ASSERT_EQ(terminal.At(column, line).background, 49) << erasing;
      }
    }
  }
}

}  // namespace
}  // namespace parayagi
