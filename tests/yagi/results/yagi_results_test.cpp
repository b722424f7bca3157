#include "yagi/results/yagi_results.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../dimensioned_design.h"
#include "dialogue/result_writers.h"
#include "support/csv_reader.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {

using testing::Dimensioned;

std::string Written(const YagiDesign& design, ReportFormat format,
                    const std::optional<AnalysisOutcome>& analysis = std::nullopt) {
  std::ostringstream out;
  WriteResults(out, YagiResults(design, analysis), format);
  return out.str();
}

// Length and spacing of element `i` (0: reflector, 1: driven, 2..: directors) as the design
// record holds them.
double LengthOf(const YagiDesign& design, std::size_t i) {
  if (i == 0) return design.ReflectorLength;
  if (i == 1) return design.DrivenLength;
  return design.DirectorLength[i - 1];
}
double SpacingOf(const YagiDesign& design, std::size_t i) {
  return i == 1 ? design.ReflectorSpacing : design.DirectorSpacing[i - 1];
}

// The data formats carry ten significant digits.
void ExpectTenDigits(double written, double computed) {
  EXPECT_NEAR(written, computed, std::fabs(computed) * 5e-10) << computed;
}

class YagiFormatsTest : public ::testing::TestWithParam<int> {};

TEST_P(YagiFormatsTest, JsonHoldsEveryElementOfTheDesign) {
  const YagiDesign design = Dimensioned(144, GetParam());
  const nlohmann::json json = nlohmann::json::parse(Written(design, ReportFormat::kJson));
  EXPECT_EQ(json.at("frequency_mhz").get<double>(), 144);
  EXPECT_EQ(json.at("element_count").get<int>(), GetParam());
  ExpectTenDigits(json.at("boom_length_m").get<double>(), design.BoomLength / 100);
  EXPECT_FALSE(json.contains("analysis"));

  const nlohmann::json& elements = json.at("elements");
  ASSERT_EQ(elements.size(), static_cast<std::size_t>(GetParam()));
  double position = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const nlohmann::json& element = elements[i];
    EXPECT_EQ(element.at("element"), i == 0 ? "reflector" : i == 1 ? "driven" : "director");
    if (i >= 2) {
      EXPECT_EQ(element.at("director").get<std::size_t>(), i - 1);
    }
    // Millimetres, from the design's centimetres.
    ExpectTenDigits(element.at("length_mm").get<double>(), 10 * LengthOf(design, i));
    if (i == 0) {
      EXPECT_TRUE(element.at("spacing_mm").is_null());
    } else {
      ExpectTenDigits(element.at("spacing_mm").get<double>(), 10 * SpacingOf(design, i));
      position += SpacingOf(design, i);
    }
    ExpectTenDigits(element.at("position_mm").get<double>(), 10 * position);
    // Nothing matched or optimised: no columns for them.
    EXPECT_FALSE(element.contains("match_change_mm"));
    EXPECT_FALSE(element.contains("optimiser_change_mm"));
  }
  // The last director stands at the end of the boom.
  ExpectTenDigits(elements.back().at("position_mm").get<double>(), 10 * design.BoomLength);
}

TEST_P(YagiFormatsTest, CsvReadsBackAsTheDesign) {
  const YagiDesign design = Dimensioned(144, GetParam());
  const testing::CsvTable table = testing::ReadCsv(Written(design, ReportFormat::kCsv));
  ASSERT_EQ(table.size(), static_cast<std::size_t>(GetParam()) + 1);
  EXPECT_THAT(table[0], ::testing::ElementsAre("element", "director", "name", "length_mm",
                                               "diameter_correction_mm", "boom_correction_mm",
                                               "cut_length_mm", "spacing_mm", "position_mm",
                                               "diameter_mm", "frequency_mhz", "element_count",
                                               "boom_length_m",
                                               "method", "element_diameter_mm", "nominal"));
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const std::vector<std::string>& record = table[i + 1];
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(record[1], i >= 2 ? std::to_string(i - 1) : "");
    ExpectTenDigits(std::stod(record[3]), 10 * LengthOf(design, i));
    // The cut length is the rules' length and its corrections (no boom here).
    EXPECT_EQ(record[5], "0");
    EXPECT_NEAR(std::stod(record[6]), std::stod(record[3]) + std::stod(record[4]), 1e-6);
    if (i == 0) {
      EXPECT_EQ(record[7], "");
    } else {
      ExpectTenDigits(std::stod(record[7]), 10 * SpacingOf(design, i));
    }
    EXPECT_EQ(record[9], "4");
    EXPECT_EQ(std::stoi(record[11]), GetParam());
    ExpectTenDigits(std::stod(record[12]), design.BoomLength / 100);
    EXPECT_EQ(record[13], "classic");
    EXPECT_EQ(record[14], "4");
    EXPECT_EQ(record[15], "false");
  }
}

INSTANTIATE_TEST_SUITE_P(ElementCounts, YagiFormatsTest, ::testing::Values(3, 5, 15));

TEST(YagiText, ShowsTheResultScreensValuesWithPositions) {
  std::vector<std::string> lines;
  std::istringstream in(Written(Dimensioned(144, 5), ReportFormat::kText));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_THAT(
      lines,
      ::testing::ElementsAre(
          "Der 5 Element-Yagi für 144.000 MHz", "==================================", "",
          "Mittenfrequenz                  : 144.000 MHz", "Anzahl der Elemente             : 5",
          "Boomlänge                       : 1.90 m", "Verfahren                       : classic",
          "Elementdurchmesser              : 4.0 mm", "Längen unkorrigiert (--nominal) : nein", "",
          // The cut list in two parts within 80 columns: what each length is made of, then
          // what to cut and where.
          "Bezeichnung  Länge (mm)  Dicke (mm)  Boom (mm)  Zuschnitt (mm)",
          "Reflektor        1037.2         0.2        0.0          1037.4",
          "Strahler          987.8         2.8        0.0           990.7",
          "Direktor  1       938.5         5.6        0.0           944.0",
          "Direktor  2       928.6         6.1        0.0           934.7",
          "Direktor  3       918.7         6.7        0.0           925.4", "",
          "Bezeichnung  Abstand (mm)  Position (mm)  Ø (mm)",
          "Reflektor                            0.0     4.0",
          "Strahler            520.8          520.8     4.0",
          "Direktor  1         416.7          937.5     4.0",
          "Direktor  2         458.3         1395.8     4.0",
          "Direktor  3         504.2         1900.0     4.0", "",
          "Abstand: vom Element davor; Position: vom Reflektor aus.",
          "Länge: nach dem Verfahren, für d/λ = 0,0025; Zuschnitt: Länge + Dicke + Boom.",
          "Dicke: gleicher Blindwiderstand am Speisepunkt (Dünndrahttheorie) wie bei d/λ =",
          "0,0025."));
}

const AnalysisOutcome kAnalysis{6, YagiAnalysis{11.5, 20.25, {40.5, -3.25}, 1.3}, {}};

TEST(YagiAnalysisOutput, AddsTheFiguresInEveryFormat) {
  const YagiDesign design = Dimensioned(144.3, 6);

  const nlohmann::json json =
      nlohmann::json::parse(Written(design, ReportFormat::kJson, kAnalysis)).at("analysis");
  EXPECT_EQ(json.at("gain_dbi").get<double>(), 11.5);
  EXPECT_EQ(json.at("front_to_back_db").get<double>(), 20.25);
  EXPECT_EQ(json.at("impedance_real_ohm").get<double>(), 40.5);
  EXPECT_EQ(json.at("impedance_imag_ohm").get<double>(), -3.25);
  EXPECT_EQ(json.at("swr_50").get<double>(), 1.3);
  EXPECT_EQ(json.at("element_diameter_mm").get<double>(), 6);

  const testing::CsvTable table = testing::ReadCsv(Written(design, ReportFormat::kCsv, kAnalysis));
  EXPECT_THAT(
      std::vector<std::string>(table[0].begin() + 16, table[0].end()),
      ::testing::ElementsAre("analysis.engine", "analysis.element_diameter_mm", "analysis.gain_dbi",
                             "analysis.front_to_back_db", "analysis.impedance_real_ohm",
                             "analysis.impedance_imag_ohm", "analysis.swr_50"));
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_THAT(std::vector<std::string>(table[i].begin() + 16, table[i].end()),
                ::testing::ElementsAre("nec2c", "6", "11.5", "20.25", "40.5", "-3.25", "1.3"));
  }

  const std::string text = Written(design, ReportFormat::kText, kAnalysis);
  EXPECT_THAT(text, ::testing::HasSubstr("Gewinn vorwärts               : 11.50 dBi\n"
                                         "Vor-Rück-Verhältnis           : 20.25 dB\n"
                                         "Fußpunktimpedanz, Wirkanteil  : 40.5 Ohm\n"
                                         "Fußpunktimpedanz, Blindanteil : -3.3 Ohm\n"
                                         "SWR an 50 Ohm                 : 1.30\n"));
}

}  // namespace
}  // namespace parayagi
