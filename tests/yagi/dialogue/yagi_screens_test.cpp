// The rules, entry and result screens as whole 25-line screens, and the drawing question, in
// each language.
#include <gtest/gtest.h>

#include <tuple>

#include "../yagi_fixture.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::kEntryScreen;
using testing::kFrequencyEntryScreen;
using testing::kRepeatQuestion;
using testing::kResults144MHz15;
using testing::kResults144MHz3;
using testing::kResults144MHz5;
using testing::kRulesScreen;
using testing::LanguageName;
using testing::RunYagi;
using testing::Screen;
using testing::ScreenDump;
using testing::TestRig;

constexpr std::uint8_t kNormal = 30;  // yellow on blue
constexpr std::uint8_t kPrompt = 32;  // black on green

class YagiScreensTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, YagiScreensTest, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(YagiScreensTest, RulesScreenWaitsForAKeyInTheNormalColours) {
  TestRig rig;
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kRulesScreen)) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(1, 1), kNormal);
  EXPECT_EQ(rig.Attr(7, 8), kNormal);
  EXPECT_EQ(rig.Attr(22, 25), kNormal);
}

TEST_P(YagiScreensTest, EntryScreenWaitsForTheFrequencyBehindItsQuestion) {
  TestRig rig;
  rig.keys.Key(' ');
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kFrequencyEntryScreen)) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.console.WhereX(), 50);
  EXPECT_EQ(rig.console.WhereY(), 8);
  EXPECT_EQ(rig.Attr(20, 8), kNormal);
}

TEST_P(YagiScreensTest, ElementCountIsTypedFromColumn51) {
  TestRig rig;
  rig.keys.Key(' ').Line("144");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.console.WhereX(), 51);
  EXPECT_EQ(rig.console.WhereY(), 11);
  Screen expected = In(kEntryScreen);
  expected[7] = In(testing::kFrequency144Line);
  EXPECT_EQ(rig.Lines(), expected) << ScreenDump(rig.Lines());
}

struct ResultCase {
  const char* elements;
  const Bilingual<Screen>* screen;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.elements << " elements"; }

class YagiResultScreenTest : public testing::InEachLanguage<std::tuple<Language, ResultCase>> {};

TEST_P(YagiResultScreenTest, TableAt144MHzWaitsAtTheDrawingQuestion) {
  const ResultCase& c = std::get<1>(GetParam());
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line(c.elements);
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(*c.screen)) << ScreenDump(rig.Lines());
  EXPECT_EQ(rig.Attr(34, 7), kNormal);
  EXPECT_EQ(rig.Attr(27, 25), kNormal);
}

INSTANTIATE_TEST_SUITE_P(ElementCounts, YagiResultScreenTest,
                         ::testing::Combine(::testing::ValuesIn(testing::kBothLanguages),
                                            ::testing::Values(ResultCase{"5", &kResults144MHz5},
                                                              ResultCase{"3", &kResults144MHz3},
                                                              ResultCase{"15", &kResults144MHz15})),
                         [](const auto& test) {
                           return LanguageName(std::get<0>(test.param)) +
                                  std::get<1>(test.param).elements;
                         });

struct WideCase {
  const char* frequency;
  int line;
  Bilingual<const char*> text;  // the line without the frame, trailing blanks removed
};

void PrintTo(const WideCase& c, std::ostream* out) {
  *out << c.frequency << " MHz, line " << c.line;
}

class YagiResultFieldsTest : public testing::InEachLanguage<std::tuple<Language, WideCase>> {};

TEST_P(YagiResultFieldsTest, FieldsWidenAndTheFrequencyShowsWhole) {
  const WideCase& c = std::get<1>(GetParam());
  TestRig rig;
  rig.keys.Key(' ').Line(c.frequency).Line("5");
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  std::string line = rig.Lines()[c.line - 1];
  line = line.substr(line.find("║") + 3);  // the left frame character, three bytes in UTF-8
  line = line.substr(0, line.rfind("║"));
  line.erase(line.find_last_not_of(' ') + 1);
  EXPECT_EQ(line, In(c.text)) << c.frequency;
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, YagiResultFieldsTest,
    ::testing::Combine(
        ::testing::ValuesIn(testing::kBothLanguages),
        ::testing::Values(
            WideCase{"1",
                     8,
                     {"               Strahlerlänge  : 14225.0 cm           -------",
                      "               Driven element : 14225.0 cm           -------"}},
            WideCase{"1",
                     7,
                     {"               Reflektorlänge : 14936.3 cm          7500.0 cm",
                      "               Reflector      : 14936.3 cm          7500.0 cm"}},
            WideCase{"1",
                     11,
                     {"               Direktor  3    : 13229.3 cm          7260.0 cm",
                      "               Director  3    : 13229.3 cm          7260.0 cm"}},
            WideCase{"1",
                     23,
                     {"               Die Boomlänge beträgt 273.60 m.",
                      "               The boom length is 273.60 m."}},
            WideCase{"50.5",
                     5,
                     {"           Der 5 Element-Yagi für    51 MHz hat folgende Werte:",
                      "           The 5-element Yagi for    51 MHz has these dimensions:"}},
            WideCase{"-144",
                     5,
                     {"           Der 5 Element-Yagi für  -144 MHz hat folgende Werte:",
                      "           The 5-element Yagi for  -144 MHz has these dimensions:"}},
            WideCase{"-144",
                     8,
                     {"               Strahlerlänge  : -98.8 cm             -------",
                      "               Driven element : -98.8 cm             -------"}},
            WideCase{"-144",
                     23,
                     {"               Die Boomlänge beträgt -1.90 m.",
                      "               The boom length is -1.90 m."}})));

// The keys typed at the drawing question in each language: yes is "J" in German, "Y" in English,
// and each language's yes is no answer in the other.
struct DrawingCase {
  const char* name;
  Bilingual<std::vector<int>> keys;
  bool drawn;
};

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

class YagiDrawingQuestionTest : public testing::InEachLanguage<std::tuple<Language, DrawingCase>> {
};

// After the answer comes "N": the drawing takes it as the key that closes it and the calculator
// then waits at the repeat question; without the drawing, "N" ends the calculator.
TEST_P(YagiDrawingQuestionTest, OnlyYesOpensTheDrawingAndOnlyYesOrNoLeave) {
  const DrawingCase& c = std::get<1>(GetParam());
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5");
  for (int key : In(c.keys)) rig.keys.Key(key);
  rig.keys.Key('N');
  if (c.drawn) {
    EXPECT_EQ(RunYagi(rig), kInputExhausted);
    EXPECT_EQ(rig.Lines(), In(kRepeatQuestion)) << ScreenDump(rig.Lines());
  } else {
    EXPECT_EQ(RunYagi(rig), TestRig::kReturned);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YagiDrawingQuestionTest,
    ::testing::Combine(
        ::testing::ValuesIn(testing::kBothLanguages),
        ::testing::Values(
            DrawingCase{"Yes", {{'J'}, {'Y'}}, true},
            DrawingCase{"YesInLowerCase", {{'j'}, {'y'}}, true},
            DrawingCase{"XOneEnterThenYes", {{'X', '1', 13, 'J'}, {'X', '1', 13, 'Y'}}, true},
            DrawingCase{"TheOtherLanguagesYesThenN", {{'Y', 'N'}, {'J', 'N'}}, false},
            DrawingCase{"N", {{'N'}, {'N'}}, false}, DrawingCase{"n", {{'n'}, {'n'}}, false},
            DrawingCase{"XThenN", {{'X', 'N'}, {'X', 'N'}}, false})),
    [](const auto& test) {
      return LanguageName(std::get<0>(test.param)) + std::get<1>(test.param).name;
    });

TEST_P(YagiScreensTest, KeysOutsideTheAnswersAskTheDrawingQuestionAgain) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5").Key('X').Key('1').Enter().Extended(59);
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kResults144MHz5)) << ScreenDump(rig.Lines());
}

TEST_P(YagiScreensTest, RepeatQuestionStandsAloneWithItsTextInThePromptColours) {
  TestRig rig;
  rig.keys.Key(' ').Line("144").Line("5").Key('N');
  EXPECT_EQ(RunYagi(rig), kInputExhausted);
  EXPECT_EQ(rig.Lines(), In(kRepeatQuestion)) << ScreenDump(rig.Lines());
  const int last = In(Bilingual<int>{53, 52});  // the question's last column
  EXPECT_EQ(rig.Attr(25, 10), kPrompt);
  EXPECT_EQ(rig.Attr(last, 10), kPrompt);
  EXPECT_EQ(rig.Attr(24, 10), kNormal);
  EXPECT_EQ(rig.Attr(last + 1, 10), kNormal);
  EXPECT_EQ(rig.Attr(20, 8), kNormal);
  EXPECT_EQ(rig.console.CurrentAttr(), kNormal);
}

}  // namespace
}  // namespace parayagi
