// The built program in a real (pseudo-)terminal: its menu, its endings, and the terminal it
// leaves to the shell.

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>

#include "support/pty_expectations.h"
#include "support/pty_terminal.h"

namespace parayagi::testing {
namespace {

// The directory macro must expand to a string literal, because it is joined to "/parayagi" by
// literal concatenation.
const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";

class ProgramTest : public ::testing::Test {
 protected:
  // Waits for the prompt so that no test types before the menu takes input. A fatal failure here
  // makes GoogleTest skip the test body.
  void SetUp() override {
    term = std::make_unique<PtyTerminal>(kProgram, std::vector<std::string>{},
                                         PtyTerminal::Environment());
    ASSERT_TRUE(term->WaitForText("Gib bitte die Ziffer ein : ")) << term->Screen().Text();
  }

  // Held by pointer so that a test can swap in a run with another environment; a reference to the
  // old run's screen must not be used after that.
  std::unique_ptr<PtyTerminal> term;
};

TEST_F(ProgramTest, MenuIsFramedYellowOnBlue) {
  const PtyScreen& screen = term->Screen();
  EXPECT_TRUE(screen.Line(1).starts_with("╔═══")) << screen.Text();
  // 18 blanks, 28 characters of text and 31 blanks fill 77 columns, which the two borders widen to
  // the frame's 79.
  EXPECT_EQ(screen.Line(3), "║" + std::string(18, ' ') + "1   Parabolspiegelberechnung" +
                                std::string(31, ' ') + "║")
      << screen.Text();
  EXPECT_NE(screen.Line(5).find("2   UKW-Yagi-Berechnung"), std::string::npos);
  EXPECT_NE(screen.Line(7).find("0   Programmende"), std::string::npos);
  EXPECT_TRUE(screen.Line(25).starts_with("╚═══"));
  // Two opposite corners of the frame, and the digit 1 of the first choice: the border and 18
  // blanks put it in column 20.
  for (auto [column, line] : {std::pair{1, 1}, std::pair{79, 25}, std::pair{20, 3}}) {
    EXPECT_EQ(screen.Foreground(column, line), 14) << column << "," << line;
    EXPECT_EQ(screen.Background(column, line), 1) << column << "," << line;
  }
  // The prompt starts in column 20 and is 27 characters long, its last blank included, so the
  // entry begins in column 47.
  EXPECT_EQ(screen.CursorColumn(), 47);
  EXPECT_EQ(screen.CursorLine(), 10);
}

TEST_F(ProgramTest, ChoiceZeroEndsWithStatusOneAndLeavesTheMenuAboveThePrompt) {
  term->Type("0\r");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitStatus(), 1);
  ExpectModesRestored(*term);
  // The frame reaches line 25, so the screen scrolled one line to make room for the prompt.
  const PtyScreen& screen = term->Screen();
  EXPECT_NE(screen.Line(9).find("Gib bitte die Ziffer ein : 0"), std::string::npos)
      << screen.Text();
  EXPECT_TRUE(screen.Line(24).starts_with("╚═══"));
  EXPECT_EQ(screen.Line(25), "");
  EXPECT_EQ(screen.CursorLine(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
  ASSERT_EQ(screen.ScrolledOff().size(), 1u);
  EXPECT_TRUE(screen.ScrolledOff()[0].starts_with("╔═══"));
}

TEST_F(ProgramTest, ExitBoxIsBlackOnGreenAndJEndsWithStatusZero) {
  term->Type("3\r");
  ASSERT_TRUE(term->WaitForText(" Programm beenden ? ")) << term->Screen().Text();
  const PtyScreen& screen = term->Screen();
  EXPECT_EQ(screen.Foreground(30, 10), 0);
  EXPECT_EQ(screen.Background(30, 10), 2);
  EXPECT_EQ(screen.Background(25, 10), 1);  // the rest of the box keeps the normal colours
  // The box acts on the key alone, without Enter, and ends with 0 where the menu's own choice 0
  // gives 1.
  term->Type("j");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitStatus(), 0);
  ExpectModesRestored(*term);
  for (int line = 1; line <= 25; ++line) EXPECT_EQ(screen.Line(line), "") << line;
  // The shell's prompt comes at the top of the blank screen, where the cursor was left.
  EXPECT_EQ(screen.CursorLine(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_F(ProgramTest, OtherKeyInTheExitBoxRedrawsTheMenu) {
  term->Type("3\r");
  ASSERT_TRUE(term->WaitForText(" Programm beenden ? "));
  term->Type("\x1bOP");  // F1: no character code
  ASSERT_TRUE(term->WaitForText("Gib bitte die Ziffer ein : ")) << term->Screen().Text();
  EXPECT_FALSE(term->Screen().Contains("Programm beenden"));
  // Status 1 below shows that the redrawn menu took this entry, since leaving through the box
  // would give 0.
  term->Type("0\r");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitStatus(), 1);
}

TEST_F(ProgramTest, DrawingShowsInTheTerminalAndGivesWayToTheTextScreen) {
  // The graphics setting is passed in the environment at the start, so the run from SetUp is
  // replaced by a new one.
  term = std::make_unique<PtyTerminal>(kProgram, std::vector<std::string>{},
                                       PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}));
  ASSERT_TRUE(term->WaitForText("Gib bitte die Ziffer ein : "));
  term->Type("2\r");
  ASSERT_TRUE(term->WaitForText("Beliebige Taste zum Fortfahren")) << term->Screen().Text();
  term->Type(" ");
  ASSERT_TRUE(term->WaitForText("Welche Mitten-Frequenz (MHz): ")) << term->Screen().Text();
  // Both answers, 144 MHz and 5 elements, are sent at once, so the second must survive until its
  // question reads it.
  term->Type("144\r5\r");
  ASSERT_TRUE(term->WaitForText("Grafische Darstellung ?")) << term->Screen().Text();
  term->Type("J");
  ASSERT_TRUE(term->WaitForText("Beliebige Taste")) << term->Screen().Text();
  // The drawing has to replace the text screen, not lie over it; after the next key the same is
  // checked the other way round.
  EXPECT_FALSE(term->Screen().Contains("Grafische Darstellung"));
  term->Type(" ");
  ASSERT_TRUE(term->WaitForText("Noch eine Berechnung (J/N)?")) << term->Screen().Text();
  EXPECT_FALSE(term->Screen().Contains("Beliebige Taste"));
  term->Type("\x03");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitStatus(), 255);
}

// Here Ctrl-C arrives as a typed byte and ends the dialogue with 255, whereas a SIGINT sent from
// outside gives 130.
TEST_F(ProgramTest, CtrlCShowsCaretCAndEndsWith255) {
  term->Type("\x03");
  ASSERT_TRUE(term->WaitForExit());
  EXPECT_EQ(term->ExitStatus(), 255);
  ExpectModesRestored(*term);
  EXPECT_TRUE(term->Screen().Contains("Gib bitte die Ziffer ein : ^C")) << term->Screen().Text();
}

TEST_F(ProgramTest, SignalsFromOutsideRestoreTheTerminal) {
  // The statuses follow the shell's convention of 128 plus the signal number: 128 + 15 = 143 for
  // SIGTERM, 128 + 2 = 130 for SIGINT.
  for (const auto& [signal, status] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}}) {
    // Each signal ends its program, so every round needs a fresh one; the first round also
    // discards the run from SetUp.
    term = std::make_unique<PtyTerminal>(kProgram, std::vector<std::string>{},
                                         PtyTerminal::Environment());
    ASSERT_TRUE(term->WaitForText("Gib bitte die Ziffer ein : "));
    term->Signal(signal);
    ASSERT_TRUE(term->WaitForExit()) << signal;
    EXPECT_EQ(term->ExitStatus(), status) << signal;
    ExpectModesRestored(*term);
  }
}

}  // namespace
}  // namespace parayagi::testing
