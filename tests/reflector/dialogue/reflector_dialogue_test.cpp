#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/console/program_ending.h"
#include "../reflector_session.h"

namespace parayagi {
namespace {

using testing::Asked;
using testing::RunProgram;
using testing::ScriptedKeys;
using testing::StartReflector;
using testing::TestRig;
using testing::TypeCalculation;

const std::string kDiameter = "5: Durchmesser des Reflektors in Meter (max. 2 m):";
const std::string kFocalLength = "6: Brennweite des Reflektors  in Meter:";
const std::string kFrequency = "7: Welche Arbeits-Frequenz (MHz)?";
const std::string kOutputChoice = "9: Ergebnis auf den Schirm (S) oder auf den Drucker (D)?";
const std::string kGainQuestion = "25: Soll der Gewinn berechnet werden (J/N) ?";
const std::string kGainAgain = "25: Noch eine Berechnung (J/N)?";
const std::string kDiagram = "25: Grafische Darstellung (J/N)?";
// Written over the gain question, which is longer on both sides.
const std::string kDiagramOverGainQuestion = "25: Soll  Grafische Darstellung (J/N)?";
const std::string kPromptBox = "10: Noch eine Berechnung (J/N)?";
const std::string kExitBox = "10: Programm beenden ?";
const std::string kUnchecked;  // the design diagram is not this calculator's screen

struct Step {
  std::function<void(ScriptedKeys&)> keys;
  std::string asked;  // what the program waits for after these keys
};

std::function<void(ScriptedKeys&)> Type(std::string text) {
  return [text](ScriptedKeys& keys) { keys.Type(text); };
}
std::function<void(ScriptedKeys&)> Calculation(std::string diameter, std::string output = "S") {
  return [=](ScriptedKeys& keys) { TypeCalculation(keys, diameter, "0.5", "1296", output); };
}

// Runs each prefix of `steps` as a whole session and checks what the program then waits for;
// the whole script, with "J" to the exit box after it, must end the program normally.
void ExpectQuestions(const std::vector<Step>& steps) {
  for (std::size_t count = 1; count <= steps.size(); ++count) {
    TestRig rig;
    StartReflector(rig.keys);
    for (std::size_t i = 0; i < count; ++i) steps[i].keys(rig.keys);
    ASSERT_EQ(RunProgram(rig), kInputExhausted) << "after step " << count;
    if (!steps[count - 1].asked.empty()) {
      EXPECT_EQ(Asked(rig), steps[count - 1].asked) << "after step " << count;
    }
  }
  ASSERT_EQ(steps.back().asked, kExitBox);
  TestRig rig;
  StartReflector(rig.keys);
  for (const Step& step : steps) step.keys(rig.keys);
  rig.keys.Type("J");
  EXPECT_EQ(RunProgram(rig), 0);
  EXPECT_TRUE(rig.keys.Empty());
}

// A calculation that starts a further one from its gain screen.
void AppendNestingCalculation(std::vector<Step>& steps, const std::string& diameter) {
  steps.push_back({Calculation(diameter), kGainQuestion});
  steps.push_back({Type("J"), kGainAgain});
  steps.push_back({Type("J"), kDiameter});
}

// A calculation shown on the screen, with no gain and no diagram, up to its prompt box.
void AppendPlainCalculation(std::vector<Step>& steps, const std::string& diameter) {
  steps.push_back({Calculation(diameter), kGainQuestion});
  steps.push_back({Type("N"), kDiagramOverGainQuestion});
  steps.push_back({Type("N"), kPromptBox});
}

TEST(ReflectorDialogueTest, WorkedExampleOnTheScreen) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::vector<std::string> table = {
      "╔═════════════════════════════════════════════════════════════════════════════╗",
      "║             Berechnung der Werte eines Parabol-Reflektors                   ║",
      "║             =============================================                   ║",
      "║                                                                             ║",
      "║        Durchmesser des Reflektors in Meter (max. 2 m): 1.2                  ║",
      "║        Brennweite des Reflektors  in Meter: 0.5                             ║",
      "║        Welche Arbeits-Frequenz (MHz)? 1296                                  ║",
      "║                                                                             ║",
      "║        Ergebnis auf den Schirm (S) oder auf den Drucker (D)? S              ║",
      "║                                                                             ║",
      "║         Achsenabstand    Tiefe       Achsenabstand     Tiefe                ║",
      "║              0 cm        0.00 cm           5 cm        0.12 cm              ║",
      "║             10 cm        0.50 cm          15 cm        1.12 cm              ║",
      "║             20 cm        2.00 cm          25 cm        3.12 cm              ║",
      "║             30 cm        4.50 cm          35 cm        6.12 cm              ║",
      "║             40 cm        8.00 cm          45 cm       10.12 cm              ║",
      "║             50 cm       12.50 cm          55 cm       15.12 cm              ║",
      "║             60 cm       18.00 cm                                            ║",
      "║                                                                             ║",
      "║                                                                             ║",
      "║                                                                             ║",
      "║                                                                             ║",
      "║                                                                             ║",
      "║                                                                             ║",
      "╚═════════════════ Soll der Gewinn berechnet werden (J/N) ? ══════════════════╝",
  };
  EXPECT_EQ(rig.Lines(), table) << testing::ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(16, 12), 30);  // the table in the normal colours, yellow on blue

  TestRig gain;
  StartReflector(gain.keys);
  TypeCalculation(gain.keys, "1.2", "0.5", "1296", "S");
  gain.keys.Type("J");
  ASSERT_EQ(RunProgram(gain), kInputExhausted);
  const std::string blank =
      "║                                                                             ║";
  const std::vector<std::string> gain_screen = {
      "╔═════════════════════════════════════════════════════════════════════════════╗",
      blank,
      "║                  Gewinn und Öffnungswinkel des Reflektors                   ║",
      "║                  ========================================                   ║",
      blank,
      blank,
      blank,
      blank,
      "║      Der Gewinn beträgt: 21.6 dB gegenüber einem isotropen Strahler.        ║",
      blank,
      "║      Die Strahlungskeule hat eine Öffnungswinkel von 13.7 Grad              ║",
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      "╚════════════════════    Noch eine Berechnung (J/N)?     ═════════════════════╝",
  };
  EXPECT_EQ(gain.Lines(), gain_screen) << testing::ScreenDump(gain.Lines());
}

TEST(ReflectorDialogueTest, TheScreenListingShowsRowsUpToTheRadiusAndNeverPastRowTwenty) {
  const struct {
    std::string diameter;
    int last_line;  // screen line of the table's last line
    std::string last;
  } cases[] = {
      {"0.04", 12, "║              0 cm        0.00 cm"},
      {"1.2", 18, "║             60 cm       18.00 cm"},
      {"1.25", 18, "║             60 cm       18.00 cm          65 cm       21.12 cm"},
      {"2", 22, "║            100 cm       50.00 cm"},
      {"2.5", 22, "║            100 cm       50.00 cm"},
  };
  for (const auto& c : cases) {
    TestRig rig;
    StartReflector(rig.keys);
    TypeCalculation(rig.keys, c.diameter, "0.5", "1296", "S");
    ASSERT_EQ(RunProgram(rig), kInputExhausted);
    const std::vector<std::string> lines = rig.Lines();
    EXPECT_EQ(lines[c.last_line - 1].substr(0, c.last.size()), c.last) << c.diameter;
    EXPECT_EQ(lines[c.last_line - 1].size(), std::string("║").size() * 2 + 77) << c.diameter;
    EXPECT_EQ(lines[c.last_line], lines[3]) << c.diameter;  // an empty framed line below
    EXPECT_EQ(lines[1].find("Berechnung der Werte"), 16u) << c.diameter;  // no scrolling
    EXPECT_EQ(Asked(rig), kGainQuestion);
  }
}

TEST(ReflectorDialogueTest, TheOutputChoiceTakesTheFirstCharacterOfATypedLine) {
  ExpectQuestions({
      {Type("1.2\r0.5\r1296\r"), kOutputChoice},
      {Type(" s\r"), kOutputChoice},  // a leading blank is the answer, and it is refused
      {Type("\r"), "10:"},            // Enter alone: one more typed line is dropped
      {Type("S\r"), kOutputChoice},   // ... whatever it holds
      {Type("Schirm\r"), kGainQuestion},
      {Type("n"), kDiagramOverGainQuestion},
      {Type("n"), kPromptBox},
      {Type("n"), kExitBox},
  });
}

TEST(ReflectorDialogueTest, KeyQuestionsTakeJAndNInEitherCaseAndAltKeysByTheirScanCodes) {
  constexpr int kF1 = 0x3B, kAltF3 = 0x6A, kAltF7 = 0x6E, kCursorUp = 0x48;
  const auto extended = [](int scan) {
    return [scan](ScriptedKeys& keys) { keys.Extended(scan); };
  };
  ExpectQuestions({
      {Calculation("1.2"), kGainQuestion},
      {Type("x"), kGainQuestion},
      {extended(kF1), kGainQuestion},
      {extended(kAltF3), kGainAgain},  // scan code 0x6A is "j"
      {Type("q"), kGainAgain},
      {extended(kCursorUp), kGainAgain},
      {extended(kAltF7), kDiagram},  // 0x6E is "n"
      {Type("x"), kDiagram},
      {Type("j"), kUnchecked},
      {Type(" "), kPromptBox},  // the diagram's key
      {Type("x"), kPromptBox},
      {extended(kF1), kPromptBox},
      {Type("N"), kExitBox},
  });
}

TEST(ReflectorDialogueTest, APromptBoxWithAWrongKeyIsDrawnAgainOnAClearedScreen) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  rig.keys.Type("NNx");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::string blank =
      "║                                                                             ║";
  const std::vector<std::string> box = {
      "╔═════════════════════════════════════════════════════════════════════════════╗",
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      "║                  ╔═══════════════════════════════════════╗                  ║",
      "║                  ║                                       ║                  ║",
      "║                  ║     Noch eine Berechnung (J/N)?       ║                  ║",
      "║                  ║                                       ║                  ║",
      "║                  ╚═══════════════════════════════════════╝                  ║",
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      blank,
      "╚═════════════════════════════════════════════════════════════════════════════╝",
  };
  EXPECT_EQ(rig.Lines(), box) << testing::ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(25, 10), 32);  // the question black on green, the box around it not
  EXPECT_EQ(rig.Attr(24, 10), 30);
}

TEST(ReflectorDialogueTest, EntriesTheComputationCannotTakeAreAskedForAgainWithAHint) {
  const struct {
    std::string before;  // entries accepted first
    std::string refused;
    std::string asked;
    std::string hint;
  } cases[] = {
      {"", "0", kDiameter, "Der Durchmesser muss größer als 0 sein."},
      {"", "-1.2", kDiameter, "Der Durchmesser muss größer als 0 sein."},
      {"1.2\r", "0", kFocalLength, "Die Brennweite darf nicht 0 sein."},
      {"1.2\r", "-0.0", kFocalLength, "Die Brennweite darf nicht 0 sein."},
      // The command line's guard too: the profile's depths would leave the range of a real.
      {"1.2\r", "1e-38", kFocalLength, "Die Brennweite ist für diesen Durchmesser zu klein."},
      {"1.2\r0.5\r", "0", kFrequency, "Die Frequenz muss größer als 0 sein."},
      {"1.2\r0.5\r", "-1296", kFrequency, "Die Frequenz muss größer als 0 sein."},
  };
  for (const auto& c : cases) {
    TestRig rig;
    StartReflector(rig.keys);
    rig.keys.Type(c.before).Line(c.refused + " more words");
    ASSERT_EQ(RunProgram(rig), kInputExhausted);
    EXPECT_EQ(Asked(rig), c.asked) << c.refused;  // at the same place, the echo erased
    EXPECT_NE(rig.Line(24).find(c.hint), std::string::npos) << testing::ScreenDump(rig.Lines());
  }
  // A negative focal length is a dish curved the other way.
  TestRig rig;
  StartReflector(rig.keys);
  rig.keys.Type("1.2\r-0.5\r");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(Asked(rig), kFrequency);
}

TEST(ReflectorDialogueTest, FurtherCalculationsFromThePromptBoxTakeOverLikeALoop) {
  std::vector<Step> steps;
  for (const char* diameter : {"1.1", "1.2"}) {
    AppendPlainCalculation(steps, diameter);
    steps.push_back({Type("J"), kDiameter});
  }
  AppendPlainCalculation(steps, "1.3");
  steps.push_back({Type("N"), kExitBox});
  ExpectQuestions(steps);
}

TEST(ReflectorDialogueTest, CalculationsWaitingOnTheirGainScreensFinishMostRecentFirst) {
  for (int waiting : {2, 3}) {
    SCOPED_TRACE(waiting);
    std::vector<Step> steps;
    for (int i = 0; i < waiting; ++i) AppendNestingCalculation(steps, "1." + std::to_string(i));
    AppendPlainCalculation(steps, "0.9");
    // Each waiting calculation asks its diagram question and shows its prompt box.
    for (int i = 0; i < waiting; ++i) {
      steps.push_back({Type("N"), kDiagram});
      steps.push_back({Type("N"), kPromptBox});
    }
    steps.push_back({Type("N"), kExitBox});
    ExpectQuestions(steps);
  }
}

TEST(ReflectorDialogueTest, AWaitingCalculationGoesOnBelowOneThatTookOverFromAPromptBox) {
  std::vector<Step> steps;
  AppendNestingCalculation(steps, "1.0");
  AppendNestingCalculation(steps, "1.1");
  AppendPlainCalculation(steps, "1.2");
  steps.push_back({Type("N"), kDiagram});    // the second calculation goes on ...
  steps.push_back({Type("N"), kPromptBox});  // ... and hands over to a new one
  steps.push_back({Type("J"), kDiameter});
  AppendPlainCalculation(steps, "1.3");
  steps.push_back({Type("N"), kDiagram});  // then the first one
  steps.push_back({Type("N"), kPromptBox});
  steps.push_back({Type("N"), kExitBox});
  ExpectQuestions(steps);
}

TEST(ReflectorDialogueTest, AWaitingCalculationAsksOnTheScreenTheFurtherOneLeft) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  rig.keys.Type("JJ");
  TypeCalculation(rig.keys, "0.6", "0.5", "1296", "S");
  rig.keys.Type("NNN");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::vector<std::string> lines = rig.Lines();
  EXPECT_EQ(lines[9],
            "║                  ║     Noch eine Berechnung (J/N)?       ║                  ║");
  EXPECT_EQ(lines[24],
            "╚═══════════════════════ Grafische Darstellung (J/N)? ════════════════════════╝");
}

TEST(ReflectorDialogueTest, ThePrinterPathLeavesTheEntryScreenForTheDiagramQuestion) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "d");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::vector<std::string> lines = rig.Lines();
  EXPECT_EQ(lines[8],
            "║        Ergebnis auf den Schirm (S) oder auf den Drucker (D)? d              ║");
  EXPECT_EQ(lines[10], lines[3]);  // no table
  EXPECT_EQ(lines[24],
            "╚═══════════════════════ Grafische Darstellung (J/N)? ════════════════════════╝");
  EXPECT_EQ(Asked(rig), kDiagram);
  EXPECT_EQ(rig.printer.opens, 1);
  EXPECT_EQ(rig.printer.closes, 1);
}

}  // namespace
}  // namespace parayagi
