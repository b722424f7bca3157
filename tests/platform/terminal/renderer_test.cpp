#include "platform/terminal/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/console/cp437.h"
#include "platform/terminal/terminal_caps.h"
#include "support/pty_screen.h"

namespace parayagi {
namespace {

using testing::PtyScreen;

std::string ExpectedLine(const CellScreen& screen, int line) {
  std::string cp437 = screen.LineText(line);
  for (char& c : cp437) {
    if (c == 0 || c == '\xff') c = ' ';
  }
  std::string utf8 = Cp437ToUtf8(cp437);
  while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
  return utf8;
}

// Every character and colour of `screen` as the emulated terminal shows them.
void ExpectShows(const PtyScreen& terminal, const CellScreen& screen, bool colour = true) {
  for (int line = 1; line <= kScreenLines; ++line) {
    ASSERT_EQ(terminal.Line(line), ExpectedLine(screen, line)) << "line " << line;
    for (int column = 1; column <= kScreenColumns && colour; ++column) {
      const Cell& cell = screen.At(column, line);
      ASSERT_EQ(terminal.Background(column, line), (cell.attr >> 4) & 7)
          << "background at " << column << "," << line;
      if (cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF) continue;
      ASSERT_EQ(terminal.Foreground(column, line), cell.attr & 15)
          << "foreground at " << column << "," << line;
      ASSERT_EQ(terminal.Blink(column, line), (cell.attr & 0x80) != 0)
          << "blink at " << column << "," << line;
    }
  }
  EXPECT_EQ(terminal.CursorColumn(), screen.cursor_column);
  EXPECT_EQ(terminal.CursorLine(), screen.cursor_line);
}

void Write(CellScreen& screen, int column, int line, std::string_view utf8, std::uint8_t attr) {
  for (char c : Cp437(utf8)) screen.At(column++, line) = {static_cast<std::uint8_t>(c), attr};
}

// The main menu's look: the screen cleared white on blue, a double frame in yellow on blue.
CellScreen FramedBlueScreen() {
  CellScreen screen;
  for (int line = 1; line <= kScreenLines; ++line) {
    for (int column = 1; column <= kScreenColumns; ++column) screen.At(column, line) = {' ', 0x1F};
  }
  Write(
      screen, 1, 1,
      "╔" +
          [] {
            std::string s;
            for (int i = 0; i < 77; ++i) s += "═";
            return s;
          }() +
          "╗",
      0x1E);
  for (int line = 2; line <= 24; ++line) {
    Write(screen, 1, line, "║", 0x1E);
    Write(screen, 79, line, "║", 0x1E);
  }
  screen.At(1, 25) = {200, 0x1E};
  for (int column = 2; column <= 78; ++column) screen.At(column, 25) = {205, 0x1E};
  screen.At(79, 25) = {188, 0x1E};
  Write(screen, 20, 10, "Gib bitte die Ziffer ein : ", 0x1E);
  screen.cursor_column = 47;
  screen.cursor_line = 10;
  return screen;
}

TEST(RendererTest, FirstFrameOfAFramedBlueScreenIsSmallAndExact) {
  const TerminalCaps caps = LoadTerminalCaps("xterm-256color", false);
  Renderer renderer(caps);
  PtyScreen terminal;
  const CellScreen screen = FramedBlueScreen();
  const std::string bytes = renderer.Frame(screen);
  terminal.Feed(bytes);
  ExpectShows(terminal, screen);
  EXPECT_LT(bytes.size(), 2048u);
}

TEST(RendererTest, LaterFramesWriteOnlyWhatChanged) {
  const TerminalCaps caps = LoadTerminalCaps("xterm-256color", false);
  Renderer renderer(caps);
  PtyScreen terminal;
  CellScreen screen = FramedBlueScreen();
  terminal.Feed(renderer.Frame(screen));

  EXPECT_EQ(renderer.Frame(screen), "");

  screen.At(47, 10) = {'1', 0x1E};  // a typed digit, echoed
  screen.cursor_column = 48;
  const std::string echo = renderer.Frame(screen);
  terminal.Feed(echo);
  ExpectShows(terminal, screen);
  EXPECT_EQ(echo, "1");  // the cursor already stood there and moves on by itself

  screen.At(47, 10) = {' ', 0x1E};  // Backspace
  screen.cursor_column = 47;
  const std::string erase = renderer.Frame(screen);
  terminal.Feed(erase);
  ExpectShows(terminal, screen);
  EXPECT_EQ(erase, "\b \b");
}

TEST(RendererTest, EveryCodePage437CharacterShowsAsItsGlyph) {
  const TerminalCaps caps = LoadTerminalCaps("xterm-256color", false);
  Renderer renderer(caps);
  PtyScreen terminal;
  CellScreen screen;
  for (int byte = 0; byte < 256; ++byte) {
    screen.At(1 + byte % 64, 1 + byte / 64) = {static_cast<std::uint8_t>(byte), 0x07};
  }
  terminal.Feed(renderer.Frame(screen));
  ExpectShows(terminal, screen);
  EXPECT_EQ(terminal.Line(1).substr(0, 10), " ☺☻♥");
  EXPECT_EQ(terminal.Line(3).substr(0, 2), "Ç");
}

TEST(RendererTest, PcColoursInAnsiOrder) {
  const TerminalCaps caps = LoadTerminalCaps("xterm-256color", false);
  Renderer renderer(caps);
  CellScreen screen;
  screen.At(1, 1) = {'x', 0x14};  // red on blue
  const std::string bytes = renderer.Frame(screen);
  EXPECT_NE(bytes.find("\x1b[31m"), std::string::npos);  // PC 4 red is ANSI 1
  EXPECT_NE(bytes.find("\x1b[44m"), std::string::npos);  // PC 1 blue is ANSI 4
}

// Random screens on several kinds of terminal, frame after frame: the terminal always
// shows exactly the cell screen.
void CheckRandomFrames(const TerminalCaps& caps, bool colour) {
  Renderer renderer(caps);
  PtyScreen terminal;
  std::mt19937 random(7);
  CellScreen screen;
  const std::string glyphs = Cp437("Aa9 ═║╔ä߀☺■▒") + std::string("\0\xff", 2);
  for (int frame = 0; frame < 30; ++frame) {
    const int changes = frame % 5 == 0 ? 2000 : 40;
    const std::uint8_t fill = static_cast<std::uint8_t>(random() & 0xFF);
    for (int i = 0; i < changes; ++i) {
      Cell& cell =
          screen.At(1 + static_cast<int>(random() % 80), 1 + static_cast<int>(random() % 25));
      if (random() % 3 == 0) {
        cell = {' ', fill};  // runs of blanks in one colour, as clearing leaves them
      } else {
        cell = {static_cast<std::uint8_t>(glyphs[random() % glyphs.size()]),
                static_cast<std::uint8_t>(random() & 0xFF)};
      }
    }
    screen.cursor_column = 1 + static_cast<int>(random() % 80);
    screen.cursor_line = 1 + static_cast<int>(random() % 25);
    if (frame == 17) {
      terminal.Feed("\x1b[H\x1b[2Jgarbage");  // overwritten behind the renderer's back
      renderer.Invalidate();
    }
    terminal.Feed(renderer.Frame(screen));
    ExpectShows(terminal, screen, colour);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "frame " << frame << "\n" << terminal.Text();
      return;
    }
  }
}

TEST(RendererTest, RandomFramesOnXterm256) {
  CheckRandomFrames(LoadTerminalCaps("xterm-256color", false), true);
}
TEST(RendererTest, RandomFramesOnEightColourXtermUseBoldForBright) {
  CheckRandomFrames(LoadTerminalCaps("xterm", false), true);
}
TEST(RendererTest, RandomFramesOnLinuxConsole) {
  CheckRandomFrames(LoadTerminalCaps("linux", false), true);
}
TEST(RendererTest, RandomFramesWithoutBackgroundColourErase) {
  CheckRandomFrames(LoadTerminalCaps("tmux-256color", false), true);
}
TEST(RendererTest, RandomFramesInTrueColour) {
  CheckRandomFrames(LoadTerminalCaps("xterm-256color", true), true);
}
TEST(RendererTest, RandomFramesOnAMonochromeTerminal) {
  CheckRandomFrames(LoadTerminalCaps("vt220", false), false);
}

TEST(RendererTest, TrueColourIsThePcPalette) {
  Renderer renderer(LoadTerminalCaps("xterm-256color", true));
  CellScreen screen;
  screen.At(1, 1) = {'x', 0x6E};  // yellow on brown
  const std::string bytes = renderer.Frame(screen);
  EXPECT_NE(bytes.find("\x1b[38;2;255;255;85m"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[48;2;170;85;0m"), std::string::npos);
}

TEST(RendererTest, MonochromeShowsBrightAsBoldAndBackgroundsReversed) {
  Renderer renderer(LoadTerminalCaps("vt220", false));
  PtyScreen terminal;
  CellScreen screen;
  screen.At(1, 1) = {'x', 0x60};  // black on brown: the prompt of the monochrome modes
  screen.At(2, 1) = {'y', 0x0F};  // white on black
  terminal.Feed(renderer.Frame(screen));
  EXPECT_TRUE(terminal.Reverse(1, 1));
  EXPECT_FALSE(terminal.Reverse(2, 1));
  EXPECT_EQ(terminal.Foreground(2, 1), -1);  // default colour, bold
}

TEST(RendererTest, UnknownTerminalGetsXtermSequences) {
  const TerminalCaps caps = LoadTerminalCaps("no-such-terminal", false);
  EXPECT_EQ(caps.MoveTo(3, 2), "\x1b[2;3H");
  EXPECT_GE(caps.colors, 8);
}

}  // namespace
}  // namespace parayagi
