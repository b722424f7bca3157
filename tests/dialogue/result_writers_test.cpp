#include "dialogue/result_writers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>
#include <string>

#include "support/both_languages.h"
#include "support/csv_reader.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using ::testing::ElementsAre;

// A small calculator's results with every kind of value the writers meet.
Results Fixture() {
  Results results{"demo", "Ein Beispiel", {}};
  results.top.quantities = {
      {"length_cm", "Länge", "cm", 103.50831600831602, 1},
      {"count", "Anzahl", "", 7LL, 0},
      {"swr_50", "SWR", "", std::numeric_limits<double>::infinity(), 2},
      {"passed", "Bestanden", "", true, 0},
      {"failed", "Verfehlt", "", false, 0},
      {"problems", "Probleme", "", std::vector<std::string>{"zu kurz", "zu dick"}, 0},
      {"warnings", "Warnungen", "", std::vector<std::string>{}, 0},
      {"depth_cm", "Tiefe", "cm", Missing{"kein Rand"}, 2},
  };
  results.top.tables.push_back({"rows",
                                "Zeilen",
                                {{"name", "Name", "", 0}, {"value_m", "Wert", "m", 3}},
                                {{std::string("a"), 0.1 + 0.2}, {std::string("b,c"), Missing{}}}});
  ResultGroup inner{"inner",   "Innen",     {{"gain_dbi", "Gewinn", "dBi", 11.5, 2}}, {}, {},
                    {"Notiz"}, std::nullopt};
  ResultGroup missing{"analysis", "Rechnung", {}, {}, {}, {}, Missing{"nec2c fehlt"}};
  results.top.groups = {inner, missing};
  return results;
}

std::string Written(ReportFormat format) {
  std::ostringstream out;
  WriteResults(out, Fixture(), format);
  return out.str();
}

// The labels are the record's own; the writers' words are in the language spoken.
class ResultWritersLanguageTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, ResultWritersLanguageTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(ResultWritersLanguageTest, TextShowsLabelsValuesTablesAndGroups) {
  const std::string not_computed = In(Bilingual<std::string>{"nicht berechnet", "not computed"});
  EXPECT_EQ(Written(ReportFormat::kText),
            "Ein Beispiel\n"
            "============\n"
            "\n"
            "Länge     : 103.5 cm\n"
            "Anzahl    : 7\n"
            "SWR       : " +
                In(Bilingual<std::string>{"unendlich", "infinite"}) + "\n" +
                "Bestanden : " + In(Bilingual<std::string>{"ja", "yes"}) + "\n" +
                "Verfehlt  : " + In(Bilingual<std::string>{"nein", "no"}) + "\n" +
                "Probleme  :\n"
                "    zu kurz\n"
                "    zu dick\n"
                "Warnungen : " +
                In(Bilingual<std::string>{"keine", "none"}) + "\n" + "Tiefe     : " + not_computed +
                " (kein Rand)\n"
                "\n"
                "Zeilen\n"
                "Name  Wert (m)\n"
                "a        0.300\n"
                "b,c\n"
                "\n"
                "Innen\n"
                "-----\n"
                "\n"
                "Gewinn : 11.50 dBi\n"
                "\n"
                "Notiz\n"
                "\n"
                "Rechnung: " +
                not_computed + " (nec2c fehlt)\n");
}

TEST(ResultWriters, TextFitsEightyColumnsSplittingTablesAndWrappingWords) {
  Results results{"demo", "Breit", {}};
  const std::string sentence =
      "Ein langer Hinweis, der nicht in eine Zeile passt, bricht an den Wortgrenzen um, damit "
      "ihn auch ein Terminal mit achtzig Spalten ganz zeigt.";
  results.top.quantities = {{"warnings", "Warnungen", "", std::vector<std::string>{sentence}, 0}};
  ResultTable table{"rows", "", {{"role", "Rolle", "", 0, false}, {"name", "Name", "", 0}}, {}};
  for (int i = 0; i < 6; ++i) {
    table.columns.push_back(
        {"value_" + std::to_string(i), "Wert Nummer " + std::to_string(i), "mm", 1});
  }
  table.rows.push_back({std::string("r"), std::string("Eins")});
  table.rows.push_back({std::string("d"), std::string("Zwei")});
  for (auto& row : table.rows) {
    for (int i = 0; i < 6; ++i) row.push_back(1000.0 * (i + 1) + 0.2);
  }
  results.top.tables.push_back(table);
  results.top.notes = {sentence};
  std::ostringstream out;
  WriteResultsText(out, results);
  // The role is for JSON and CSV alone; the names start every part, whole rows in each.
  EXPECT_EQ(out.str(),
            "Breit\n"
            "=====\n"
            "\n"
            "Warnungen :\n"
            "    Ein langer Hinweis, der nicht in eine Zeile passt, bricht an den Wortgrenzen\n"
            "      um, damit ihn auch ein Terminal mit achtzig Spalten ganz zeigt.\n"
            "\n"
            "Name  Wert Nummer 0 (mm)  Wert Nummer 1 (mm)  Wert Nummer 2 (mm)\n"
            "Eins              1000.2              2000.2              3000.2\n"
            "Zwei              1000.2              2000.2              3000.2\n"
            "\n"
            "Name  Wert Nummer 3 (mm)  Wert Nummer 4 (mm)  Wert Nummer 5 (mm)\n"
            "Eins              4000.2              5000.2              6000.2\n"
            "Zwei              4000.2              5000.2              6000.2\n"
            "\n"
            "Ein langer Hinweis, der nicht in eine Zeile passt, bricht an den Wortgrenzen um,\n"
            "damit ihn auch ein Terminal mit achtzig Spalten ganz zeigt.\n");
}

TEST_P(ResultWritersLanguageTest, JsonHasTheVersionItsLanguageTenDigitsAndNullsWithReasons) {
  const std::string text = Written(ReportFormat::kJson);
  EXPECT_THAT(text, ::testing::HasSubstr("\"length_cm\": 103.508316"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("103.50831600831602")));
  const nlohmann::json json = nlohmann::json::parse(text);
  EXPECT_EQ(json.at("format_version"), kResultsFormatVersion);
  EXPECT_EQ(json.at("calculator"), "demo");
  EXPECT_EQ(json.at("language"), In(Bilingual<std::string>{"de", "en"}));
  EXPECT_EQ(json.at("length_cm").get<double>(), 103.508316);
  EXPECT_EQ(json.at("count"), 7);
  EXPECT_TRUE(json.at("swr_50").is_null());
  EXPECT_EQ(json.at("passed"), true);
  EXPECT_EQ(json.at("failed"), false);
  EXPECT_EQ(json.at("problems"), nlohmann::json({"zu kurz", "zu dick"}));
  EXPECT_EQ(json.at("warnings"), nlohmann::json::array());
  EXPECT_TRUE(json.at("depth_cm").is_null());
  EXPECT_EQ(json.at("depth_cm_reason"), "kein Rand");
  EXPECT_EQ(json.at("rows")[0].at("value_m").get<double>(), 0.3);
  EXPECT_TRUE(json.at("rows")[1].at("value_m").is_null());
  EXPECT_FALSE(json.at("rows")[1].contains("value_m_reason"));
  EXPECT_EQ(json.at("inner").at("gain_dbi").get<double>(), 11.5);
  EXPECT_EQ(json.at("inner").at("notes"), nlohmann::json({"Notiz"}));
  EXPECT_TRUE(json.at("analysis").is_null());
  EXPECT_EQ(json.at("analysis_reason"), "nec2c fehlt");
}

TEST(ResultWriters, CsvCarriesTheJsonNumbersOnEveryRecord) {
  const testing::CsvTable table = testing::ReadCsv(Written(ReportFormat::kCsv));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_THAT(table[0],
              ElementsAre("name", "value_m", "length_cm", "count", "swr_50", "passed", "failed",
                          "problems", "warnings", "depth_cm", "inner.gain_dbi"));
  EXPECT_THAT(table[1], ElementsAre("a", "0.3", "103.508316", "7", "", "true", "false",
                                    "zu kurz; zu dick", "", "", "11.5"));
  EXPECT_THAT(table[2], ElementsAre("b,c", "", "103.508316", "7", "", "true", "false",
                                    "zu kurz; zu dick", "", "", "11.5"));
}

TEST(ResultWriters, CsvGivesTheTableAskedForWhereverItStands) {
  Results results = Fixture();
  results.top.groups[0].tables.push_back(
      {"steps", "", {{"mhz", "Frequenz", "MHz", 1}}, {{144.0}, {146.0}}});
  std::ostringstream out;
  WriteResults(out, results, ReportFormat::kCsv, "steps");
  const testing::CsvTable table = testing::ReadCsv(out.str());
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0][0], "inner.steps.mhz");
  EXPECT_EQ(table[0].back(), "inner.gain_dbi");
  EXPECT_EQ(table[2][0], "146");
  EXPECT_EQ(table[2].back(), "11.5");
}

}  // namespace
}  // namespace parayagi
