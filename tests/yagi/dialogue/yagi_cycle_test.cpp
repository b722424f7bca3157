// The calculation cycle: how keys and typed lines carry from one entry and one cycle to the next.
#include <gtest/gtest.h>

#include <tuple>

#include "../yagi_fixture.h"
#include "platform/console/console.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::kEntryScreen;
using testing::kFrequencyEntryScreen;
using testing::kRepeatQuestion;
using testing::kResults144MHz5;
using testing::RunYagi;
using testing::Screen;
using testing::ScreenDump;
using testing::TestRig;

// The cycle's whole screens, in each language.
class YagiCycleScreensTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, YagiCycleScreensTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// Line 5 of the result screen, where the element count and frequency show.
std::string CountAndFrequency(const TestRig& rig) {
  std::string line = rig.Line(5);
  return line.substr(line.find("Der"), line.find("MHz") + 3 - line.find("Der"));
}

struct CountCase {
  std::vector<const char*> lines;  // typed at the element count
  const char* shown;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  for (const char* line : c.lines) *out << '"' << line << "\" ";
}

class YagiElementCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(YagiElementCountTest, CountsOutside3To15AreAskedAgain) {
  TestRig rig;
  rig.keys.Key(' ').Line("144");
  for (const char* line : GetParam().lines) rig.keys.Line(line);
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(CountAndFrequency(rig), GetParam().shown) << ScreenDump(rig.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, YagiElementCountTest,
    ::testing::Values(CountCase{{"3"}, "Der 3 Element-Yagi für   144 MHz"},
                      CountCase{{"15"}, "Der 15 Element-Yagi für   144 MHz"},
                      CountCase{{"2", "4"}, "Der 4 Element-Yagi für   144 MHz"},
                      CountCase{{"16", "0", "-3", "4"}, "Der 4 Element-Yagi für   144 MHz"},
                      // Both answers on one line: 2 is refused, 7 taken without typing.
                      CountCase{{"2 7"}, "Der 7 Element-Yagi für   144 MHz"},
                      CountCase{{"1 2 16 9 4"}, "Der 9 Element-Yagi für   144 MHz"}));

TEST_P(YagiCycleScreensTest, OnlyThreeColumnsOfAnEarlierCountAreErased) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("1234");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines()[10],
            In(Bilingual<std::string>{"║                  Wieviel Elemente ( 3 - 15 ) :     4",
                                      "║                  How many elements ( 3 - 15 ):     4"}) +
                std::string(24, ' ') + "║");
  EXPECT_EQ(rig.console.WhereX(), 51);
  EXPECT_EQ(rig.console.WhereY(), 11);
}

// One cycle at 144 MHz whose element count line is `count_line`, up to the repeat question.
void FirstCycle(TestRig& rig, const char* count_line) {
  rig.keys.Key(' ').Line("144").Line(count_line).Key('N');
}

TEST_P(YagiCycleScreensTest, WhatFollowsTheCountAnswersTheNextCyclesFrequency) {
  {
    TestRig rig;
    FirstCycle(rig, "5 150");
    rig.keys.Key('J');
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    // 150 was taken without typing and is not shown; the entry waits at the element count.
    EXPECT_EQ(rig.Lines(), In(kEntryScreen)) << ScreenDump(rig.Lines());
    EXPECT_EQ(rig.console.WhereX(), 51);
    EXPECT_EQ(rig.console.WhereY(), 11);
  }
  TestRig rig;
  FirstCycle(rig, "5 150");
  rig.keys.Key('J').Line("3");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  const std::string shown = In(Bilingual<std::string>{"Der 3 Element-Yagi für   150 MHz",
                                                      "The 3-element Yagi for   150 MHz"});
  EXPECT_NE(rig.Line(5).find(shown), std::string::npos) << rig.Line(5);
}

// The frequency entry's column, behind its question.
constexpr int kFrequencyColumn = 50;

TEST_P(YagiCycleScreensTest, AWordAfterTheCountIsRefusedByTheNextCyclesFrequency) {
  {
    TestRig rig;
    FirstCycle(rig, "5 x");
    rig.keys.Key('J');
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    // The frequency is asked again at its place, with the entry's hint below; the element
    // count is not asked yet.
    Screen expected = In(kFrequencyEntryScreen);
    expected[23] = In(Bilingual<std::string>{
        "║           Bitte eine Zahl eingeben, mit Dezimalpunkt (z.B. 1.2).            ║",
        "║           Please enter a number, with a decimal point (e.g. 1.2).           ║"});
    EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
    EXPECT_EQ(rig.console.WhereX(), kFrequencyColumn);
    EXPECT_EQ(rig.console.WhereY(), 8);
  }
  TestRig rig;
  FirstCycle(rig, "5 x");
  rig.keys.Key('J').Line("144").Line("5");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kResults144MHz5)) << ScreenDump(rig.Lines());
}

TEST_P(YagiCycleScreensTest, ZeroFrequencyIsRefusedAndAskedAgainInPlace) {
  {
    TestRig rig;
    rig.keys.Key(' ').Line("0");
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    Screen expected = In(kFrequencyEntryScreen);
    expected[23] = In(Bilingual<std::string>{
        "║                       Die Frequenz darf nicht 0 sein.                       ║",
        "║                        The frequency must not be 0.                         ║"});
    EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
    EXPECT_EQ(rig.console.WhereX(), kFrequencyColumn);
    EXPECT_EQ(rig.console.WhereY(), 8);
  }
  TestRig rig;
  rig.keys.Key(' ').Line("0").Line("1e-36").Line("144");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  // Taken: the hint is gone and the entry goes on to the element count.
  EXPECT_EQ(rig.Lines()[23], In(kEntryScreen)[23]);
  EXPECT_EQ(rig.Lines()[7], In(testing::kFrequency144Line));
  EXPECT_EQ(rig.console.WhereY(), 11);
}

TEST_P(YagiCycleScreensTest, TooLowAFrequencyIsRefusedWithItsHint) {
  TestRig rig;
  rig.keys.Key(' ').Line("1e-36");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_NE(rig.Lines()[23].find(In(Bilingual<std::string>{
                "Die Frequenz ist zu klein: die Maße wären zu groß.",
                "The frequency is too low: the dimensions would be too large."})),
            std::string::npos)
      << rig.Lines()[23];
}

struct RepeatCase {
  const char* name;
  bool extended;
  int key;
  bool ends;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class YagiRepeatQuestionTest : public testing::InEachLanguage<std::tuple<Language, RepeatCase>> {};

// Every key but "N" starts the next cycle, at the entry screen and not the rules; in English
// too, where "N" is no as well.
TEST_P(YagiRepeatQuestionTest, OnlyNEnds) {
  const RepeatCase& c = std::get<1>(GetParam());
  TestRig rig;
  FirstCycle(rig, "5");
  if (c.extended) {
    rig.keys.Extended(c.key);
  } else {
    rig.keys.Key(c.key);
  }
  if (c.ends) {
    EXPECT_EQ(RunYagi(rig), TestRig::kReturned);
    EXPECT_EQ(rig.Lines(), In(kRepeatQuestion)) << ScreenDump(rig.Lines());
    // The prompt box's window is left in force for the menu to replace.
    EXPECT_EQ(rig.console.Window().left, 21);
    EXPECT_EQ(rig.console.Window().bottom, 11);
  } else {
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    EXPECT_EQ(rig.Lines(), In(kFrequencyEntryScreen)) << ScreenDump(rig.Lines());
  }
}

// F1 (scan code 59) and cursor up (72): 0 is read, the scan code is dropped by the next typed
// line. Scan code 49 is the "N" key's, which must not count as "N".
INSTANTIATE_TEST_SUITE_P(
    Keys, YagiRepeatQuestionTest,
    ::testing::Combine(
        ::testing::ValuesIn(testing::kBothLanguages),
        ::testing::Values(RepeatCase{"N", false, 'N', true}, RepeatCase{"n", false, 'n', true},
                          RepeatCase{"J", false, 'J', false}, RepeatCase{"j", false, 'j', false},
                          RepeatCase{"Y", false, 'Y', false}, RepeatCase{"X", false, 'X', false},
                          RepeatCase{"Enter", false, 13, false},
                          RepeatCase{"Escape", false, 27, false}, RepeatCase{"F1", true, 59, false},
                          RepeatCase{"CursorUp", true, 72, false},
                          RepeatCase{"AltN", true, 49, false})),
    [](const auto& test) {
      return testing::LanguageName(std::get<0>(test.param)) + std::get<1>(test.param).name;
    });

TEST_P(YagiCycleScreensTest, AFunctionKeyAtTheRulesIsOneKeyAndLeavesNothingForTheEntry) {
  TestRig rig;
  rig.keys.Extended(59).Line("144").Line("5");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kResults144MHz5)) << ScreenDump(rig.Lines());
}

TEST_P(YagiCycleScreensTest, EachCycleAsksAfreshAndShowsOnlyItsOwnDirectors) {
  TestRig rig;
  FirstCycle(rig, "15");
  rig.keys.Key('J').Line("144").Line("5");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kResults144MHz5)) << ScreenDump(rig.Lines());
}

}  // namespace
}  // namespace parayagi
