// The rules, entry and result screens as whole 25-line screens, and the drawing question.
#include <gtest/gtest.h>

#include "../yagi_fixture.h"

namespace parayagi {
namespace {

using testing::kEntryScreen;
using testing::kFrequencyEntryScreen;
using testing::kRepeatQuestion;
using testing::kResults144MHz15;
using testing::kResults144MHz3;
using testing::kResults144MHz5;
using testing::kRulesScreen;
using testing::RunYagi;
using testing::ScreenDump;
using testing::TestRig;

constexpr std::uint8_t kNormal = 30;  // yellow on blue
constexpr std::uint8_t kPrompt = 32;  // black on green

TEST(YagiScreensTest, RulesScreenWaitsForAKeyInTheNormalColours) {
  TestRig rig;
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), kRulesScreen) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(1, 1), kNormal);
  EXPECT_EQ(rig.Attr(7, 8), kNormal);
  EXPECT_EQ(rig.Attr(22, 25), kNormal);
}

TEST(YagiScreensTest, EntryScreenWaitsForTheFrequencyBehindItsQuestion) {
  TestRig rig;
  rig.keys.Key(' ');
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), kFrequencyEntryScreen) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.WhereX(), 50);
  EXPECT_EQ(rig.console.WhereY(), 8);
  EXPECT_EQ(rig.Attr(20, 8), kNormal);
}

TEST(YagiScreensTest, ElementCountIsTypedFromColumn51) {
  TestRig rig;
  rig.keys.Key(' ').Line("144");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.console.WhereX(), 51);
  EXPECT_EQ(rig.console.WhereY(), 11);
  std::vector<std::string> expected = kEntryScreen;
  expected[7] = "║                  Welche Mitten-Frequenz (MHz): 144" + std::string(26, ' ') + "║";
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
}

struct ResultCase {
  const char* elements;
  const std::vector<std::string>* screen;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.elements << " elements"; }

class YagiResultScreenTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(YagiResultScreenTest, TableAt144MHzWaitsAtTheDrawingQuestion) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line(GetParam().elements);
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), *GetParam().screen) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(34, 7), kNormal);
  EXPECT_EQ(rig.Attr(27, 25), kNormal);
}

INSTANTIATE_TEST_SUITE_P(ElementCounts, YagiResultScreenTest,
                         ::testing::Values(ResultCase{"5", &kResults144MHz5},
                                           ResultCase{"3", &kResults144MHz3},
                                           ResultCase{"15", &kResults144MHz15}));

struct WideCase {
  const char* frequency;
  int line;
  const char* text;  // the line without the frame, trailing blanks removed
};

void PrintTo(const WideCase& c, std::ostream* out) {
  *out << c.frequency << " MHz, line " << c.line;
}

class YagiResultFieldsTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(YagiResultFieldsTest, FieldsWidenAndTheFrequencyShowsWhole) {
  TestRig rig;
  rig.keys.Key(' ').Line(GetParam().frequency).Line("5");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  std::string line = rig.Lines()[GetParam().line - 1];
  line = line.substr(line.find("║") + 3);  // the left frame character, three bytes in UTF-8
  line = line.substr(0, line.rfind("║"));
  line.erase(line.find_last_not_of(' ') + 1);
  EXPECT_EQ(line, GetParam().text) << GetParam().frequency;
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, YagiResultFieldsTest,
    ::testing::Values(
        WideCase{"1", 8, "               Strahlerlänge  : 14225.0 cm           -------"},
        WideCase{"1", 7, "               Reflektorlänge : 14936.3 cm          7500.0 cm"},
        WideCase{"1", 11, "               Direktor  3    : 13229.3 cm          7260.0 cm"},
        WideCase{"1", 23, "               Die Boomlänge beträgt 273.60 m."},
        WideCase{"50.5", 5, "           Der 5 Element-Yagi für    51 MHz hat folgende Werte:"},
        WideCase{"-144", 5, "           Der 5 Element-Yagi für  -144 MHz hat folgende Werte:"},
        WideCase{"-144", 8, "               Strahlerlänge  : -98.8 cm             -------"},
        WideCase{"-144", 23, "               Die Boomlänge beträgt -1.90 m."}));

struct DrawingCase {
  const char* name;
  std::vector<int> keys;  // at the drawing question
  bool drawn;
};

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

class YagiDrawingQuestionTest : public ::testing::TestWithParam<DrawingCase> {};

// After the answer comes "N": the drawing takes it as the key that closes it and the calculator
// then waits at the repeat question; without the drawing, "N" ends the calculator.
TEST_P(YagiDrawingQuestionTest, OnlyJOpensTheDrawingAndOnlyJOrNLeave) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5");
  for (int key : GetParam().keys) rig.keys.Key(key);
  rig.keys.Key('N');
  if (GetParam().drawn) {
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    EXPECT_EQ(rig.Lines(), kRepeatQuestion) << ScreenDump(rig.Lines());
  } else {
    EXPECT_EQ(RunYagi(rig), TestRig::kReturned);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, YagiDrawingQuestionTest,
                         ::testing::Values(DrawingCase{"J", {'J'}, true},
                                           DrawingCase{"j", {'j'}, true},
                                           DrawingCase{"XOneEnterThenJ", {'X', '1', 13, 'J'}, true},
                                           DrawingCase{"N", {'N'}, false},
                                           DrawingCase{"n", {'n'}, false},
                                           DrawingCase{"XThenN", {'X', 'N'}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(YagiScreensTest, KeysOutsideTheAnswersAskTheDrawingQuestionAgain) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5").Key('X').Key('1').Enter().Extended(59);
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), kResults144MHz5) << ScreenDump(rig.Lines());
}

TEST(YagiScreensTest, RepeatQuestionStandsAloneWithItsTextInThePromptColours) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5").Key('N');
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), kRepeatQuestion) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(25, 10), kPrompt);
  EXPECT_EQ(rig.Attr(53, 10), kPrompt);
  EXPECT_EQ(rig.Attr(24, 10), kNormal);
  EXPECT_EQ(rig.Attr(54, 10), kNormal);
  EXPECT_EQ(rig.Attr(20, 8), kNormal);
  EXPECT_EQ(rig.console.CurrentAttr(), kNormal);
}

}  // namespace
}  // namespace parayagi
