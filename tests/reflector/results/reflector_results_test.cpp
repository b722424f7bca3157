// The reflector command's results record in its three forms, run from command words.
#include "reflector/results/reflector_results.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../computed_design.h"
#include "dialogue/result_writers.h"
#include "reflector/dialogue/reflector_design.h"
#include "reflector/dish/dish_geometry.h"
#include "reflector/reflector_command.h"
#include "support/both_languages.h"
#include "support/csv_reader.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::Computed;

// The command's output for name/word pairs; the status must be 0.
std::string Written(std::initializer_list<std::pair<const char*, const char*>> given) {
  CommandWords words;
  for (const auto& [name, word] : given) words.Set(name, word);
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{out, err, ""};
  EXPECT_EQ(RunReflectorCommand(words, context), 0) << err.str();
  return out.str();
}

std::string Example(const char* format) {
  return Written({{"--diameter", "1.2"},
                  {"--focal-length", "0.5"},
                  {"--frequency", "1296"},
                  {"--format", format}});
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The data formats carry ten significant digits.
void ExpectTenDigits(double written, double computed) {
  EXPECT_NEAR(written, computed, std::fabs(computed) * 5e-10) << computed;
}

TEST(ReflectorJson, CarriesTheDialoguesFiguresAndTheProfileToTheRim) {
  const ReflectorDesign design = Computed(1.2, 0.5, 1296);
  const nlohmann::json json = nlohmann::json::parse(Example("json"));

  EXPECT_EQ(json.at("diameter_m").get<double>(), 1.2);
  EXPECT_EQ(json.at("focal_length_m").get<double>(), 0.5);
  EXPECT_EQ(json.at("frequency_mhz").get<double>(), 1296);
  ExpectTenDigits(json.at("gain_dbi").get<double>(), design.Gain);
  EXPECT_NEAR(json.at("gain_dbi").get<double>(), 21.555, 5e-4);
  ExpectTenDigits(json.at("beam_width_deg").get<double>(), design.BeamWidth);
  EXPECT_NEAR(json.at("beam_width_deg").get<double>(), 13.719, 5e-4);
  ExpectTenDigits(json.at("f_over_d").get<double>(), 0.5 / 1.2);
  EXPECT_DOUBLE_EQ(json.at("rim_depth_cm").get<double>(), 18.0);
  EXPECT_NEAR(json.at("illumination_half_angle_deg").get<double>(), 61.9275, 1e-4);

  // Every 5 cm to the rim at 60 cm, on the step: no mark. Depths cut as the dialogue's.
  const nlohmann::json& profile = json.at("profile");
  ASSERT_EQ(profile.size(), 13u);
  for (std::size_t row = 0; row < profile.size(); ++row) {
    const double r = 5.0 * static_cast<double>(row);
    EXPECT_EQ(profile[row].at("offset_cm").get<double>(), r);
    EXPECT_EQ(profile[row].at("depth_cm").get<double>(), design.Profile[row].Depth);
    EXPECT_EQ(profile[row].at("mark").get<std::string>(), "");
  }
}

TEST(ReflectorJson, CarriesTheModelsFiguresUnderTheirKeys) {
  const nlohmann::json json = nlohmann::json::parse(Written({{"--diameter", "0.9"},
                                                             {"--focal-length", "0.36"},
                                                             {"--frequency", "10368"},
                                                             {"--surface-rms", "0.5"},
                                                             {"--feed-diameter", "0.05"},
                                                             {"--format", "json"}}));
  const double product = json.at("illumination_efficiency").get<double>() *
                         json.at("spillover_efficiency").get<double>() *
                         json.at("surface_efficiency").get<double>() *
                         json.at("blockage_efficiency").get<double>();
  ExpectTenDigits(json.at("aperture_efficiency").get<double>(), product);
  EXPECT_EQ(json.at("edge_taper_db").get<double>(), 10);
  EXPECT_NEAR(json.at("rim_half_angle_deg").get<double>(), 64.01, 0.01);
  EXPECT_NEAR(json.at("space_attenuation_db").get<double>(), 2.86, 0.01);
  EXPECT_NEAR(json.at("edge_illumination_db").get<double>(), 12.86, 0.01);
  EXPECT_NEAR(json.at("feed_beam_width_10db_deg").get<double>(), 128.0, 0.1);
  EXPECT_NEAR(json.at("predicted_gain_dbi").get<double>(), 38.6, 0.1);
  EXPECT_NEAR(json.at("predicted_beam_width_deg").get<double>(), 2.2, 0.05);
  const nlohmann::json& feed = json.at("feed");
  EXPECT_NEAR(feed.at("inner_diameter_mm").get<double>(), 19.5, 0.1);
  ExpectTenDigits(feed.at("probe_distance_mm").get<double>(),
                  feed.at("guide_wavelength_mm").get<double>() / 4);
  EXPECT_GT(feed.at("wanted_beam_width_10db_deg").get<double>(), 100);
  EXPECT_FALSE(json.contains("fit"));
}

// The figures are the same in both languages; the texts beside them are the language's.
class ReflectorResultTexts : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, ReflectorResultTexts,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(ReflectorResultTexts, ModelFiguresAreMissingWithAReasonForADeepDish) {
  const nlohmann::json json = nlohmann::json::parse(Written({{"--diameter", "1"},
                                                             {"--focal-length", "0.2"},
                                                             {"--frequency", "1296"},
                                                             {"--format", "json"}}));
  for (const char* key : {"illumination_efficiency", "spillover_efficiency", "aperture_efficiency",
                          "predicted_gain_dbi", "predicted_beam_width_deg"}) {
    EXPECT_TRUE(json.at(key).is_null()) << key;
    EXPECT_THAT(json.at(std::string(key) + "_reason").get<std::string>(),
                ::testing::HasSubstr(In(Bilingual<std::string>{"f/D bis 0,25", "f/D up to 0.25"})));
  }
  EXPECT_TRUE(json.at("surface_efficiency").is_number());
  EXPECT_TRUE(json.at("gain_dbi").is_number());
}

TEST_P(ReflectorResultTexts, ALargeDishListsItsProfileToTheRimMarkedOffTheStep) {
  const nlohmann::json json = nlohmann::json::parse(Written({{"--diameter", "3.01"},
                                                             {"--focal-length", "1"},
                                                             {"--frequency", "1296"},
                                                             {"--format", "json"}}));
  const nlohmann::json& profile = json.at("profile");
  ASSERT_EQ(profile.size(), 32u);  // 0 ... 150 cm, and the rim at 150.5 cm
  EXPECT_EQ(profile[30].at("offset_cm").get<double>(), 150);
  EXPECT_EQ(profile[31].at("offset_cm").get<double>(), 150.5);
  EXPECT_EQ(profile[31].at("mark").get<std::string>(), In(Bilingual<std::string>{"Rand", "Rim"}));
  EXPECT_EQ(json.at("language"), LanguageCode(language()));
  EXPECT_EQ(profile[31].at("depth_cm").get<double>(), 56.62);  // 150.5^2 / 400 = 56.625...
}

TEST(ReflectorCsv, HasAHeaderAndOneRecordPerProfileRow) {
  const ReflectorDesign design = Computed(1.2, 0.5, 1296);
  const testing::CsvTable table = testing::ReadCsv(Example("csv"));
  ASSERT_EQ(table.size(), 1u + 13u);
  EXPECT_THAT(table[0], ::testing::IsSupersetOf({"offset_cm", "depth_cm", "gain_dbi",
                                                 "aperture_efficiency", "feed.probe_distance_mm"}));
  EXPECT_EQ(table[0][0], "offset_cm");
  EXPECT_EQ(table[0][1], "depth_cm");
  for (std::size_t row = 1; row < table.size(); ++row) {
    ASSERT_EQ(table[row].size(), table[0].size());
    const double r = 5.0 * static_cast<double>(row - 1);
    EXPECT_EQ(std::stod(table[row][0]), r);
    EXPECT_EQ(std::stod(table[row][1]), design.Profile[row - 1].Depth);
  }
}

TEST_P(ReflectorResultTexts, NameTheRuleOfThumbAndListTheProfileToTheRim) {
  const std::vector<std::string> lines = LinesOf(Example("text"));
  EXPECT_EQ(lines[0],
            In(Bilingual<std::string>{"Berechnung der Werte eines Parabol-Reflektors",
                                      "Calculating the values of a parabolic reflector"}));
  EXPECT_THAT(lines, ::testing::Contains(::testing::MatchesRegex(In(
                         Bilingual<std::string>{"Gewinn nach Faustformel \\(54 %\\) +: 21.6 dBi",
                                                "Gain by rule of thumb \\(54 %\\) +: 21.6 dBi"}))));
  EXPECT_THAT(
      lines,
      ::testing::Contains(::testing::MatchesRegex(In(Bilingual<std::string>{
          "Halber Ausleuchtungswinkel +: 61.9 Grad", "Illumination half-angle +: 61.9 deg"}))));
  EXPECT_THAT(lines,
              ::testing::Contains(::testing::MatchesRegex(
                  In(Bilingual<std::string>{"Brennweite", "Focal length"}) + " +: 0.500 m")));
  const auto header =
      std::find(lines.begin(), lines.end(),
                In(Bilingual<std::string>{"Abstand von der Achse (cm)  Tiefe (cm)",
                                          "Distance from the axis (cm)  Depth (cm)"}));
  ASSERT_NE(header, lines.end());
  // The figures right-aligned under their headings; 0.125 cut.
  const std::string indent(In(Bilingual<std::size_t>{25, 26}), ' ');
  EXPECT_EQ(header[1], indent + "0        0.00");
  EXPECT_EQ(header[2], indent + "5        0.12");
  EXPECT_EQ(header[13], indent.substr(1) + "60       18.00");
  EXPECT_EQ(header[14], "");
}

TEST_P(ReflectorResultTexts, ShowTheFocalLengthAsTypedAndTheDepthItCameFrom) {
  const std::string focal = In(Bilingual<std::string>{"Brennweite", "Focal length"});
  const std::vector<std::string> typed = LinesOf(
      Written({{"--diameter", "1.2"}, {"--focal-length", "0.3465"}, {"--frequency", "1296"}}));
  EXPECT_THAT(typed, ::testing::Contains(::testing::MatchesRegex(focal + " +: 0.3465 m")));
  const std::vector<std::string> from_depth =
      LinesOf(Written({{"--diameter", "0.9"}, {"--depth", "0.140625"}, {"--frequency", "10368"}}));
  EXPECT_THAT(from_depth,
              ::testing::Contains(::testing::MatchesRegex(
                  In(Bilingual<std::string>{"Tiefe in der Mitte", "Depth at the centre"}) +
                  " +: 0.1406 m")));
  EXPECT_THAT(from_depth, ::testing::Contains(::testing::MatchesRegex(focal + " +: 0.3600 m")));
  EXPECT_THAT(from_depth, ::testing::Contains(::testing::HasSubstr(In(Bilingual<std::string>{
                              "f = D² / (16 Tiefe)", "f = D² / (16 depth)"}))));
}

struct DishCase {
  double diameter;
  double focal_length;
  double f_over_d;
  double rim_depth_cm;
  double half_angle_deg;
};

class MeasureDishTest : public ::testing::TestWithParam<DishCase> {};

TEST_P(MeasureDishTest, GivesProportionsRimAndFeedAngle) {
  const DishCase& c = GetParam();
  const DishGeometry dish = MeasureDish(Computed(c.diameter, c.focal_length, 1296));
  EXPECT_DOUBLE_EQ(dish.FOverD, c.f_over_d);
  EXPECT_DOUBLE_EQ(dish.RimDepthCm, c.rim_depth_cm);
  EXPECT_NEAR(dish.IlluminationHalfAngleDeg, c.half_angle_deg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, MeasureDishTest,
    ::testing::Values(
        // f/D 0.25: the rim is level with the focus, seen at right angles to the axis.
        DishCase{1, 0.25, 0.25, 25, 90},
        // f/D 0.5: tan(psi / 2) = 1/2.
        DishCase{1, 0.5, 0.5, 12.5, 53.13010235415598},
        // A deep dish (f/D 0.2) reaches past the focus: more than 90 degrees.
        DishCase{1, 0.2, 0.2, 31.25, 102.68038349181982}));

}  // namespace
}  // namespace parayagi
