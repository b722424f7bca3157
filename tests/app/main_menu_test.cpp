/*
 * Runs the main menu against a scripted keyboard and an in-memory screen, then compares the exit
 * status, the text, the colour attributes and the cursor with what is expected. Keys are queued on
 * a TestRig before the run; when the script runs dry while the menu still waits for input, the run
 * ends with kInputExhausted, which lets a test look at the screen at that moment. Whole-screen
 * tests run once in each language and take their expectation from German and English pairs; the
 * others run once. Choice 0 ends with 1, a confirmed exit box with 0 and Ctrl-Break with 255.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "platform/console/program_ending.h"
#include "support/both_languages.h"
#include "support/test_rig.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::ScreenDump;
using testing::TestRig;

using Screen = std::vector<std::string>;

const Screen kMenuGerman = {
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

// The English prompt is 26 characters long like the German one, which is why a single kEntryColumn
// serves both languages.
const Screen kMenuEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                  1   Parabolic dish calculation                             ║",
    "║                                                                             ║",
    "║                  2   VHF Yagi calculation                                   ║",
    "║                                                                             ║",
    "║                  0   End of program                                         ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  Please type in the digit :                                 ║",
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

// German comes first and English second, here and in the other pairs; In() picks the one for the
// language of the running test.
const Bilingual<Screen> kMenu = {kMenuGerman, kMenuEnglish};

// The cursor behind the menu's prompt.
constexpr int kEntryColumn = 47;

const Screen kExitBoxGerman = {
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

const Screen kExitBoxEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  ╔═══════════════════════════════════════╗                  ║",
    "║                  ║                                       ║                  ║",
    "║                  ║         Quit the program ?            ║                  ║",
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

const Bilingual<Screen> kExitBox = {kExitBoxGerman, kExitBoxEnglish};

// The whole-screen tests, once in each language.
class MainMenuScreenTest : public testing::InEachLanguage<> {};

// Without this instantiation the TEST_P bodies would not run. The plain tests below use another
// suite name, MainMenuTest, because GoogleTest allows only one fixture class in a suite.
INSTANTIATE_TEST_SUITE_P(Languages, MainMenuScreenTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// Can be called again on the same rig after more keys are queued, as the test of a word that is no
// number does.
int RunProgram(TestRig& rig) { return rig.RunMenu(); }

TEST_P(MainMenuScreenTest, ShowsTheFramedMenuInYellowOnBlueAndWaitsAtTheEntry) {
  TestRig rig;
  // No key is queued, so the first read at the entry already ends the run.
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kMenu)) << ScreenDump(rig.Lines());
  // Attributes hold the background in the high four bits and the foreground in the low four: 30 is
  // 0x1E, yellow on blue, and 31 is 0x1F, white on blue.
  EXPECT_EQ(rig.Attr(1, 1), 30);    // frame in the normal colours
  EXPECT_EQ(rig.Attr(20, 3), 30);   // texts too
  EXPECT_EQ(rig.Attr(40, 15), 31);  // the first pass clears in the start colours
  EXPECT_EQ(rig.Attr(80, 25), 31);
  // The prompt starts in column 20 and is 26 characters long, so it ends in column 45; one blank
  // follows and the entry begins in column 47.
  EXPECT_EQ(rig.console.Screen().cursor_column, kEntryColumn);
  EXPECT_EQ(rig.console.Screen().cursor_line, 10);
}

TEST_P(MainMenuScreenTest, ChoiceZeroEndsWithStatusOneAndLeavesTheMenu) {
  TestRig rig;
  rig.keys.Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
  Screen expected = In(kMenu);
  // Only the typed digit, echoed in column 47, may differ from the untouched menu.
  expected[9] = In(Bilingual<std::string>{
      "║                  Gib bitte die Ziffer ein : 0                               ║",
      "║                  Please type in the digit : 0                               ║"});
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
  // Enter has moved the cursor to the start of the line below the prompt.
  EXPECT_EQ(rig.console.WhereX(), 1);
  EXPECT_EQ(rig.console.WhereY(), 11);
}

TEST_P(MainMenuScreenTest, OtherNumbersAskWhetherToEndInBlackOnGreen) {
  for (const char* typed : {"3", "-1", "99"}) {
    // A new rig for each number keeps the screen and the keys of one case out of the next.
    TestRig rig;
    rig.keys.Line(typed);
    EXPECT_EQ(RunProgram(rig), kInputExhausted);
    EXPECT_EQ(rig.Lines(), In(kExitBox)) << ScreenDump(rig.Lines());
    // The question is 18 characters long in both languages and fills columns 30 to 47. The green,
    // attribute 32 or 0x20, reaches one blank further on each side, to columns 29 and 48.
    EXPECT_EQ(rig.Attr(29, 10), 32);  // the question's cells
    EXPECT_EQ(rig.Attr(48, 10), 32);
    EXPECT_EQ(rig.Attr(28, 10), 30);  // the rest of the box
    EXPECT_EQ(rig.Attr(49, 10), 30);
    EXPECT_EQ(rig.Attr(40, 9), 30);
  }
}

// Yes is "J" in German and "Y" in English; each language's yes is no answer in the other.
TEST_P(MainMenuScreenTest, ExitBoxAnswers) {
  // After any answer but yes the menu returns and finds no more keys. An exit box still waiting
  // would give the same status, so the screen comparison in the loop is what tells the two apart.
  constexpr int kMenuAgain = kInputExhausted;
  struct Case {
    const char* name;
    std::function<void(testing::ScriptedKeys&)> answer;
    Bilingual<int> status;
  };
  const Case cases[] = {
      {"J", [](auto& k) { k.Key('J'); }, {0, kMenuAgain}},
      {"j", [](auto& k) { k.Key('j'); }, {0, kMenuAgain}},
      {"Y", [](auto& k) { k.Key('Y'); }, {kMenuAgain, 0}},
      {"y", [](auto& k) { k.Key('y'); }, {kMenuAgain, 0}},
      {"N", [](auto& k) { k.Key('N'); }, {kMenuAgain, kMenuAgain}},
      {"Esc", [](auto& k) { k.Key(27); }, {kMenuAgain, kMenuAgain}},
      {"FunctionKey", [](auto& k) { k.Extended(59); }, {kMenuAgain, kMenuAgain}},
  };
  for (const Case& c : cases) {
    TestRig rig;
    // 7 is not on the menu, so it opens the exit box; the case's key then answers it.
    rig.keys.Line("7");
    c.answer(rig.keys);
    const int status = In(c.status);
    EXPECT_EQ(RunProgram(rig), status) << c.name;
    if (status == 0) {
      // A confirmed exit clears the whole screen, frame included, to white on black (15 is 0x0F)
      // and puts the cursor in the top left corner.
      EXPECT_EQ(rig.Lines(), std::vector<std::string>(25, "")) << c.name;
      EXPECT_EQ(rig.Attr(1, 1), 15);
      EXPECT_EQ(rig.Attr(80, 25), 15);
      EXPECT_EQ(rig.console.WhereX(), 1);
      EXPECT_EQ(rig.console.WhereY(), 1);
      EXPECT_EQ(rig.console.Screen().cursor_line, 1) << "the terminal is left with it there";
    } else {
      // The full comparison also shows that the 7 typed earlier is gone from the entry.
      EXPECT_EQ(rig.Lines(), In(kMenu)) << c.name << "\n" << ScreenDump(rig.Lines());
      EXPECT_EQ(rig.Attr(40, 15), 30) << "later passes clear in the normal colours";
    }
  }
}

TEST(MainMenuTest, TheSecondCodeOfAFunctionKeyInTheExitBoxIsDroppedByTheMenuEntry) {
  TestRig rig;
  // The box takes the key's first code as a no, which leaves 59, the code of ";", for the menu. If
  // the entry kept it, the choice would read ";0" and not be a number; status 1 shows that the 0
  // arrived alone.
  rig.keys.Line("7").Extended(59).Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
}

TEST(MainMenuTest, TheChoiceIsTheFirstWordAndTheRestOfTheLineIsDropped) {
  TestRig rig;
  rig.keys.Line("   5 0").Key('N').Line("0");
  EXPECT_EQ(RunProgram(rig), 1);  // 5 asks to end; the 0 behind it was dropped
  // The script holds 10 keys: six characters and Enter, then N, then 0 and Enter. Had the 0 behind
  // the 5 been kept, the menu would have ended with status 1 as well, but after 8 waits; the count
  // is what proves that it was dropped.
  EXPECT_EQ(rig.keys.Waits(), 10);
}

TEST(MainMenuTest, AnEmptyLineMovesTheEntryToTheNextLine) {
  TestRig rig;
  rig.keys.Enter().Line("0");
  EXPECT_EQ(RunProgram(rig), 1);
  EXPECT_EQ(rig.Line(11).substr(0, 3), "0  ");
}

TEST_P(MainMenuScreenTest, AWordThatIsNoNumberIsAskedForAgain) {
  TestRig rig;
  rig.keys.Line("zwei");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  Screen expected = In(kMenu);
  expected[23] = In(Bilingual<std::string>{
      "║             Bitte eine ganze Zahl eingeben (-32768 bis 32767).              ║",
      "║               Please enter a whole number (-32768 to 32767).                ║"});
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.WhereX(), kEntryColumn);
  EXPECT_EQ(rig.console.WhereY(), 10);
  // The same rig runs again with a valid choice, so a refused word leaves nothing behind that
  // spoils the next entry.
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
  // The argument is the video mode; 7 is the monochrome text mode.
  TestRig rig(7);
  rig.keys.Line("4");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Attr(1, 1), 15);
  // 96 is 0x60, black on brown, for the question's cells; column 28 just left of them keeps the
  // white on black of the rest.
  EXPECT_EQ(rig.Attr(29, 10), 96);
  EXPECT_EQ(rig.Attr(28, 10), 15);
}

TEST(MainMenuTest, ModesOfNoGroupKeepTheColoursInForce) {
  TestRig rig(0);
  rig.keys.Line("4");
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  // The frame and the cleared area share one attribute here, whereas the default rig's first pass
  // gives them 30 and 31.
  EXPECT_EQ(rig.Attr(1, 1), 0x0B);  // foreground 11 from the menu stays in force
  EXPECT_EQ(rig.Attr(40, 15), 0x0B);
}

}  // namespace
}  // namespace parayagi
