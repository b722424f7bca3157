#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "platform/console/program_ending.h"
#include "support/spoken_language.h"
#include "support/test_rig.h"

namespace parayagi {
namespace {

using testing::ScreenDump;
using testing::TestRig;

const std::vector<std::string> kMenu = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                  1   Parabolspiegelberechnung                               ║",
    "║                                                                             ║",
    "║                  2   UKW-Yagi-Berechnung                                    ║",
    "║                                                                             ║",
    "║                  0   Programmende                                           ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  Gib bitte die Ziffer ein :                                 ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚═════════════════════════════════════════════════════════════════════════════╝",
};

const std::vector<std::string> kExitBox = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  ╔═══════════════════════════════════════╗                  ║",
    "║                  ║                                       ║                  ║",
    "║                  ║         Programm beenden ?            ║                  ║",
    "║                  ║                                       ║                  ║",
    "║                  ╚═══════════════════════════════════════╝                  ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚═════════════════════════════════════════════════════════════════════════════╝",
};

int RunProgram(TestRig& rig) { return rig.RunMenu(); }

TEST(MainMenuTest, ShowsTheFramedMenuInYellowOnBlueAndWaitsAtTheEntry) {
  TestRig rig;
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), kMenu) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(1, 1), 30);    // frame in the normal colours
  EXPECT_EQ(rig.Attr(20, 3), 30);   // texts too
  EXPECT_EQ(rig.Attr(40, 15), 31);  // the first pass clears in the start colours
  EXPECT_EQ(rig.Attr(80, 25), 31);
  EXPECT_EQ(rig.console.Screen().cursor_column, 47);
  EXPECT_EQ(rig.console.Screen().cursor_line, 10);
}

TEST(MainMenuTest, InEnglishTheMenuReadsInEnglishOnTheSameCells) {
  const testing::SpokenLanguage english(Language::kEnglish);
  TestRig rig;
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  std::vector<std::string> expected = kMenu;
  expected[2] = "║                  1   Parabolic dish calculation                             ║";
  expected[4] = "║                  2   VHF Yagi calculation                                   ║";
  expected[6] = "║                  0   End of program                                         ║";
  expected[9] = "║                  Please enter the digit :                                   ║";
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.Screen().cursor_column, 45);
}

TEST(MainMenuTest, ChoiceZeroEndsWithStatusOneAndLeavesTheMenu) {
  TestRig rig;
  rig.keys.Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
  std::vector<std::string> expected = kMenu;
  expected[9] = "║                  Gib bitte die Ziffer ein : 0                               ║";
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.WhereX(), 1);
  EXPECT_EQ(rig.console.WhereY(), 11);
}

TEST(MainMenuTest, OtherNumbersAskWhetherToEndInBlackOnGreen) {
  for (const char* typed : {"3", "-1", "99"}) {
    TestRig rig;
    rig.keys.Line(typed);
    EXPECT_EQ(RunProgram(rig), kInputExhausted);
    EXPECT_EQ(rig.Lines(), kExitBox) << ScreenDump(rig.Lines());
    EXPECT_EQ(rig.Attr(29, 10), 32);  // the question's cells
    EXPECT_EQ(rig.Attr(48, 10), 32);
    EXPECT_EQ(rig.Attr(28, 10), 30);  // the rest of the box
    EXPECT_EQ(rig.Attr(49, 10), 30);
    EXPECT_EQ(rig.Attr(40, 9), 30);
  }
}

TEST(MainMenuTest, ExitBoxAnswers) {
  struct Case {
    const char* name;
    std::function<void(testing::ScriptedKeys&)> answer;
    int status;
  };
  const Case cases[] = {
      {"J", [](auto& k) { k.Key('J'); }, 0},
      {"j", [](auto& k) { k.Key('j'); }, 0},
      {"N", [](auto& k) { k.Key('N'); }, kInputExhausted},
      {"Esc", [](auto& k) { k.Key(27); }, kInputExhausted},
      {"FunctionKey", [](auto& k) { k.Extended(59); }, kInputExhausted},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.keys.Line("7");
    c.answer(rig.keys);
    EXPECT_EQ(RunProgram(rig), c.status) << c.name;
    if (c.status == 0) {
      EXPECT_EQ(rig.Lines(), std::vector<std::string>(25, "")) << c.name;
      EXPECT_EQ(rig.Attr(1, 1), 15);
      EXPECT_EQ(rig.Attr(80, 25), 15);
      EXPECT_EQ(rig.console.WhereX(), 1);
      EXPECT_EQ(rig.console.WhereY(), 1);
      EXPECT_EQ(rig.console.Screen().cursor_line, 1) << "the terminal is left with it there";
    } else {
      EXPECT_EQ(rig.Lines(), kMenu) << c.name << "\n" << ScreenDump(rig.Lines());
      EXPECT_EQ(rig.Attr(40, 15), 30) << "later passes clear in the normal colours";
    }
  }
}

TEST(MainMenuTest, TheSecondCodeOfAFunctionKeyInTheExitBoxIsDroppedByTheMenuEntry) {
  TestRig rig;
  rig.keys.Line("7").Extended(59).Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
}

TEST(MainMenuTest, TheChoiceIsTheFirstWordAndTheRestOfTheLineIsDropped) {
  TestRig rig;
  rig.keys.Line("   5 0").Key('N').Line("0");
  EXPECT_EQ(RunProgram(rig), 1);  // 5 asks to end; the 0 behind it was dropped
  EXPECT_EQ(rig.keys.Waits(), 10);
}

TEST(MainMenuTest, AnEmptyLineMovesTheEntryToTheNextLine) {
  TestRig rig;
  rig.keys.Enter().Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
  EXPECT_EQ(rig.Line(11).substr(0, 3), "0  ");
}

TEST(MainMenuTest, AWordThatIsNoNumberIsAskedForAgain) {
  TestRig rig;
  rig.keys.Line("zwei");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  std::vector<std::string> expected = kMenu;
  expected[23] = "║             Bitte eine ganze Zahl eingeben (-32768 bis 32767).              ║";
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.WhereX(), 47);
  EXPECT_EQ(rig.console.WhereY(), 10);
  rig.keys.Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
}

TEST(MainMenuTest, CtrlBreakEndsWith255AfterCaretC) {
  TestRig rig;
  rig.keys.Type("1").Break();
  EXPECT_EQ(RunProgram(rig), 255);
  EXPECT_EQ(rig.Lines()[9],
            "║                  Gib bitte die Ziffer ein : 1^C                             ║");
  EXPECT_EQ(rig.console.WhereY(), 11);
}

TEST(MainMenuTest, MonochromeModesUseWhiteOnBlackAndBlackOnBrown) {
  TestRig rig(7);
  rig.keys.Line("4");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Attr(1, 1), 15);
  EXPECT_EQ(rig.Attr(29, 10), 96);
  EXPECT_EQ(rig.Attr(28, 10), 15);
}

TEST(MainMenuTest, ModesOfNoGroupKeepTheColoursInForce) {
  TestRig rig(0);
  rig.keys.Line("4");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Attr(1, 1), 0x0B);  // foreground 11 from the menu stays in force
  EXPECT_EQ(rig.Attr(40, 15), 0x0B);
}

}  // namespace
}  // namespace parayagi
