// The measured points' rows with three columns, as the surface fit reads them: the same
// spellings as two, and the refusal naming three numbers.
#include "dialogue/measured_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/both_languages.h"

namespace parayagi {
namespace {

using testing::Bilingual;

TEST(NumberRows, ThreeColumnsInEverySpelling) {
  const auto read =
      ReadNumberRows("x;y;z\n1,5;2;3\n# Rand\n4 5 6\n7,8,9\n", 3, "x, y, z in cm", 10);
  ASSERT_TRUE((std::holds_alternative<std::vector<std::vector<double>>>(read)));
  const auto& rows = std::get<std::vector<std::vector<double>>>(read);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<double>{1.5, 2, 3}));
  EXPECT_EQ(rows[2], (std::vector<double>{7, 8, 9}));
}

class NumberRowsRefusal : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, NumberRowsRefusal, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

// What the rows hold is the caller's, in the language spoken.
TEST_P(NumberRowsRefusal, NamesTheLineAndWhatItShouldHold) {
  const Bilingual<std::string> three = {
      "Zeile 2 enthält nicht genau drei Zahlen (x, y, z in cm).",
      "Line 2 does not hold exactly three numbers (x, y, z in cm)."};
  const struct {
    const char* text;
    Bilingual<std::string> reason;
  } cases[] = {
      {"1,2,3\n4,5\n", three},
      {"a,b,c\n1,2,3,4\n", three},
      {"1,2\n",
       {"Zeile 1 ist weder eine Kopfzeile noch ein Messpunkt (x, y, z in cm).",
        "Line 1 is neither a header nor a measured point (x, y, z in cm)."}},
      {"1,2,3\n1,2,3\n1,2,3\n",
       {"Mehr als 2 Messpunkte nimmt die Anpassung nicht.",
        "The fit takes no more than 2 measured points."}},
  };
  for (const auto& c : cases) {
    const auto read = ReadNumberRows(c.text, 3, "x, y, z in cm", 2);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(read)) << c.text;
    EXPECT_EQ(std::get<ReadRefusal>(read).Reason, In(c.reason));
  }
}

}  // namespace
}  // namespace parayagi
