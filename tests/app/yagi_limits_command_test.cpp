// `parayagi yagi` where the physics or the method ends: tolerances that would break the
// antenna, elements too thick for the cut list or the NEC model, counts and seeds beyond their
// ranges, words that do nothing; the numbers German users type; nec2c runs of the optimiser
// that fail.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Outcome = testing::CommandOutcome;

Outcome Invoke(std::vector<std::string> arguments,
               const std::string& path = testing::SystemPath()) {
  arguments.insert(arguments.begin(), {"yagi", "--frequency", "144.3", "--elements", "6"});
  return testing::RunCommand(arguments, path);
}

TEST(YagiLimits, RefusedWhereThePhysicsOrTheMethodEnds) {
  const std::string cutoff = " (die Fehler reichen bis 4 Standardabweichungen).";
  const std::string too_thick =
      "--element-diameter ist zu dick für die Durchmesserkorrektur (Dünndrahttheorie, bis 0,032 "
      "Wellenlängen): bei 144,3 MHz höchstens 66,1 mm; --nominal rechnet ohne sie.";
  const std::string deck_only =
      "--nec - schreibt nur die Kartenliste; --format, --analyse, --check und --tolerance gehen "
      "mit --nec DATEI.";
  const struct {
    std::vector<std::string> Arguments;
    std::string Line;  // after "parayagi yagi: "
  } cases[] = {
      // The shortest element (director 4) is 91.4 cm, the closest gap 41.6 cm.
      {{"--tolerance", "1e6"},
       "--tolerance ist zu groß: höchstens 182,8 mm, ein Fünftel des kürzesten Elements" + cutoff},
      {{"--tolerance", "1e30"},
       "--tolerance ist zu groß: höchstens 182,8 mm, ein Fünftel des kürzesten Elements" + cutoff},
      {{"--tolerance", "1", "--position-tolerance", "41.7"},
       "--position-tolerance ist zu groß: höchstens 41,6 mm, ein Zehntel des kleinsten Abstands "
       "zweier Elemente" +
           cutoff},
      // The optimiser may shorten every element by 5 %.
      {{"--optimise", "--tolerance", "180"},
       "--tolerance ist zu groß: höchstens 173,7 mm, ein Fünftel des kürzesten Elements, das die "
       "Optimierung geben kann" +
           cutoff},
      {{"--element-diameter", "100"}, too_thick},
      {{"--element-diameter", "1e30"}, too_thick},
      {{"--element-diameter", "300", "--nec", "x.nec"}, too_thick},
      {{"--element-diameter", "400", "--nominal", "--nec", "x.nec"},
       "--element-diameter ist zu dick für das Drahtmodell von NEC-2: die Segmente wären kürzer "
       "als 2 Radien (kürzestes 1,51 Radien)."},
      {{"--boom-diameter", "520", "--mounting", "above"},
       "--boom-diameter ist zu dick: ein Boom von einer Viertelwellenlänge an ist eine Wand, kein "
       "Träger; bei 144,3 MHz unter 519,4 mm."},
      {{"--optimise", "--evaluations", "100001"},
       "--evaluations muss zwischen 20 und 100000 liegen."},
      {{"--optimise", "--evaluations", "-5"}, "--evaluations muss zwischen 20 und 100000 liegen."},
      {{"--optimise", "--evaluations", "1e3"}, "--evaluations \"1e3\" ist keine ganze Zahl."},
      {{"--optimise", "--seed", "9223372036854775808"},
       "--seed muss zwischen 0 und 9223372036854775807 liegen."},
      {{"--optimise", "--seed", "99999999999999999999999"},
       "--seed muss zwischen 0 und 9223372036854775807 liegen."},
      {{"--tolerance", "1", "--seed", "-1"},
       "--seed muss zwischen 0 und 9223372036854775807 liegen."},
      {{"--seed", "3"}, "--seed gilt nur für --optimise und --tolerance."},
      {{"--nec", "-", "--tolerance", "1"}, deck_only},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Invoke(c.Arguments);
    EXPECT_EQ(outcome.status, 2) << c.Line;
    EXPECT_EQ(outcome.err, "parayagi yagi: " + c.Line + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
  EXPECT_FALSE(std::filesystem::exists("x.nec"));
}

TEST(YagiLimits, ThickElementsUpToTheLimitAreCutWithAWarning) {
  // 4 mm on 13 cm is 0.031 wavelength.
  const Outcome outcome = testing::RunCommand(
      {"yagi", "--frequency", "2320", "--elements", "6", "--element-diameter", "4"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err,
            "parayagi yagi: Warnung: --element-diameter ist 0,031 Wellenlängen dick: über 0,02 "
            "weicht die Durchmesserkorrektur um mehr als 5 % vom Blindwiderstand in nec2c ab "
            "(--check rechnet den Zuschnitt nach).\n");
  EXPECT_THAT(outcome.out, HasSubstr("Zuschnitt"));
}

TEST(YagiLimits, NumbersWithADecimalCommaAsGermanUsersTypeThem) {
  const Outcome outcome =
      testing::RunCommand({"yagi", "--frequency", "144,3", "--elements", "6", "--element-diameter",
                           "6,5", "--check", "--band", "144,0:146,0", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(json.at("frequency_mhz").get<double>(), 144.3);
  EXPECT_EQ(json.at("element_diameter_mm").get<double>(), 6.5);
  EXPECT_EQ(json.at("check").at("band_low_mhz").get<double>(), 144);
  EXPECT_EQ(json.at("check").at("band_high_mhz").get<double>(), 146);
}

// A nec2c that hands every run but a chosen few to the real one: the n-th run (counted across
// the workers under a lock) is killed when `killed` holds n.
class OptimiserWithFailingRuns : public ::testing::Test {
 protected:
  void Install(const std::string& killed) {
    const std::filesystem::path script = bin_.Path() / "nec2c";
    const std::string dir = bin_.Path().string();
    std::ofstream(script) << "#!/bin/sh\n"
                          << "while ! mkdir '" << dir << "/lock' 2>/dev/null; do :; done\n"
                          << "n=$(( $(cat '" << dir << "/count' 2>/dev/null || echo 0) + 1 ))\n"
                          << "echo $n > '" << dir << "/count'\n"
                          << "rmdir '" << dir << "/lock'\n"
                          << "case \" " << killed << " \" in *\" $n \"*) kill -KILL $$;; esac\n"
                          << "PATH='" << testing::SystemPath() << "' exec nec2c \"$@\"\n";
    chmod(script.c_str(), 0755);
  }
  // Three elements: no second start; the start's check (its own run and four of the finer
  // model) takes the first five runs, the search's 40 follow.
  Outcome Optimise() {
    return testing::RunCommand(
        {"yagi", "--frequency", "144.3", "--elements", "3", "--optimise", "--evaluations", "40",
         "--min-fb", "10", "--max-swr", "2", "--format", "json"},
        bin_.Path().string());
  }

  testing::TemporaryDirectory bin_{"parayagi-failing-nec"};
};

TEST_F(OptimiserWithFailingRuns, AFewAreSaidAndTheResultStands) {
  Install("12 28");
  const Outcome outcome = Optimise();
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err,
              HasSubstr("parayagi yagi: Warnung: --optimise: 2 von 40 nec2c-Rechnungen "
                        "scheiterten, das Ergebnis beruht auf den übrigen (die erste: nec2c wurde "
                        "durch das Signal 9 (SIGKILL) beendet)."));
  EXPECT_EQ(nlohmann::json::parse(outcome.out).at("optimisation").at("failed_runs"), 2);
}

TEST_F(OptimiserWithFailingRuns, MoreThanOneInTwentyFailTheOptimisation) {
  Install("8 14 20 26 32 38");
  const Outcome outcome = Optimise();
  EXPECT_EQ(outcome.status, 3);
  EXPECT_THAT(outcome.err,
              HasSubstr("parayagi yagi: --optimise: 6 von 40 nec2c-Rechnungen scheiterten, mehr "
                        "als 5 % (die erste: nec2c wurde durch das Signal 9 (SIGKILL) beendet)."));
  EXPECT_THAT(outcome.err, Not(HasSubstr("Warnung: --optimise")));
  // The results stay, with the check of what the search found.
  EXPECT_EQ(nlohmann::json::parse(outcome.out).at("optimisation").at("failed_runs"), 6);
}

}  // namespace
}  // namespace parayagi
