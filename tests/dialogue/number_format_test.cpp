#include "dialogue/number_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/both_languages.h"

namespace parayagi {
namespace {

using testing::Bilingual;

struct RealCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

void PrintTo(const RealCase& c, std::ostream* out) {
  *out << c.value << " : " << c.width << " : " << c.decimals;
}

class FormatRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormatRealTest, GivesText) {
  const RealCase& c = GetParam();
  EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatRealTest,
    ::testing::Values(
        // Half away from zero on the decimal digits.
        RealCase{0.125, 4, 2, "0.13"}, RealCase{2.5, 1, 0, "3"}, RealCase{-2.5, 2, 0, "-3"},
        RealCase{0.05, 3, 1, "0.1"}, RealCase{0.4, 1, 0, "0"}, RealCase{0.5, 1, 0, "1"},
        RealCase{0.96, 3, 1, "1.0"}, RealCase{9.96, 4, 1, "10.0"}, RealCase{999.99, 1, 1, "1000.0"},
        // The twelve digits are cut from the exact expansion: 1.005 is 1.00499999999999989...
        RealCase{1.005, 1, 2, "1.00"}, RealCase{0.015625, 1, 5, "0.01563"},
        // Too small for the first shown decimal to be reached.
        RealCase{0.004, 1, 1, "0.0"}, RealCase{1e-30, 1, 2, "0.00"}, RealCase{0.0004, 1, 2, "0.00"},
        RealCase{0.0005, 1, 3, "0.001"}));

INSTANTIATE_TEST_SUITE_P(SignAndZero, FormatRealTest,
                         ::testing::Values(RealCase{-0.04, 4, 1, "-0.0"},
                                           RealCase{-0.0004, 1, 0, "-0"},
                                           RealCase{0, 12, 2, "        0.00"},
                                           RealCase{0, 0, 0, "0"}, RealCase{-0.0, 1, 1, "0.0"},
                                           RealCase{-1234.5, 1, 1, "-1234.5"}));

INSTANTIATE_TEST_SUITE_P(ElevenDigits, FormatRealTest,
                         ::testing::Values(RealCase{123456789012.345, 1, 2, "123456789010.00"},
                                           RealCase{1e20, 1, 1, "100000000000000000000.0"},
                                           RealCase{1.7e38, 1, 0,
                                                    "170000000000000000000000000000000000000"},
                                           RealCase{99999999999.6, 1, 0, "100000000000"},
                                           RealCase{3.14159265358979, 1, 14, "3.14159265360000"},
                                           RealCase{0.1, 1, 20, "0.10000000000000000000"}));

// Values as the result screens, the report and the drawing show them.
INSTANTIATE_TEST_SUITE_P(
    ProgramWidths, FormatRealTest,
    ::testing::Values(RealCase{21.555, 3, 1, "21.6"}, RealCase{13.719, 4, 1, "13.7"},
                      RealCase{98.785, 5, 1, " 98.8"}, RealCase{1.9, 4, 2, "1.90"},
                      RealCase{0.9375, 4, 2, "0.94"}, RealCase{144, 5, 0, "  144"},
                      RealCase{435.5, 5, 0, "  436"}, RealCase{0.6, 3, 1, "0.6"},
                      RealCase{25, 15, 0, "             25"}, RealCase{50, 12, 0, "          50"},
                      RealCase{0.78125, 12, 2, "        0.78"}, RealCase{1234.56, 3, 1, "1234.6"}));

struct FieldCase {
  double value;
  int width;
  int decimals;
  int capacity;
  const char* text;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << c.value << " : " << c.width << " : " << c.decimals << " into " << c.capacity;
}

class FormatRealIntoFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FormatRealIntoFieldTest, KeepsTextAndFillWithinCapacity) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(FormatReal(c.value, c.width, c.decimals, c.capacity), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Capacity, FormatRealIntoFieldTest,
    ::testing::Values(FieldCase{1234.56, 3, 1, 5, "1234."}, FieldCase{12.5, 8, 1, 5, " 12.5"},
                      FieldCase{12.5, 8, 1, 4, "12.5"}, FieldCase{2.5, 5, 1, 6, "  2.5"},
                      FieldCase{98.785, 5, 1, 5, " 98.8"}, FieldCase{198.5, 5, 1, 5, "198.5"},
                      FieldCase{-1234.5, 5, 1, 6, "-1234."}, FieldCase{1.9, 4, 2, 6, "1.90"},
                      FieldCase{3.5, 0, 1, 0, ""}));

TEST(FormatIntegerTest, FillsAndNeverCuts) {
  EXPECT_EQ(FormatInteger(-7, 3), " -7");
  EXPECT_EQ(FormatInteger(13, 0), "13");
  EXPECT_EQ(FormatInteger(0, 2), " 0");
  EXPECT_EQ(FormatInteger(-32768, 2), "-32768");
  EXPECT_EQ(FormatInteger(5, -3), "5");
}

TEST(FormatIntegerTest, IntoAFieldKeepsFirstCharacters) {
  EXPECT_EQ(FormatInteger(7, 2, 2), " 7");
  EXPECT_EQ(FormatInteger(12, 2, 2), "12");
  EXPECT_EQ(FormatInteger(123, 2, 2), "12");
  EXPECT_EQ(FormatInteger(5, 8, 2), " 5");
  EXPECT_EQ(FormatInteger(13, 0, 2), "13");
}

TEST(FormatTextTest, FillsOnTheLeftAndNeverCuts) {
  EXPECT_EQ(FormatText("ab", 5), "   ab");
  EXPECT_EQ(FormatText("abcdef", 3), "abcdef");
  EXPECT_EQ(FormatText("", 2), "  ");
}

TEST(GermanNumber, WritesADecimalCommaAndNoNegativeZero) {
  EXPECT_EQ(GermanNumber(144.5, 1), "144,5");
  EXPECT_EQ(GermanNumber(-10, 0), "-10");
  EXPECT_EQ(GermanNumber(-0.04, 1), "0,0");
  EXPECT_EQ(GermanNumber(1.25, 2), "1,25");
}

class LocalNumberTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, LocalNumberTest, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(LocalNumberTest, WritesTheDecimalSignOfTheLanguageAndNoNegativeZero) {
  EXPECT_EQ(LocalNumber(25.9, 1), In(Bilingual<std::string>{"25,9", "25.9"}));
  EXPECT_EQ(LocalNumber(-0.04, 1), In(Bilingual<std::string>{"0,0", "0.0"}));
  EXPECT_EQ(LocalNumber(-10, 0), "-10");
  // GermanNumber keeps its comma whatever is spoken.
  EXPECT_EQ(GermanNumber(1.25, 2), "1,25");
}

TEST(DecimalsNeeded, AsFewAsTheValueNeedsUpToTheMost) {
  EXPECT_EQ(DecimalsNeeded(1296, 3), 0);
  EXPECT_EQ(DecimalsNeeded(144.3, 3), 1);
  EXPECT_EQ(DecimalsNeeded(432.25, 3), 2);
  EXPECT_EQ(DecimalsNeeded(50 + 1e-12, 3), 0);
  EXPECT_EQ(DecimalsNeeded(1.0 / 3, 3), 3);
}

}  // namespace
}  // namespace parayagi
