#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pty_expectations.h"
#include "support/pty_terminal.h"

// A whole Yagi calculation in a real terminal, from the main menu through the rules, the
// entries, the result table and the drawing back to the exit box.

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";

// Braille dots (U+2800 to U+28FF), of which the symbol presentation builds its pictures.
bool ShowsBraille(const PtyScreen& screen) {
  const std::string text = screen.Text();
  for (std::size_t at = text.find('\xE2'); at != std::string::npos;
       at = text.find('\xE2', at + 1)) {
    const unsigned char next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0xA0 && next <= 0xA3) return true;
  }
  return false;
}

TEST(YagiTerminalTest, WholeRunFromTheMenuBackToTheExitBox) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}));
  ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein")) << term.Screen().Text();
  term.Type("2\r");
  ASSERT_TRUE(term.WaitForText(" Beliebige Taste zum Fortfahren ... ")) << term.Screen().Text();
  term.WaitForQuiet();
  EXPECT_EQ(term.Screen().Line(3),
            "║                    U K W  - Y A G I - A N T E N N E                         ║");
  EXPECT_EQ(term.Screen().Line(25),
            "╚════════════════════ Beliebige Taste zum Fortfahren ... ═════════════════════╝");

  term.Type("\x1bOP");  // F1: one key like any other
  ASSERT_TRUE(term.WaitForText("Welche Mitten-Frequenz (MHz): ")) << term.Screen().Text();
  EXPECT_TRUE(term.Screen().Contains("D a t e n - E i n g a b e"));
  term.Type("144\r");
  ASSERT_TRUE(term.WaitForText("Wieviel Elemente ( 3 - 15 ) : ")) << term.Screen().Text();
  term.Type("5\r");
  ASSERT_TRUE(term.WaitForText(" Grafische Darstellung ? ")) << term.Screen().Text();
  term.WaitForQuiet();
  const std::vector<std::string> table = {
      "║                            E r g e b n i s                                  ║",
      "║                                                                             ║",
      "║           Der 5 Element-Yagi für   144 MHz hat folgende Werte:              ║",
      "║                                                     Abstand                 ║",
      "║               Reflektorlänge : 103.7 cm             52.1 cm                 ║",
      "║               Strahlerlänge  :  98.8 cm             -------                 ║",
      "║               Direktor  1    :  93.8 cm             41.7 cm                 ║",
      "║               Direktor  2    :  92.9 cm             45.8 cm                 ║",
      "║               Direktor  3    :  91.9 cm             50.4 cm                 ║",
      "║                                                                             ║",
  };
  std::vector<std::string> lines = term.Screen().Lines();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(lines[2 + i], table[i]) << "line " << 3 + i;
  }
  EXPECT_EQ(lines[22],
            "║               Die Boomlänge beträgt 1.90 m.                                 ║");
  EXPECT_EQ(term.Screen().Foreground(20, 7), 14);  // yellow on blue
  EXPECT_EQ(term.Screen().Background(20, 7), 1);

  term.Type("j");
  ASSERT_TRUE(term.WaitForText("U K W - Y A G I")) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& drawing = term.Screen();
  EXPECT_TRUE(ShowsBraille(drawing)) << drawing.Text();
  for (const char* text :
       {"Längen (cm)", "Abstände (cm)", "R   = 103.7", "S   =  98.8", "R   - S   =  52.1",
        "D 2 - D 3 =  50.4", "Boomlänge = 1.90 m", "Beliebige Taste"}) {
    EXPECT_TRUE(drawing.Contains(text)) << text << "\n" << drawing.Text();
  }

  term.Type(" ");
  ASSERT_TRUE(term.WaitForText(" Noch eine Berechnung (J/N)? ")) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& box = term.Screen();
  EXPECT_FALSE(ShowsBraille(box)) << box.Text();
  EXPECT_FALSE(box.Contains("Boomlänge"));
  EXPECT_EQ(box.Line(10), "                   ║     Noch eine Berechnung (J/N)?       ║");
  EXPECT_EQ(box.Foreground(26, 10), 0);  // the question black on green
  EXPECT_EQ(box.Background(26, 10), 2);

  term.Type("N");
  ASSERT_TRUE(term.WaitForText(" Programm beenden ? ")) << term.Screen().Text();
  term.Type("J");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
  ExpectModesRestored(term);
}

}  // namespace
}  // namespace parayagi::testing
