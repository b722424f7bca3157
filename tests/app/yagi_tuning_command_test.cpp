// `parayagi yagi` with the optimiser, the build tolerance and the 50 ohm match: the words it
// takes and refuses, and the figures it adds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "yagi/design/feed_match.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Outcome = testing::CommandOutcome;

Outcome Invoke(std::vector<std::string> arguments,
               const std::string& path = testing::SystemPath()) {
  arguments.insert(arguments.begin(), "yagi");
  return testing::RunCommand(arguments, path);
}

TEST(YagiTuningCommand, RefusesWordsItCannotUse) {
  const struct {
    std::vector<std::string> Arguments;
    const char* Line;
  } cases[] = {
      {{"--frequency", "144", "--elements", "5", "--free-boom"},
       "parayagi yagi: --free-boom gilt nur für --optimise."},
      {{"--frequency", "144", "--elements", "5", "--evaluations", "100"},
       "parayagi yagi: --evaluations gilt nur für --optimise."},
      {{"--frequency", "144", "--elements", "5", "--optimise", "--evaluations", "5"},
       "parayagi yagi: --evaluations muss mindestens 20 sein."},
      {{"--frequency", "144", "--elements", "5", "--optimise", "--max-swr", "0.9"},
       "parayagi yagi: --max-swr muss mindestens 1 sein."},
      {{"--frequency", "144", "--elements", "5", "--position-tolerance", "1"},
       "parayagi yagi: --position-tolerance gilt nur mit --tolerance."},
      {{"--frequency", "144", "--elements", "5", "--tolerance", "-1"},
       "parayagi yagi: --tolerance darf nicht negativ sein."},
      {{"--frequency", "144", "--elements", "5", "--match", "stub"},
       "parayagi yagi: --match \"stub\" gibt es nicht (folded-dipole, hairpin, gamma oder "
       "quarter-wave)."},
      {{"--frequency", "144", "--elements", "5", "--velocity-factor", "0.8"},
       "parayagi yagi: --velocity-factor gilt nur mit --match."},
      {{"--frequency", "144", "--elements", "5", "--match", "gamma", "--velocity-factor", "1.5"},
       "parayagi yagi: --velocity-factor liegt zwischen 0 und 1."},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Invoke(c.Arguments);
    EXPECT_EQ(outcome.status, 2) << c.Line;
    EXPECT_EQ(outcome.err, std::string(c.Line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

TEST(YagiTuningCommand, OptimisedCutListWithItsFiguresAndNoProgressInAPipe) {
  const Outcome outcome =
      Invoke({"--frequency", "144.3", "--elements", "3", "--optimise", "--evaluations", "60",
              "--min-fb", "10", "--max-swr", "2", "--seed", "3", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err, Not(HasSubstr("Optimierung:")));
  EXPECT_THAT(outcome.err, Not(HasSubstr("\r")));
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  const nlohmann::json& optimisation = json.at("optimisation");
  EXPECT_EQ(optimisation.at("evaluations"), 60);
  EXPECT_EQ(optimisation.at("seed"), 3);
  EXPECT_TRUE(optimisation.at("goal_met").get<bool>());
  // The optimised antenna comes with its check; its figures are the check's, and a goal met
  // holds at every step of it and on the finer model.
  const nlohmann::json& check = json.at("check");
  EXPECT_EQ(optimisation.at("gain_dbi"), check.at("gain_dbi"));
  double least_fb = HUGE_VAL;
  for (const nlohmann::json& step : check.at("sweep")) {
    EXPECT_GE(step.at("front_to_back_db").get<double>(), 10);
    EXPECT_LE(step.at("swr_50").get<double>(), 2);
    least_fb = std::min(least_fb, step.at("front_to_back_db").get<double>());
  }
  EXPECT_LE(optimisation.at("front_to_back_db").get<double>(), least_fb);
  EXPECT_GE(optimisation.at("front_to_back_db_finer").get<double>(), 10);
  EXPECT_LE(optimisation.at("swr_50_finer").get<double>(), 2);
  // The search judged the band widened by how far the finer model shifts it.
  const double shift = check.at("convergence").at("frequency_shift_percent").get<double>() / 100;
  EXPECT_NEAR(optimisation.at("search_band_high_mhz").get<double>() -
                  optimisation.at("search_band_low_mhz").get<double>(),
              2 + 146 * std::fabs(shift), 0.2);
  // The cut list is the optimised one: its boom unchanged, what the optimiser changed in a
  // column of its own.
  const nlohmann::json& last = json.at("elements").back();
  EXPECT_NEAR(last.at("position_mm").get<double>(), json.at("boom_length_m").get<double>() * 1000,
              1e-6);
  for (const nlohmann::json& element : json.at("elements")) {
    EXPECT_NEAR(element.at("cut_length_mm").get<double>(),
                element.at("length_mm").get<double>() +
                    element.at("diameter_correction_mm").get<double>() +
                    element.at("boom_correction_mm").get<double>() +
                    element.at("optimiser_change_mm").get<double>(),
                1e-6);
    EXPECT_FALSE(element.contains("match_change_mm"));
  }
}

TEST(YagiTuningCommand, EachMatchStatesTheSwrItsNetworkGivesOnTheNecImpedance) {
  for (const char* kind : {"folded-dipole", "hairpin", "gamma", "quarter-wave"}) {
    const Outcome outcome =
        Invoke({"--frequency", "144.3", "--elements", "6", "--match", kind, "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << kind << ": " << outcome.err;
    const nlohmann::json match = nlohmann::json::parse(outcome.out).at("match");
    EXPECT_EQ(match.at("kind"), kind);
    const std::complex<double> z{match.at("feed_resistance_ohm").get<double>(),
                                 match.at("feed_reactance_ohm").get<double>()};
    const double swr = match.at("swr_50").get<double>();
    EXPECT_LE(swr, 1.2) << kind;
    if (std::string(kind) == "quarter-wave") {
      // Zt^2 / Z with the stated line: the textbook transformer, worked here.
      const double zt = match.at("line_impedance_ohm").get<double>();
      EXPECT_NEAR(StandingWaveRatio(zt * zt / z), swr, 1e-3);
    }
    if (std::string(kind) == "hairpin") {
      // Z in parallel with the stated shunt reactance.
      const std::complex<double> shunt{0, match.at("shunt_reactance_ohm").get<double>()};
      EXPECT_NEAR(StandingWaveRatio(z * shunt / (z + shunt)), swr, 2e-3);
      EXPECT_GT(match.at("driven_shortening_cm").get<double>(), 0);
    }
  }
}

// A gamma-fed driven element is one rod, bonded at its centre: through the boom it gets the
// bonded correction, as the parasitic elements do; other driven elements the insulated one.
TEST(YagiTuningCommand, TheGammasDrivenElementIsBondedToTheBoom) {
  for (const char* kind : {"gamma", "hairpin"}) {
    const Outcome outcome =
        Invoke({"--frequency", "144.3", "--elements", "6", "--match", kind, "--boom-diameter", "20",
                "--mounting", "through", "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << kind << ": " << outcome.err;
    const nlohmann::json elements = nlohmann::json::parse(outcome.out).at("elements");
    const double reflector = elements[0].at("boom_correction_mm").get<double>();
    EXPECT_NEAR(elements[1].at("boom_correction_mm").get<double>(),
                std::string(kind) == "gamma" ? reflector : reflector / 2, 1e-9)
        << kind;
  }
}

TEST(YagiTuningCommand, ToleranceRunInJsonAndWithoutNec2cStatusThree) {
  const Outcome outcome = Invoke({"--frequency", "144.3", "--elements", "5", "--tolerance", "2",
                                  "--position-tolerance", "3", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json tolerance = nlohmann::json::parse(outcome.out).at("tolerance");
  EXPECT_EQ(tolerance.at("builds"), 200);
  for (const char* key : {"gain_dbi_p5", "front_to_back_db_p5", "swr_50_p95"}) {
    EXPECT_TRUE(tolerance.at(key).is_number()) << key;
  }
  EXPECT_TRUE(tolerance.at("most_sensitive_element").is_string());

  // Without errors no element is more sensitive than another.
  const Outcome exact =
      Invoke({"--frequency", "144.3", "--elements", "5", "--tolerance", "0", "--format", "json"});
  ASSERT_EQ(exact.status, 0) << exact.err;
  const nlohmann::json none = nlohmann::json::parse(exact.out).at("tolerance");
  EXPECT_TRUE(none.at("most_sensitive_element").is_null());
  EXPECT_EQ(none.at("most_sensitive_element_reason"), "ohne Streuung ändert kein Element etwas");

  const Outcome missing =
      Invoke({"--frequency", "144.3", "--elements", "5", "--tolerance", "2"}, "/nowhere");
  EXPECT_EQ(missing.status, 3);
  EXPECT_THAT(missing.err, HasSubstr("parayagi yagi: --tolerance braucht nec2c"));
}

// A network that cannot be built for any design is not nec2c's failure, and must not be
// reported as one.
TEST(YagiTuningCommand, AnOptimisationWhoseMatchCannotBeBuiltSaysSo) {
  const Outcome outcome =
      Invoke({"--frequency", "1296.2", "--elements", "15", "--optimise", "--evaluations", "20",
              "--match", "folded-dipole", "--format", "json"});
  EXPECT_EQ(outcome.status, 3);
  EXPECT_THAT(outcome.err, HasSubstr("parayagi yagi: --optimise: die Anpassung (--match) lässt "
                                     "sich für diese Antenne nicht bauen.\n"));
  EXPECT_THAT(outcome.err, Not(HasSubstr("braucht nec2c")));
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_TRUE(json.at("optimisation").is_null());
  EXPECT_EQ(json.at("optimisation_reason"), "die Anpassung (--match) lässt sich nicht bauen");
}

}  // namespace
}  // namespace parayagi
