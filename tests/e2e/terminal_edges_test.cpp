// The program at the terminal's edges: signals that would kill it, being stopped and
// continued, terminals whose capabilities carry delays, and a window claiming absurd pixels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/pty_expectations.h"
#include "support/pty_terminal.h"

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
constexpr const char* kMenuEnd = "Gib bitte die Ziffer ein : ";

// The programs killed on purpose leave no core files behind.
void NoCoreFiles() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// Menu choice 2 and a Yagi with 5 elements, up to its drawing's question.
void ToTheDrawingQuestion(PtyTerminal& term) {
  ASSERT_TRUE(term.WaitForText(kMenuEnd));
  term.Type("2\r");
  ASSERT_TRUE(term.WaitForText("Beliebige Taste zum Fortfahren")) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Welche Mitten-Frequenz (MHz): ")) << term.Screen().Text();
  term.Type("144\r5\r");
  ASSERT_TRUE(term.WaitForText("Grafische Darstellung ?")) << term.Screen().Text();
}

TEST(TerminalEdgesTest, DeadlySignalsRestoreTheTerminalAndKillByTheSameSignal) {
  NoCoreFiles();
  for (const int sig :
       {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU, SIGPIPE, SIGRTMIN}) {
    PtyTerminal term(kProgram, {}, PtyTerminal::Environment());
    ASSERT_TRUE(term.WaitForText(kMenuEnd)) << sig;
    const std::size_t before = term.OutputSize();
    term.Signal(sig);
    ASSERT_TRUE(term.WaitForExit()) << sig;
    EXPECT_EQ(term.ExitStatus(), 128 + sig) << sig;
    ExpectModesRestored(term);
    const std::string last = term.Output().substr(before);
    EXPECT_NE(last.find("\x1b[?1l\x1b>"), std::string::npos) << sig;  // keypad mode off
    EXPECT_NE(last.find("\x1b[?25h"), std::string::npos) << sig;      // the cursor shown
  }
}

TEST(TerminalEdgesTest, ADeadlySignalTakesAKittyPictureAway) {
  NoCoreFiles();
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=kitty"}));
  ToTheDrawingQuestion(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForOutput("\x1b_Ga=T"));
  term.WaitForQuiet();
  const std::size_t before = term.OutputSize();
  term.Signal(SIGQUIT);
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 128 + SIGQUIT);
  EXPECT_NE(term.Output().find("\x1b_Ga=d,d=I", before), std::string::npos);
  ExpectModesRestored(term);
}

TEST(TerminalEdgesTest, StoppedTheTerminalIsTheShellsAndContinuedTheScreenIsWhole) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText(kMenuEnd));
  term.Signal(SIGTSTP);
  ASSERT_TRUE(term.WaitForStop());
  ExpectModesRestored(term);
  // The shell clears the screen and prompts while the program is stopped.
  term.OtherProgramWrites("\x1b[H\x1b[2J$ fg\r\n");
  term.Signal(SIGCONT);
  ASSERT_TRUE(term.WaitForText(kMenuEnd)) << term.Screen().Text();
  const PtyScreen& screen = term.Screen();
  EXPECT_TRUE(screen.Line(1).starts_with("╔═══")) << screen.Text();
  EXPECT_NE(screen.Line(3).find("1   Parabolspiegelberechnung"), std::string::npos);
  EXPECT_TRUE(screen.Line(25).starts_with("╚═══")) << screen.Text();
  EXPECT_FALSE(screen.Contains("$ fg"));
  EXPECT_EQ(screen.Foreground(1, 1), 14);
  EXPECT_EQ(screen.Background(40, 12), 1);
  const termios modes = term.Modes();
  EXPECT_EQ(modes.c_lflag & (ECHO | ICANON | ISIG), 0u);
  // Ctrl-C is a key again, the dialogue's Ctrl-Break.
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
  ExpectModesRestored(term);
}

TEST(TerminalEdgesTest, StoppedAndContinuedTwiceInADrawing) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}));
  ToTheDrawingQuestion(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForText("Beliebige Taste")) << term.Screen().Text();
  for (int round = 0; round < 2; ++round) {
    term.Signal(SIGTSTP);
    ASSERT_TRUE(term.WaitForStop()) << round;
    term.OtherProgramWrites("\x1b[H\x1b[2J");
    term.Signal(SIGCONT);
    ASSERT_TRUE(term.WaitForText("Beliebige Taste")) << round << term.Screen().Text();
  }
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Noch eine Berechnung (J/N)?")) << term.Screen().Text();
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
}

TEST(TerminalEdgesTest, DelaysOfOldTerminalsAreNotShownAsText) {
  for (const char* type : {"vt100", "vt102"}) {
    PtyTerminal term(kProgram, {}, PtyTerminal::Environment({}, type));
    ASSERT_TRUE(term.WaitForText(kMenuEnd)) << type << term.Screen().Text();
    const PtyScreen& screen = term.Screen();
    EXPECT_FALSE(screen.Contains("$<")) << type << screen.Text();
    EXPECT_EQ(term.Output().find("$<"), std::string::npos) << type;
    EXPECT_TRUE(screen.Line(1).starts_with("╔═══")) << type << screen.Text();
    EXPECT_EQ(screen.Line(10).find("Gib bitte die Ziffer ein : "), 21u) << type << screen.Text();
    term.Type("0\r");
    ASSERT_TRUE(term.WaitForExit()) << type;
    EXPECT_EQ(term.ExitStatus(), 1) << type;
  }
}

TEST(TerminalEdgesTest, AWindowOfAbsurdPixelsStillTakesCtrlC) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=kitty"}));
  ToTheDrawingQuestion(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForOutput("\x1b_Ga=T"));
  term.WaitForQuiet();
  term.Resize(80, 25, 65535, 65535);
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit(20000));
  EXPECT_EQ(term.ExitStatus(), 255);
  ExpectModesRestored(term);
}

// How many cells of a window beyond the program's 80 x 25 do not keep the terminal's own
// colours, and the first of them; empty when all do.
std::string ColouredBeyondTheScreen(const PtyScreen& screen) {
  int count = 0;
  std::string first;
  for (int line = 1; line <= screen.LineCount(); ++line) {
    for (int column = 1; column <= screen.Columns(); ++column) {
      if (column <= 80 && line <= 25) continue;
      if (screen.Background(column, line) != -1 || screen.Reverse(column, line)) {
        if (count++ == 0) first = std::to_string(column) + "," + std::to_string(line);
      }
    }
  }
  return count == 0 ? "" : std::to_string(count) + " cells, the first at " + first;
}

// A window larger than the screen (xterm's own TERM, whose erasing fills the background, and
// one of 256 colours): around the screen, in a drawing and after the end, the terminal's own
// colours; no cursor on a drawing.
TEST(TerminalEdgesTest, AroundTheScreenOfALargeWindowTheTerminalKeepsItsColours) {
  for (const char* type : {"xterm", "xterm-256color"}) {
    SCOPED_TRACE(type);
    PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}, type),
                     100, 42);
    ASSERT_TRUE(term.WaitForText(kMenuEnd)) << term.Screen().Text();
    term.WaitForQuiet();
    EXPECT_EQ(term.Screen().Background(1, 1), 1);  // the menu's blue
    EXPECT_EQ(ColouredBeyondTheScreen(term.Screen()), "");
    EXPECT_TRUE(term.Screen().CursorVisible());

    term.Type("1\r");
    ASSERT_TRUE(term.WaitForText("Entwurf eines Parabol-Reflektors")) << term.Screen().Text();
    term.WaitForQuiet();
    EXPECT_EQ(term.Screen().Background(60, 20), 1);
    EXPECT_EQ(ColouredBeyondTheScreen(term.Screen()), "");
    EXPECT_FALSE(term.Screen().CursorVisible());

    term.Type("x");
    ASSERT_TRUE(term.WaitForText("Durchmesser des Reflektors")) << term.Screen().Text();
    term.WaitForQuiet();
    EXPECT_TRUE(term.Screen().CursorVisible());
    EXPECT_EQ(ColouredBeyondTheScreen(term.Screen()), "");

    term.Type("\x03");
    ASSERT_TRUE(term.WaitForExit());
    ExpectModesRestored(term);
    EXPECT_EQ(ColouredBeyondTheScreen(term.Screen()), "");
    // The shell's next words, where the cursor was left, in its own colours.
    const int line = term.Screen().CursorLine();
    term.OtherProgramWrites("\r\n$ ls\r\n");
    EXPECT_EQ(term.Screen().Background(1, line + 1), -1);
    EXPECT_EQ(term.Screen().Background(3, line + 1), -1);
  }
}

}  // namespace
}  // namespace parayagi::testing

namespace parayagi::testing {
namespace {

// The SGR parameters of every colour the bytes set (30-49, 90-107), in order.
std::vector<int> ColoursSet(const std::string& bytes) {
  std::vector<int> colours;
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 2)) {
    const std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || bytes[end] != 'm') continue;
    std::size_t start = at + 2;
    while (start < end) {
      const std::size_t semicolon = std::min(bytes.find(';', start), end);
      const int n = semicolon > start ? std::stoi(bytes.substr(start, semicolon - start)) : 0;
      if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) colours.push_back(n);
      start = semicolon + 1;
    }
  }
  return colours;
}

// NO_COLOR: the screens, a drawing included, in attributes only.
TEST(TerminalEdgesTest, WithNoColorNoColourIsSet) {
  PtyTerminal term(kProgram, {},
                   PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols", "NO_COLOR=1"}));
  ASSERT_TRUE(term.WaitForText(kMenuEnd)) << term.Screen().Text();
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForText("Entwurf eines Parabol-Reflektors")) << term.Screen().Text();
  term.WaitForQuiet();
  term.Type("x");
  ASSERT_TRUE(term.WaitForText("Durchmesser des Reflektors")) << term.Screen().Text();
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_THAT(ColoursSet(term.Output()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace parayagi::testing
