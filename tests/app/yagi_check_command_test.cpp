// `parayagi yagi` with the cut list, the boom, DL6WU's method and the design check: what the
// user types, what the program answers and with which status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace parayagi {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Outcome = testing::CommandOutcome;

Outcome Invoke(std::vector<std::string> arguments,
               const std::string& path = testing::SystemPath()) {
  arguments.insert(arguments.begin(), "yagi");
  return testing::RunCommand(arguments, path);
}

TEST(YagiCheckCommand, RefusesWordsThatMakeNoDesign) {
  const struct {
    std::vector<std::string> Arguments;
    const char* Line;
  } cases[] = {
      {{"--frequency", "144", "--elements", "5", "--method", "yu1aw"},
       "parayagi yagi: --method \"yu1aw\" gibt es nicht (classic oder dl6wu)."},
      {{"--frequency", "144", "--elements", "41", "--method", "dl6wu"},
       "parayagi yagi: --elements muss mit --method dl6wu zwischen 6 und 40 liegen."},
      {{"--frequency", "144", "--elements", "5", "--method", "dl6wu"},
       "parayagi yagi: --elements muss mit --method dl6wu zwischen 6 und 40 liegen."},
      {{"--frequency", "144", "--elements", "16"},
       "parayagi yagi: --elements muss zwischen 3 und 15 liegen."},
      {{"--frequency", "144", "--elements", "5", "--boom-diameter", "20"},
       "parayagi yagi: --boom-diameter geht nur zusammen mit --boom-diameter MM --mounting "
       "through|insulated|above."},
      {{"--frequency", "144", "--elements", "5", "--mounting", "above"},
       "parayagi yagi: --mounting geht nur zusammen mit --boom-diameter MM --mounting "
       "through|insulated|above."},
      {{"--frequency", "144", "--elements", "5", "--boom-diameter", "20", "--mounting", "glued"},
       "parayagi yagi: --mounting \"glued\" gibt es nicht (through, insulated oder above)."},
      {{"--frequency", "144", "--elements", "5", "--boom-diameter", "0", "--mounting", "above"},
       "parayagi yagi: --boom-diameter muss größer als 0 sein."},
      // 15 mm at 1296 MHz is 0.065 wavelength.
      {{"--frequency", "1296", "--elements", "5", "--boom-diameter", "15", "--mounting", "through"},
       "parayagi yagi: --boom-diameter ist zu dick: die Boomkorrektur gilt nur unter 0,055 "
       "Wellenlängen, bei 1296 MHz unter 12,7 mm; die Elemente über den Boom setzen "
       "(--mounting above) oder einen dünneren Boom nehmen."},
      {{"--frequency", "144", "--elements", "5", "--band", "144:146"},
       "parayagi yagi: --band gilt nur für --check, --plot, --optimise, --tolerance und --match."},
      {{"--frequency", "144", "--elements", "5", "--check", "--band", "144-146"},
       "parayagi yagi: --band \"144-146\" ist kein Band: VON:BIS in MHz, etwa 144:146."},
      {{"--frequency", "144", "--elements", "5", "--check", "--band", "146:144"},
       "parayagi yagi: --band muss mit einer Frequenz über 0 beginnen und bis zu einer "
       "höheren reichen."},
      {{"--frequency", "144", "--elements", "5", "--nec", "-", "--check"},
       "parayagi yagi: --nec - schreibt nur die Kartenliste; --format, --analyse, --check und "
       "--tolerance gehen mit --nec DATEI."},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Invoke(c.Arguments);
    EXPECT_EQ(outcome.status, 2) << c.Line;
    EXPECT_EQ(outcome.err, std::string(c.Line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

TEST(YagiCheckCommand, ASoundDesignPassesSilentlyWithEveryFigureInJson) {
  const Outcome outcome =
      Invoke({"--frequency", "144.3", "--elements", "6", "--check", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err, IsEmpty());
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  const nlohmann::json& check = json.at("check");
  EXPECT_TRUE(check.at("passed").get<bool>());
  EXPECT_TRUE(check.at("problems").empty());
  EXPECT_TRUE(check.at("warnings").empty());
  EXPECT_EQ(check.at("band_low_mhz"), 144);
  EXPECT_EQ(check.at("band_high_mhz"), 146);
  ASSERT_EQ(check.at("sweep").size(), 11u);
  for (const nlohmann::json& step : check.at("sweep")) {
    for (const char* key : {"frequency_mhz", "gain_dbi", "front_to_back_db", "impedance_real_ohm",
                            "impedance_imag_ohm", "swr_50"}) {
      EXPECT_TRUE(step.at(key).is_number()) << key;
    }
  }
  EXPECT_LT(check.at("swr_2to1_bandwidth_mhz").at("low").get<double>(), 144.3);
  EXPECT_GT(check.at("swr_2to1_bandwidth_mhz").at("high").get<double>(), 144.3);
  for (const char* key : {"e_plane_beamwidth_deg", "h_plane_beamwidth_deg", "front_to_rear_db",
                          "stacking_side_by_side_cm", "stacking_one_above_other_cm"}) {
    EXPECT_TRUE(check.at(key).is_number()) << key;
  }
  EXPECT_FALSE(check.at("model").at("extended_kernel").get<bool>());
  for (const nlohmann::json& element : json.at("elements")) {
    EXPECT_TRUE(element.at("cut_length_cm").is_number());
  }
}

TEST(YagiCheckCommand, TheRulesUncorrectedOn23cmFailWithOneGermanLinePerProblem) {
  const Outcome outcome =
      Invoke({"--frequency", "1296", "--elements", "15", "--nominal", "--check"});
  EXPECT_EQ(outcome.status, 4);
  EXPECT_THAT(outcome.err,
              AllOf(HasSubstr("parayagi yagi: Die Antenne strahlt nach hinten: Vor-Rück-"
                              "Verhältnis -"),
                    HasSubstr("parayagi yagi: Der Gewinn (-"),
                    HasSubstr("parayagi yagi: Warnung: Das SWR an 50 Ω ist")));
  EXPECT_THAT(outcome.out, HasSubstr("Bestanden                             : nein"));
  // --analyse alone gives the same verdict.
  EXPECT_EQ(Invoke({"--frequency", "1296", "--elements", "15", "--nominal", "--analyse"}).status,
            4);
  // The cut list mends it.
  const Outcome cut = Invoke({"--frequency", "1296", "--elements", "15", "--check"});
  EXPECT_EQ(cut.status, 0) << cut.err;
}

TEST(YagiCheckCommand, TooThickElementsAreOutsideTheModel) {
  // Uncorrected: the cut list's diameter correction refuses them.
  const Outcome outcome = Invoke({"--frequency", "1296", "--elements", "6", "--element-diameter",
                                  "12", "--nominal", "--check"});
  EXPECT_EQ(outcome.status, 4);
  EXPECT_THAT(outcome.err, HasSubstr("parayagi yagi: Die Elemente sind zu dick für das "
                                     "Dünndrahtmodell von NEC-2: 2·π·Radius/λ = 0,163"));
}

TEST(YagiCheckCommand, APoorFrontToBackWarnsButPasses) {
  const Outcome outcome = Invoke({"--frequency", "144.3", "--elements", "15", "--check"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.err, HasSubstr("parayagi yagi: Warnung: Das Vor-Rück-Verhältnis ist mit "));
}

TEST(YagiCheckCommand, TheBandAndTheBoomAreTheOnesGiven) {
  const Outcome outcome =
      Invoke({"--frequency", "435", "--elements", "8", "--check", "--band", "432:438",
              "--boom-diameter", "15", "--mounting", "through", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(json.at("check").at("sweep").front().at("frequency_mhz"), 432);
  EXPECT_EQ(json.at("check").at("sweep").back().at("frequency_mhz"), 438);
  EXPECT_EQ(json.at("mounting"), "through");
  const nlohmann::json& elements = json.at("elements");
  // The driven element passes the boom insulated: half the bonded correction.
  EXPECT_NEAR(elements[1].at("boom_correction_cm").get<double>() * 2,
              elements[0].at("boom_correction_cm").get<double>(), 1e-9);
  EXPECT_GT(elements[0].at("boom_correction_cm").get<double>(), 0.5);
}

TEST(YagiCheckCommand, Dl6wuGivesALongYagiWithAResonantDrivenElement) {
  const Outcome outcome = Invoke({"--frequency", "432.2", "--elements", "25", "--method", "dl6wu",
                                  "--check", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(json.at("method"), "dl6wu");
  EXPECT_EQ(json.at("elements").size(), 25u);
  EXPECT_LT(std::abs(json.at("check").at("impedance_imag_ohm").get<double>()), 1);
  EXPECT_GT(json.at("check").at("gain_dbi").get<double>(), 18);

  const Outcome without =
      Invoke({"--frequency", "432.2", "--elements", "25", "--method", "dl6wu"}, "/nonexistent");
  EXPECT_EQ(without.status, 3);
  EXPECT_THAT(without.err, HasSubstr("--method dl6wu braucht nec2c"));
  EXPECT_THAT(without.out, HasSubstr("Strahler: nicht auf Resonanz gebracht"));
}

}  // namespace
}  // namespace parayagi
