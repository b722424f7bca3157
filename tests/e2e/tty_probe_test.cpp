#include <gtest/gtest.h>
#include <signal.h>

#include "support/pty_expectations.h"
#include "support/pty_terminal.h"

namespace parayagi::testing {
namespace {

const std::string kProbe = PARAYAGI_BINARY_DIR "/tty_probe";

TEST(TtyProbeTest, FramedScreenInItsColours) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:")) << term.Screen().Text();
  const PtyScreen& screen = term.Screen();
  EXPECT_EQ(screen.Line(1).substr(0, 9), "╔══");
  EXPECT_EQ(screen.Line(25).substr(0, 3), "╚");
  EXPECT_EQ(screen.Line(3),
            "║  Prüfbild                                                                   ║");
  EXPECT_EQ(screen.Foreground(1, 1), 14);  // yellow
  EXPECT_EQ(screen.Background(1, 1), 1);   // on blue
  EXPECT_EQ(screen.Background(40, 12), 1);
  EXPECT_EQ(screen.Foreground(4, 3), 0);  // black on green
  EXPECT_EQ(screen.Background(4, 3), 2);
  EXPECT_EQ(screen.CursorColumn(), 10);
  EXPECT_EQ(screen.CursorLine(), 5);
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
  ExpectModesRestored(term);
}

TEST(TtyProbeTest, SameColoursOnEveryKindOfTerminal) {
  const std::vector<std::vector<std::string>> environments = {
      PtyTerminal::Environment({}, "xterm"),  // 8 colours: bright as bold
      PtyTerminal::Environment({}, "linux"),
      PtyTerminal::Environment({}, "tmux-256color"),  // no background colour erase
      PtyTerminal::Environment({"COLORTERM=truecolor"}),
  };
  for (const auto& env : environments) {
    PtyTerminal term(kProbe, {}, env);
    ASSERT_TRUE(term.WaitForText("Taste:")) << env[0];
    const PtyScreen& screen = term.Screen();
    EXPECT_EQ(screen.Foreground(1, 1), 14) << env[0];
    EXPECT_EQ(screen.Background(1, 1), 1) << env[0];
    EXPECT_EQ(screen.Background(40, 12), 1) << env[0];
    EXPECT_EQ(screen.Foreground(4, 3), 0) << env[0];
    EXPECT_EQ(screen.Background(4, 3), 2) << env[0];
    term.Type("q");
    ASSERT_TRUE(term.WaitForExit());
  }
}

TEST(TtyProbeTest, ModesSetAtStartAreUndoneAtTheEnd) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
  const std::string& out = term.Output();
  EXPECT_TRUE(out.starts_with("\x1b[?1h\x1b=\x1b[?1036s\x1b[?1036h"));  // keypad, Alt as Esc
  EXPECT_NE(out.find("\x1b[?1l\x1b>\x1b[?1036r"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[?1049h"), std::string::npos);  // never the alternate screen
}

TEST(TtyProbeTest, KeysArriveAsPcCodes) {
  struct Case {
    const char* bytes;
    const char* shown;
  };
  const Case cases[] = {
      {"a", "Taste: 97"},        {"\xc3\xa4", "Taste: 132"},   {"\x7f", "Taste: 8"},
      {"\x1bOP", "Taste: 1059"}, {"\x1b[1;5D", "Taste: 1115"}, {"\x1bx", "Taste: 1045"},
      {"\x1b", "Taste: 27"},     {"\x1b[6;5~", "Taste: 1118"},
  };
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  for (const Case& c : cases) {
    term.Type(c.bytes);
    EXPECT_TRUE(term.WaitForText(c.shown)) << c.shown << "\n" << term.Screen().Text();
    term.Type("z");  // something else between, so each answer is a new screen
    ASSERT_TRUE(term.WaitForText("Taste: 122"));
  }
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
}

TEST(TtyProbeTest, TypedLineEchoesAndEdits) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.Type("l");
  term.Type("12,x\x7f\x7f.5\r");
  ASSERT_TRUE(term.WaitForText("Zeile: 12.5")) << term.Screen().Text();
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
}

TEST(TtyProbeTest, CtrlCEndsWith255AndLeavesTheScreenAboveThePrompt) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
  ExpectModesRestored(term);
  // "^C" and a line end at the cursor; the frame's last line is 25, so the screen scrolled
  // one line for the prompt, and the frame stays visible above it.
  const PtyScreen& screen = term.Screen();
  EXPECT_TRUE(screen.Line(4).starts_with("║ Taste: ^C  ")) << screen.Text();
  EXPECT_EQ(screen.Line(24).substr(0, 3), "╚");
  EXPECT_EQ(screen.Line(25), "");
  EXPECT_EQ(screen.CursorLine(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.Background(1, 25), -1);  // the prompt's line in the terminal's own colours
}

TEST(TtyProbeTest, SignalsEndWithConventionalStatuses) {
  for (auto [sig, status] : {std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
    PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
    ASSERT_TRUE(term.WaitForText("Taste:"));
    term.Signal(sig);
    ASSERT_TRUE(term.WaitForExit());
    EXPECT_EQ(term.ExitStatus(), status);
    ExpectModesRestored(term);
  }
}

TEST(TtyProbeTest, FatalSignalRestoresTheModes) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.Type("f");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 128 + SIGABRT);
  ExpectModesRestored(term);
}

TEST(TtyProbeTest, SmallWindowShowsANoticeUntilItIsLargeEnough) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment(), 80, 25);
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.Resize(70, 20);
  ASSERT_TRUE(term.WaitForText("Das Fenster ist zu klein")) << term.Screen().Text();
  term.Type("a");  // typed blind: ignored
  term.WaitForQuiet();
  term.Resize(100, 30);
  ASSERT_TRUE(term.WaitForText("Taste:")) << term.Screen().Text();
  EXPECT_TRUE(term.Screen().Line(3).starts_with("║  Prüfbild"));
  EXPECT_FALSE(term.Screen().Contains("zu klein"));
  EXPECT_FALSE(term.Screen().Contains("Taste: 97"));
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
}

TEST(TtyProbeTest, StartInASmallWindow) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment(), 60, 20);
  ASSERT_TRUE(term.WaitForText("Das Fenster ist zu klein")) << term.Screen().Text();
  term.Resize(80, 25);
  ASSERT_TRUE(term.WaitForText("Taste:")) << term.Screen().Text();
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
}

TEST(TtyProbeTest, FirstFrameStaysSmall) {
  PtyTerminal term(kProbe, {}, PtyTerminal::Environment());
  ASSERT_TRUE(term.WaitForText("Taste:"));
  term.WaitForQuiet();
  EXPECT_LT(term.OutputSize(), 2048u);
  const std::size_t before = term.OutputSize();
  term.Type("7");
  ASSERT_TRUE(term.WaitForText("Taste: 55"));
  term.WaitForQuiet();
  EXPECT_LT(term.OutputSize() - before, 64u);
  term.Type("q");
  ASSERT_TRUE(term.WaitForExit());
}

}  // namespace
}  // namespace parayagi::testing
