// The built program under an English locale that is not installed (only C.UTF-8 need be): the
// menu, a Yagi calculation and the exit box in English, answered with the English keys.

#include <gtest/gtest.h>

#include <string>

#include "support/pty_expectations.h"
#include "support/pty_terminal.h"

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";

TEST(EnglishTerminalTest, TheMenuAndACalculationReadInEnglishAndYEnds) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"LANG=en_US.UTF-8"}));
  ASSERT_TRUE(term.WaitForText("Please type in the digit : ")) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& screen = term.Screen();
  EXPECT_EQ(screen.Line(3),
            "║                  1   Parabolic dish calculation                             ║");
  EXPECT_EQ(screen.Line(5),
            "║                  2   VHF Yagi calculation                                   ║");
  EXPECT_EQ(screen.Line(7),
            "║                  0   End of program                                         ║");
  EXPECT_EQ(screen.CursorColumn(), 47);  // where the German entry is
  EXPECT_EQ(screen.CursorLine(), 10);

  term.Type("2\r");
  ASSERT_TRUE(term.WaitForText(" Press any key to continue ... ")) << screen.Text();
  EXPECT_TRUE(screen.Contains("V H F  - Y A G I - A N T E N N A"));
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Which centre frequency (MHz): ")) << screen.Text();
  term.Type("144\r5\r");
  ASSERT_TRUE(term.WaitForText(" Show the drawing ? ")) << screen.Text();
  EXPECT_TRUE(screen.Contains("The 5-element Yagi for   144 MHz has these dimensions:"));
  EXPECT_TRUE(screen.Contains("Driven element :  98.8 cm"));
  term.Type("n");
  ASSERT_TRUE(term.WaitForText(" Another calculation (Y/N)? ")) << screen.Text();
  term.Type("n");
  ASSERT_TRUE(term.WaitForText(" Quit the program ? ")) << screen.Text();
  term.Type("j");  // the German yes is no answer in English: the menu again
  ASSERT_TRUE(term.WaitForText("Please type in the digit : ")) << screen.Text();
  term.Type("3\r");
  ASSERT_TRUE(term.WaitForText(" Quit the program ? ")) << screen.Text();
  term.Type("y");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
  ExpectModesRestored(term);
}

}  // namespace
}  // namespace parayagi::testing
