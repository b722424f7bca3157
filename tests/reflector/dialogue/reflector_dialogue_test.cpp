/*
 * Drives the reflector calculator through whole scripted sessions and checks which question it
 * waits at and what its screens look like. A run whose keys give out ends with kInputExhausted and
 * leaves the screen standing at the open question, which is how a test stops the program where it
 * wants to look. Longer dialogues are lists of steps that ExpectQuestions replays from the start,
 * one step further each time. The nesting tests rest on one rule: a calculation started from a
 * gain screen leaves the earlier one waiting, while one started from a prompt box replaces it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../reflector_session.h"
#include "platform/console/program_ending.h"
#include "support/both_languages.h"

namespace parayagi {
namespace {

using testing::Asked;
using testing::Bilingual;
using testing::RunProgram;
using testing::ScriptedKeys;
using testing::StartReflector;
using testing::TestRig;
using testing::TypeCalculation;

using Screen = std::vector<std::string>;

// What the calculator asks, as Asked reads it, and the keys that answer, in one language.
struct Questions {
  // The number in front is the screen line, counted from 1. The diagram question has two forms
  // because it does not clear the line it is written on: over the gain question the first five
  // characters of the old text stay, "Soll " or "Calcu", and the blank before the new question
  // covers the sixth. After a gain screen, a printout or a prompt box the line holds no such
  // remains and the plain form appears.
  std::string diameter, focal_length, frequency, output_choice, gain_question, gain_again, diagram,
      diagram_over_gain_question, prompt_box, exit_box;
  // Only letters that differ between the languages are kept here; N for no and S for the screen
  // are the same in both, so the tests type them directly. The other language's yes is there to be
  // refused.
  std::string yes, other_yes, printer;
  int alt_yes;  // the scan code of an Alt key that is the yes letter's code
};

const Bilingual<Questions> kQuestions = {
    {
        .diameter = "5: Durchmesser des Reflektors in Meter (max. 2 m):",
        .focal_length = "6: Brennweite des Reflektors  in Meter:",
        .frequency = "7: Welche Arbeits-Frequenz (MHz)?",
        .output_choice = "9: Ergebnis auf den Schirm (S) oder auf den Drucker (D)?",
        .gain_question = "25: Soll der Gewinn berechnet werden (J/N) ?",
        .gain_again = "25: Noch eine Berechnung (J/N)?",
        .diagram = "25: Grafische Darstellung (J/N)?",
        // Written over the gain question, which is longer on both sides.
        .diagram_over_gain_question = "25: Soll  Grafische Darstellung (J/N)?",
        .prompt_box = "10: Noch eine Berechnung (J/N)?",
        .exit_box = "10: Programm beenden ?",
        .yes = "J",
        .other_yes = "Y",
        .printer = "D",
        .alt_yes = 0x6A,  // Alt-F3
    },
    {
        .diameter = "5: Diameter of the reflector in metres (max. 2 m):",
        .focal_length = "6: Focal length of reflector in metres:",
        .frequency = "7: Which working frequency (MHz)?",
        .output_choice = "9: Put the results on the screen (S) or the printer (P)?",
        .gain_question = "25: Calculate the gain (Y/N) ?",
        .gain_again = "25: Another calculation (Y/N)?",
        .diagram = "25: Show the drawing (Y/N)?",
        .diagram_over_gain_question = "25: Calcu Show the drawing (Y/N)?",
        .prompt_box = "10: Another calculation (Y/N)?",
        .exit_box = "10: Quit the program ?",
        .yes = "Y",
        .other_yes = "J",
        .printer = "P",
        .alt_yes = 0x79,  // Alt-2
    },
};
const std::string kUnchecked;  // the design diagram is not this calculator's screen

// The dialogue's tests, once in each language.
class ReflectorDialogueTest : public testing::InEachLanguage<> {
 protected:
  const Questions q = In(kQuestions);
};

INSTANTIATE_TEST_SUITE_P(Languages, ReflectorDialogueTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// One move in a scripted dialogue. The keys are a function rather than a text so that a step can
// also press extended keys, which have a scan code and no character.
struct Step {
  std::function<void(ScriptedKeys&)> keys;
  std::string asked;  // what the program waits for after these keys
};

// The text is captured by value, because the returned function runs long after the parameter is
// gone, and once again for each longer prefix of the script.
std::function<void(ScriptedKeys&)> Type(std::string text) {
  return [text](ScriptedKeys& keys) { keys.Type(text); };
}
// Answers all four entry questions in one step. Focal length and frequency stay at 0.5 and 1296,
// so scripts differ only in the diameter and in where the results go.
std::function<void(ScriptedKeys&)> Calculation(std::string diameter, std::string output = "S") {
  return [=](ScriptedKeys& keys) { TypeCalculation(keys, diameter, "0.5", "1296", output); };
}

// Runs each prefix of `steps` as a whole session and checks what the program then waits for;
// the whole script, with yes to the exit box after it, must end the program normally.
void ExpectQuestions(const Questions& q, const std::vector<Step>& steps) {
  // A fresh rig for each prefix means that no state carries over and that every question is seen
  // while it is really open. A script of 12 steps thus takes 12 stopped sessions and one complete
  // one, and a failure names the first step that went wrong.
  for (std::size_t count = 1; count <= steps.size(); ++count) {
    TestRig rig;
    StartReflector(rig.keys);
    for (std::size_t i = 0; i < count; ++i) steps[i].keys(rig.keys);
    // Running out of input proves that the program is still asking. A program that had ended early
    // would return another value, and the screen it left would say nothing about the step.
    ASSERT_EQ(RunProgram(rig), kInputExhausted) << "after step " << count;
    // A step with no expected text skips only the comparison of the question; its run must still
    // have stopped for want of keys.
    if (!steps[count - 1].asked.empty()) {
      EXPECT_EQ(Asked(rig), steps[count - 1].asked) << "after step " << count;
    }
  }
  // The yes typed below is meant for the exit box, so a script has to lead there. The assertion
  // leaves this helper only, not the test that called it.
  ASSERT_EQ(steps.back().asked, q.exit_box);
  TestRig rig;
  StartReflector(rig.keys);
  for (const Step& step : steps) step.keys(rig.keys);
  rig.keys.Type(q.yes);
  EXPECT_EQ(RunProgram(rig), 0);
  // A key left over would mean that the program ended before it had asked everything the script
  // answers.
  EXPECT_TRUE(rig.keys.Empty());
}

// A calculation that starts a further one from its gain screen.
void AppendNestingCalculation(const Questions& q, std::vector<Step>& steps,
                              const std::string& diameter) {
  // Three steps that leave the calculation unfinished: its diagram question and prompt box are
  // still to come, and appear once the further calculation is over. A script must therefore later
  // answer both for each use of this helper, unless a test stops before that.
  steps.push_back({Calculation(diameter), q.gain_question});
  steps.push_back({Type(q.yes), q.gain_again});
  steps.push_back({Type(q.yes), q.diameter});
}

// A calculation shown on the screen, with no gain and no diagram, up to its prompt box.
void AppendPlainCalculation(const Questions& q, std::vector<Step>& steps,
                            const std::string& diameter) {
  // The first no is given on the table screen, whose bottom line still shows the gain question, so
  // the diagram question appears in its overwritten form. The caller decides what to answer at the
  // prompt box, and with it whether the next calculation replaces this one or the dialogue goes on
  // towards its end.
  steps.push_back({Calculation(diameter), q.gain_question});
  steps.push_back({Type("N"), q.diagram_over_gain_question});
  steps.push_back({Type("N"), q.prompt_box});
}

// The worked example (1.2 m, 0.5 m, 1296 MHz) on the screen, waiting at the gain question.
const Screen kProfileTableGerman = {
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

// The 13 rows from 0 to 60 cm fill seven lines, two rows to a line, and row 12 stands alone on the
// last with its right half blank. The bottom question starts in the same column as in German;
// being shorter, it leaves more of the frame visible on its right.
const Screen kProfileTableEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║             Calculating the values of a parabolic reflector                 ║",
    "║             ===============================================                 ║",
    "║                                                                             ║",
    "║        Diameter of the reflector in metres (max. 2 m): 1.2                  ║",
    "║        Focal length of reflector in metres: 0.5                             ║",
    "║        Which working frequency (MHz)? 1296                                  ║",
    "║                                                                             ║",
    "║        Put the results on the screen (S) or the printer (P)? S              ║",
    "║                                                                             ║",
    "║            Radius        Depth          Radius         Depth                ║",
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
    "╚═════════════════ Calculate the gain (Y/N) ? ════════════════════════════════╝",
};

// German comes first, as in each pair here. The two screens have to be defined above, since
// objects at namespace scope are initialised from top to bottom within one file.
const Bilingual<Screen> kProfileTable = {kProfileTableGerman, kProfileTableEnglish};

// Unlike the depths, these values are rounded: a gain of 21.555 is shown as 21.6, where cutting
// would give 21.5, and a beam width of 13.719 as 13.7. Nothing of the table or the entries remains
// on this screen.
const Screen kGainScreenGerman = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                  Gewinn und Öffnungswinkel des Reflektors                   ║",
    "║                  ========================================                   ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║      Der Gewinn beträgt: 21.6 dB gegenüber einem isotropen Strahler.        ║",
    "║                                                                             ║",
    "║      Die Strahlungskeule hat eine Öffnungswinkel von 13.7 Grad              ║",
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
    "╚════════════════════    Noch eine Berechnung (J/N)?     ═════════════════════╝",
};

// The bottom question fills 36 columns in either language, so the frame around it stays the same:
// 4 blanks, 26 characters and 6 blanks here, against 4, 27 and 5 in German.
const Screen kGainScreenEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                  Gain and beamwidth of the reflector                        ║",
    "║                  ===================================                        ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║      The gain is 21.6 dB over an isotropic radiator.                        ║",
    "║                                                                             ║",
    "║      The main lobe has a beamwidth of 13.7 degrees                          ║",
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
    "╚════════════════════    Another calculation (Y/N)?      ═════════════════════╝",
};

const Bilingual<Screen> kGainScreen = {kGainScreenGerman, kGainScreenEnglish};

// Compares both result screens in full. Each needs its own session, because a screen can only be
// read once the keys have run out; the second repeats the entries and adds the yes that leads on
// to the gain.
TEST_P(ReflectorDialogueTest, WorkedExampleOnTheScreen) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kProfileTable)) << testing::ScreenDump(rig.Lines());
  // Attr takes the column first, then the line, both from 1: this is the 0 of "0 cm" in the first
  // table line.
  EXPECT_EQ(rig.Attr(16, 12), 30);  // the table in the normal colours, yellow on blue

  TestRig gain;
  StartReflector(gain.keys);
  TypeCalculation(gain.keys, "1.2", "0.5", "1296", "S");
  gain.keys.Type(q.yes);
  ASSERT_EQ(RunProgram(gain), kInputExhausted);
  EXPECT_EQ(gain.Lines(), In(kGainScreen)) << testing::ScreenDump(gain.Lines());
}

TEST(ReflectorDialogueListingTest, TheScreenListingShowsRowsUpToTheRadiusAndNeverPastRowTwenty) {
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
    // Sizes count bytes: each ║ takes three in UTF-8 and the 77 characters between are plain
    // ASCII, so a table line of full width has 2 * 3 + 77 = 83.
    EXPECT_EQ(lines[c.last_line - 1].size(), std::string("║").size() * 2 + 77) << c.diameter;
    // The index counts from 0 while last_line counts from 1, so this is the line after the table;
    // lines[3] is a framed line known to be blank.
    EXPECT_EQ(lines[c.last_line], lines[3]) << c.diameter;  // an empty framed line below
    // Byte 16 is the three bytes of ║ and 13 blanks. Had a long table scrolled the screen, the
    // title would no longer be on the second line.
    EXPECT_EQ(lines[1].find("Berechnung der Werte"), 16u) << c.diameter;  // no scrolling
    EXPECT_EQ(Asked(rig), kQuestions.german.gain_question);
  }
}

TEST_P(ReflectorDialogueTest, TheOutputChoiceTakesTheFirstCharacterOfATypedLine) {
  ExpectQuestions(q, {
                         {Type("1.2\r0.5\r1296\r"), q.output_choice},
                         // A leading blank is the answer, and it is refused.
                         {Type(" s\r"), q.output_choice},
                         // The other language's printer key is no answer.
                         {Type(q.printer == "D" ? "P\r" : "D\r"), q.output_choice},
                         {Type("\r"), "10:"},  // Enter alone: one more typed line is dropped
                         {Type("S\r"), q.output_choice},  // ... whatever it holds
                         {Type("Schirm\r"), q.gain_question},
                         {Type("n"), q.diagram_over_gain_question},
                         {Type("n"), q.prompt_box},
                         {Type("n"), q.exit_box},
                     });
}

// An extended key is judged by its scan code as if that were a character. 0x6A is "j" and 0x79 is
// "y", so the matching Alt keys say yes, each in its own language, and Alt-F7 with 0x6E says no.
// F1 is 0x3B, a semicolon, and cursor up is 0x48, "H", so both are refused and the question stays.
// The script meets the gain question, the gain screen, the diagram question and the prompt box in
// turn and tries wrong keys at each before a valid one.
TEST_P(ReflectorDialogueTest, KeyQuestionsTakeYesAndNoInEitherCaseAndAltKeysByTheirScanCodes) {
  constexpr int kF1 = 0x3B, kAltF7 = 0x6E, kCursorUp = 0x48;
  // Builds a step's keys from one scan code, captured by value because the step is run after this
  // call has returned.
  const auto extended = [](int scan) {
    return [scan](ScriptedKeys& keys) { keys.Extended(scan); };
  };
  ExpectQuestions(q, {
                         {Calculation("1.2"), q.gain_question},
                         {Type("x"), q.gain_question},
                         {Type(q.other_yes), q.gain_question},
                         {extended(kF1), q.gain_question},
                         {extended(q.alt_yes), q.gain_again},  // the scan code is the yes letter's
                         {Type("q"), q.gain_again},
                         {extended(kCursorUp), q.gain_again},
                         {extended(kAltF7), q.diagram},  // 0x6E is "n"
                         {Type("x"), q.diagram},
                         {Type(q.other_yes), q.diagram},
                         {Type(q.yes == "J" ? "j" : "y"), kUnchecked},
                         {Type(" "), q.prompt_box},  // the diagram's key
                         {Type("x"), q.prompt_box},
                         {Type(q.other_yes), q.prompt_box},
                         {extended(kF1), q.prompt_box},
                         {Type("N"), q.exit_box},
                     });
}

// The whole screen is expected, not just the box, because the point is what has gone: the table,
// the entries and the questions on the bottom line, whose frame is unbroken again.
const Screen kPromptBoxGerman = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  ╔═══════════════════════════════════════╗                  ║",
    "║                  ║                                       ║                  ║",
    "║                  ║     Noch eine Berechnung (J/N)?       ║                  ║",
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

// The box keeps its size in both languages, 39 columns inside; the English question is one
// character shorter and is followed by one more blank.
const Screen kPromptBoxEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  ╔═══════════════════════════════════════╗                  ║",
    "║                  ║                                       ║                  ║",
    "║                  ║     Another calculation (Y/N)?        ║                  ║",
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

const Bilingual<Screen> kPromptBox = {kPromptBoxGerman, kPromptBoxEnglish};

// The diagram question over the frame's bottom line.
const Bilingual<std::string> kDiagramLine = {
    "╚═══════════════════════ Grafische Darstellung (J/N)? ════════════════════════╝",
    "╚═══════════════════════ Show the drawing (Y/N)? ═════════════════════════════╝"};

TEST_P(ReflectorDialogueTest, APromptBoxWithAWrongKeyIsDrawnAgainOnAClearedScreen) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  // The two N answer the gain and the diagram question; x is then the wrong key at the prompt box,
  // and the keys end with the box drawn a second time.
  rig.keys.Type("NNx");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kPromptBox)) << testing::ScreenDump(rig.Lines());
  // Column 25 is the blank in front of the question, which belongs to the coloured field; column
  // 24 is still inside the box but in the normal colours.
  EXPECT_EQ(rig.Attr(25, 10), 32);  // the question black on green, the box around it not
  EXPECT_EQ(rig.Attr(24, 10), 30);
}

// Each refused entry must bring back the same question with a hint on the screen, instead of
// reaching the computation, which divides by the focal length. Negative zero is refused like zero.
// For 1e-38 m, which is 1e-36 cm, the depth at the 60 cm rim would be 3600 / 4e-36 = 9e38.
TEST_P(ReflectorDialogueTest, EntriesTheComputationCannotTakeAreAskedForAgainWithAHint) {
  const Bilingual<std::string> diameter = {"Der Durchmesser muss größer als 0 sein.",
                                           "The diameter must be greater than 0."};
  const Bilingual<std::string> zero_focal_length = {"Die Brennweite darf nicht 0 sein.",
                                                    "The focal length must not be 0."};
  const Bilingual<std::string> frequency = {"Die Frequenz muss größer als 0 sein.",
                                            "The frequency must be greater than 0."};
  const struct {
    // These lines take the program to the question under test, as the entries are asked for in a
    // fixed order.
    std::string before;  // entries accepted first
    std::string refused;
    std::string asked;
    std::string hint;
  } cases[] = {
      {"", "0", q.diameter, In(diameter)},
      {"", "-1.2", q.diameter, In(diameter)},
      {"1.2\r", "0", q.focal_length, In(zero_focal_length)},
      {"1.2\r", "-0.0", q.focal_length, In(zero_focal_length)},
      // The command line's guard too: the profile's depths would leave the range of a real.
      {"1.2\r", "1e-38", q.focal_length,
       In(Bilingual<std::string>{"Die Brennweite ist für diesen Durchmesser zu klein.",
                                 "The focal length is too short for this diameter."})},
      {"1.2\r0.5\r", "0", q.frequency, In(frequency)},
      {"1.2\r0.5\r", "-1296", q.frequency, In(frequency)},
  };
  for (const auto& c : cases) {
    TestRig rig;
    StartReflector(rig.keys);
    // The extra words show that what follows the number on the line does not change how the entry
    // is judged, and give the erasing of the echo more to remove.
    rig.keys.Type(c.before).Line(c.refused + " more words");
    ASSERT_EQ(RunProgram(rig), kInputExhausted);
    // Asked returns the bare question only if nothing typed is left behind it, so this also checks
    // that the refused entry is gone.
    EXPECT_EQ(Asked(rig), c.asked) << c.refused;  // at the same place, the echo erased
    EXPECT_NE(rig.Line(24).find(c.hint), std::string::npos) << testing::ScreenDump(rig.Lines());
  }
  // A negative focal length is a dish curved the other way.
  TestRig rig;
  StartReflector(rig.keys);
  // Going on to the frequency is enough to show that the negative focal length was accepted.
  rig.keys.Type("1.2\r-0.5\r");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(Asked(rig), q.frequency);
}

// A yes at the prompt box ends the calculation that asked. After three in a row, a single no
// therefore leads straight to the exit box; had the first two been left waiting, their diagram
// questions would come first.
TEST_P(ReflectorDialogueTest, FurtherCalculationsFromThePromptBoxTakeOverLikeALoop) {
  std::vector<Step> steps;
  for (const char* diameter : {"1.1", "1.2"}) {
    AppendPlainCalculation(q, steps, diameter);
    steps.push_back({Type(q.yes), q.diameter});
  }
  AppendPlainCalculation(q, steps, "1.3");
  steps.push_back({Type("N"), q.exit_box});
  ExpectQuestions(q, steps);
}

// With two waiting, 1.0 and 1.1 stop at their gain screens and 0.9 runs through to its prompt box.
// From there each no closes one box and wakes a waiting calculation, which asks for its diagram
// and shows a box of its own; only after the last of these does the exit box appear. That makes 6
// + 3 + 4 + 1 = 14 steps, and 19 with three waiting.
TEST_P(ReflectorDialogueTest, CalculationsWaitingOnTheirGainScreensFinishMostRecentFirst) {
  for (int waiting : {2, 3}) {
    // Adds the number of waiting calculations to a failure reported from inside the helper, where
    // it could not be told otherwise.
    SCOPED_TRACE(waiting);
    std::vector<Step> steps;
    for (int i = 0; i < waiting; ++i) AppendNestingCalculation(q, steps, "1." + std::to_string(i));
    AppendPlainCalculation(q, steps, "0.9");
    // Each waiting calculation asks its diagram question and shows its prompt box.
    for (int i = 0; i < waiting; ++i) {
      steps.push_back({Type("N"), q.diagram});
      steps.push_back({Type("N"), q.prompt_box});
    }
    steps.push_back({Type("N"), q.exit_box});
    ExpectQuestions(q, steps);
  }
}

// Mixes both ways of going on. 1.0 and 1.1 wait while 1.2 runs; then 1.1 wakes, and at its prompt
// box gives way to 1.3. When 1.3 is done, only 1.0 is left to ask its questions. If the takeover
// had also dropped the calculation below, the exit box would come too early; if it had kept 1.1,
// one more diagram question would follow.
TEST_P(ReflectorDialogueTest, AWaitingCalculationGoesOnBelowOneThatTookOverFromAPromptBox) {
  std::vector<Step> steps;
  AppendNestingCalculation(q, steps, "1.0");
  AppendNestingCalculation(q, steps, "1.1");
  AppendPlainCalculation(q, steps, "1.2");
  steps.push_back({Type("N"), q.diagram});     // the second calculation goes on ...
  steps.push_back({Type("N"), q.prompt_box});  // ... and hands over to a new one
  steps.push_back({Type(q.yes), q.diameter});
  AppendPlainCalculation(q, steps, "1.3");
  steps.push_back({Type("N"), q.diagram});  // then the first one
  steps.push_back({Type("N"), q.prompt_box});
  steps.push_back({Type("N"), q.exit_box});
  ExpectQuestions(q, steps);
}

// A calculation that wakes does not draw its own screen again: it writes its diagram question onto
// whatever the further one left, here the prompt box.
TEST_P(ReflectorDialogueTest, AWaitingCalculationAsksOnTheScreenTheFurtherOneLeft) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", "S");
  // The first yes asks for the gain, the second for a further calculation, so the 1.2 m design is
  // left waiting while the 0.6 m one is entered.
  rig.keys.Type(q.yes + q.yes);
  TypeCalculation(rig.keys, "0.6", "0.5", "1296", "S");
  // The three N belong to the second design: gain, diagram and prompt box. The keys end at the
  // first design's diagram question.
  rig.keys.Type("NNN");
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::vector<std::string> lines = rig.Lines();
  // The box is still there after its no. The bottom line holds the diagram question without
  // remains of the gain question, since the box came with a fresh frame.
  EXPECT_EQ(lines[9], In(kPromptBox)[9]);
  EXPECT_EQ(lines[24], In(kDiagramLine));
}

// With the printer chosen, the gain question is left out and the diagram question follows at once,
// on the entry screen. The expected screen is therefore made from the table screen by changing the
// echoed answer, blanking the table and replacing the bottom line.
TEST_P(ReflectorDialogueTest, ThePrinterPathLeavesTheEntryScreenForTheDiagramQuestion) {
  TestRig rig;
  StartReflector(rig.keys);
  // Lower case is typed and must be echoed as typed, which is why the expected answer line ends in
  // d or p.
  const std::string printer = q.printer == "D" ? "d" : "p";  // in lower case
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", printer);
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  Screen expected = In(kProfileTable);
  expected[8] = In(Bilingual<std::string>{
      "║        Ergebnis auf den Schirm (S) oder auf den Drucker (D)? d              ║",
      "║        Put the results on the screen (S) or the printer (P)? p              ║"});
  for (int line = 10; line < 24; ++line) expected[line] = expected[3];  // no table
  expected[24] = In(kDiagramLine);
  EXPECT_EQ(rig.Lines(), expected) << testing::ScreenDump(rig.Lines());
  EXPECT_EQ(Asked(rig), q.diagram);
  // The program is still waiting at the diagram question, so the counts show that the printer was
  // opened once and closed again before the dialogue went on.
  EXPECT_EQ(rig.printer.opens, 1);
  EXPECT_EQ(rig.printer.closes, 1);
}

}  // namespace
}  // namespace parayagi
