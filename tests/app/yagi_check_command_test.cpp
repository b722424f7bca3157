// `parayagi yagi` with the cut list, the boom, DL6WU's method and the design check: what the
// user types, what the program answers and with which status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/csv_reader.h"
#include "support/program_run.h"

namespace parayagi {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Outcome = testing::CommandOutcome;

// Runs the program's yagi command and hands back its status, standard output and standard error.
// The list is taken by value, so putting "yagi" in front leaves the caller's arguments as they
// were. A test passes its own path to run without nec2c: the last test gives "/nonexistent" and
// expects the message that nec2c is needed.
Outcome Invoke(std::vector<std::string> arguments,
               const std::string& path = testing::SystemPath()) {
  arguments.insert(arguments.begin(), "yagi");
  return testing::RunCommand(arguments, path);
}

// A refusal is status 2, one line on standard error and nothing on standard output. The element
// counts sit just outside the ranges: 5 and 41 for dl6wu's 6 to 40, 16 for the classic 3 to 15.
TEST(YagiCheckCommand, RefusesWordsThatMakeNoDesign) {
  const struct {
    std::vector<std::string> Arguments;
    // The complete expected line without its newline, which the comparison below adds. It also
    // names the case when an expectation fails.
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
       "parayagi yagi: --band gilt nur für --check, --plot, --sheet, --save, --optimise, "
       "--tolerance und --match."},
      {{"--frequency", "144", "--elements", "5", "--check", "--band", "144-146"},
       "parayagi yagi: --band \"144-146\" ist kein Band: VON:BIS in MHz, etwa 144:146."},
      {{"--frequency", "144", "--elements", "5", "--check", "--band", "146:144"},
       "parayagi yagi: --band muss mit einer Frequenz über 0 beginnen und bis zu einer "
       "höheren reichen."},
      {{"--frequency", "144", "--elements", "5", "--nec", "-", "--check"},
       "parayagi yagi: --nec - schreibt nur die Kartenliste; --format, --analyse, --check und "
       "--tolerance gehen mit --nec DATEI."},
      // The check judges the band round the design frequency.
      {{"--frequency", "144.3", "--elements", "5", "--check", "--band", "150:160"},
       "parayagi yagi: --band enthält die Mittenfrequenz nicht (144,3 MHz)."},
      {{"--frequency", "144", "--elements", "5", "--table", "sweep", "--check"},
       "parayagi yagi: --table gilt nur für --format csv."},
      {{"--frequency", "144", "--elements", "5", "--table", "steps", "--format", "csv"},
       "parayagi yagi: --table \"steps\" gibt es nicht (elements oder sweep)."},
      {{"--frequency", "144", "--elements", "5", "--table", "sweep", "--format", "csv"},
       "parayagi yagi: --table sweep gibt es nur mit --check."},
  };
  // The expectations do not abort the test, so one wrong message still lets the remaining cases
  // run.
  for (const auto& c : cases) {
    const Outcome outcome = Invoke(c.Arguments);
    EXPECT_EQ(outcome.status, 2) << c.Line;
    // Compared whole rather than as a substring: a second message, or a changed word or number in
    // this one, fails the case.
    EXPECT_EQ(outcome.err, std::string(c.Line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

// No --band is given, so the band checked here is the one the program picks for 1296.2 MHz.
TEST(YagiCheckCommand, ASoundDesignPassesSilentlyWithEveryFigureInJson) {
  const Outcome outcome =
      Invoke({"--frequency", "1296.2", "--elements", "10", "--check", "--format", "json"});
  // Stops here on a failed run, with the program's message, because parsing an empty or partial
  // output would throw and hide the cause.
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err, IsEmpty());
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  // at() throws on a missing key, which fails the test; operator[] on a constant object must not
  // be used with a key that may be absent.
  const nlohmann::json& check = json.at("check");
  EXPECT_TRUE(check.at("passed").get<bool>());
  EXPECT_TRUE(check.at("problems").empty());
  EXPECT_TRUE(check.at("warnings").empty());
  // The JSON library compares whole and floating numbers by value, so 1290 matches whether the
  // program writes it with or without decimals.
  EXPECT_EQ(check.at("band_low_mhz"), 1290);
  EXPECT_EQ(check.at("band_high_mhz"), 1300);
  EXPECT_FALSE(check.at("matched").get<bool>());
  // Both band ends belong to the sweep: 1290 to 1300 MHz in 11 points makes steps of 1 MHz.
  ASSERT_EQ(check.at("sweep").size(), 11u);
  for (const nlohmann::json& step : check.at("sweep")) {
    // JSON has no notation for NaN or infinity, so asking for a number also catches a figure that
    // could not be calculated and was written as null.
    for (const char* key :
         {"frequency_mhz", "gain_dbi", "front_to_back_db", "strongest_off_axis_deg",
          "impedance_real_ohm", "impedance_imag_ohm", "swr_50"}) {
      EXPECT_TRUE(step.at(key).is_number()) << key;
    }
    // Zero degrees means the strongest lobe lies along the boom, here at every step and not just
    // at the design frequency.
    EXPECT_EQ(step.at("strongest_off_axis_deg"), 0);
  }
  // The 2:1 range has to enclose the design frequency, with a lower and an upper edge that are
  // both numbers.
  EXPECT_LT(check.at("swr_2to1_bandwidth_mhz").at("low").get<double>(), 1296.2);
  EXPECT_GT(check.at("swr_2to1_bandwidth_mhz").at("high").get<double>(), 1296.2);
  for (const char* key : {"e_plane_beamwidth_deg", "h_plane_beamwidth_deg", "front_to_rear_db",
                          "stacking_side_by_side_cm", "stacking_one_above_other_cm"}) {
    EXPECT_TRUE(check.at(key).is_number()) << key;
  }
  EXPECT_TRUE(check.at("model").at("extended_kernel").get<bool>());
  const nlohmann::json& convergence = check.at("convergence");
  // Convergence is judged by how far gain, front-to-back and SWR move at a finer division of the
  // wires. 60 segments per wavelength is twice the 30 that the hand-written deck in
  // yagi_design_command_test.cpp uses.
  EXPECT_EQ(convergence.at("segments_per_wavelength"), 60);
  for (const char* key : {"gain_change_db", "front_to_back_change_db", "swr_change"}) {
    EXPECT_TRUE(convergence.at(key).is_number()) << key;
  }
}

// What the check finds anywhere in the band, with the frequencies, and its status.
TEST(YagiCheckCommand, TheVerdictCoversEveryStepOfTheBand) {
  const struct {
    const char* What;
    std::vector<std::string> Arguments;
    // Warnings alone leave the status at 0; an antenna that fires backwards or beside the boom
    // anywhere in the band gives 4.
    int Status;
    // Each line is searched for separately, so their order does not matter and other warnings may
    // stand beside them.
    std::vector<std::string> Lines;  // on standard error
    // Text that must not appear. The default suits a case without any backwards firing; the case
    // that expects exactly this message has to set another text, or it would contradict itself.
    const char* Absent = "Die Antenne strahlt";
  } cases[] = {
      {"a band problem at the band's top, the design frequency sound",
       {"--frequency", "50.2", "--elements", "6", "--element-diameter", "10"},
       0,
       {"parayagi yagi: Warnung: Das Vor-Rück-Verhältnis liegt von 50,8 bis 52,0 MHz unter "
        "15 dB: bis 7,3 dB.",
        "parayagi yagi: Warnung: Das SWR an 50 Ω liegt von 50,6 bis 52,0 MHz über 2: bis "
        "4,29."}},
      {"firing backwards in the band",
       {"--frequency", "432.2", "--elements", "10", "--element-diameter", "8", "--nominal"},
       4,
       {"parayagi yagi: Die Antenne strahlt von 435,0 bis 440,0 MHz nach hinten: "
        "Vor-Rück-Verhältnis bis -8,6 dB."},
       "Keule"},
      {"the strongest lobe off the boom at the design frequency",
       {"--frequency", "432.2", "--elements", "6", "--element-diameter", "8", "--nominal"},
       4,
       {"parayagi yagi: Die stärkste Keule zeigt von 432,2 bis 435,0 MHz nicht in "
        "Boomrichtung: bei 432,2 MHz 30° daneben in der H-Ebene, 0,8 dB stärker als in "
        "Boomrichtung."},
       "Anpassung"},
      {"the match in the check: its SWR, no network asked for",
       {"--frequency", "144.3", "--elements", "6", "--element-diameter", "6", "--match", "hairpin"},
       0,
       {"parayagi yagi: Warnung: Das SWR an 50 Ω nach der Anpassung liegt bei 146,0 MHz über "
        "2: bis 2,21."},
       "Anpassnetzwerk"},
  };
  for (const auto& c : cases) {
    // A copy, since the cases are constant; --check is added here so that the table holds just
    // what sets a case apart.
    std::vector<std::string> arguments = c.Arguments;
    arguments.push_back("--check");
    const Outcome outcome = Invoke(arguments);
    EXPECT_EQ(outcome.status, c.Status) << c.What << ": " << outcome.err;
    for (const std::string& line : c.Lines) {
      // With the newline in the search, the message must end where the expected text ends;
      // anything appended to the line fails.
      EXPECT_THAT(outcome.err, HasSubstr(line + "\n")) << c.What;
    }
    EXPECT_THAT(outcome.err, Not(HasSubstr(c.Absent))) << c.What;
  }
}

// The check and the match both report an SWR. The figures must be identical, not merely close, so
// that the user never reads two values for one antenna.
TEST(YagiCheckCommand, WithAMatchTheCheckAndTheMatchGiveOneSwr) {
  const Outcome outcome = Invoke({"--frequency", "144.3", "--elements", "6", "--element-diameter",
                                  "6", "--match", "hairpin", "--check", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  const nlohmann::json& check = json.at("check");
  const nlohmann::json& match = json.at("match");
  EXPECT_TRUE(check.at("matched").get<bool>());
  EXPECT_EQ(check.at("swr_50"), match.at("swr_50"));
  // An SWR is at least 1, so starting from 0 lets the first step set the maximum.
  double worst = 0;
  for (const nlohmann::json& step : check.at("sweep")) {
    worst = std::max(worst, step.at("swr_50").get<double>());
  }
  // Exact equality of doubles: the match's band maximum has to be the largest of the very values
  // in the sweep.
  EXPECT_EQ(worst, match.at("swr_50_band_max").get<double>());
  EXPECT_LT(check.at("swr_50").get<double>(), 1.05);
  // The 2:1 band is the matched antenna's; the feed impedance stays the NEC model's.
  EXPECT_TRUE(check.at("swr_2to1_bandwidth_mhz").is_object());
  EXPECT_EQ(check.at("impedance_real_ohm"), match.at("feed_resistance_ohm"));
  // What the match changed stands in its own column of the cut list.
  const nlohmann::json& driven = json.at("elements")[1];
  // The signs and units differ: the match gives a shortening in centimetres, the cut list a change
  // in millimetres. Shortened by 1.2 cm, the driven element must show -12 mm.
  EXPECT_NEAR(driven.at("match_change_mm").get<double>(),
              -10 * match.at("driven_shortening_cm").get<double>(), 1e-6);
  // No --optimise was given, so the key is left out rather than written as zero.
  EXPECT_FALSE(json.at("elements")[0].contains("optimiser_change_mm"));
}

// --table sweep replaces the element table, and it needs --check, without which it is refused.
TEST(YagiCheckCommand, TheCsvCanGiveTheSweep) {
  const Outcome outcome = Invoke({"--frequency", "1296.2", "--elements", "6", "--check", "--format",
                                  "csv", "--table", "sweep"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const testing::CsvTable table = testing::ReadCsv(outcome.out);
  ASSERT_EQ(table.size(), 12u);  // the header and 11 steps
  // The column heading is the value's path in the JSON results, joined with dots.
  EXPECT_EQ(table[0][0], "check.sweep.frequency_mhz");
  // CSV cells are compared as text, so this also fixes that a whole frequency is written without
  // decimals.
  EXPECT_EQ(table[1][0], "1290");
  EXPECT_EQ(table[11][0], "1300");
}

TEST(YagiCheckCommand, TheRulesUncorrectedOn23cmFailWithOneGermanLinePerProblem) {
  // --nominal keeps the lengths uncorrected. The last run in this test differs from this one just
  // by leaving it out, so the correction alone accounts for the change from 4 to 0.
  const Outcome outcome =
      Invoke({"--frequency", "1296", "--elements", "15", "--nominal", "--check"});
  EXPECT_EQ(outcome.status, 4);
  // Fragments without the calculated figures, so the test holds to which problems are named and
  // not to their exact size. The SWR warning is the exception: it must span the whole band.
  EXPECT_THAT(outcome.err,
              AllOf(HasSubstr("parayagi yagi: Die Antenne strahlt "),
                    HasSubstr(" nach hinten: Vor-Rück-Verhältnis bis -"),
                    HasSubstr("parayagi yagi: Der Gewinn liegt "),
                    HasSubstr("parayagi yagi: Warnung: Das SWR an 50 Ω liegt von 1290 bis "
                              "1300 MHz über 2")));
  // The verdict is also part of the text results on standard output, which are printed although
  // the status is 4. The spaces before the colon are part of the match.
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
  // A 12 mm element has a radius of 6 mm, and the wavelength at 1296 MHz is 231.3 mm: 2·π·6 /
  // 231.3 = 0.163, the figure in the message.
  EXPECT_EQ(outcome.status, 4);
  EXPECT_THAT(outcome.err, HasSubstr("parayagi yagi: Die Elemente sind zu dick für das "
                                     "Dünndrahtmodell von NEC-2: 2·π·Radius/λ = 0,163"));
}

TEST(YagiCheckCommand, APoorFrontToBackWarnsButPasses) {
  // The search text stops before the worst ratio, so a small shift in that figure does not fail
  // the test, while the range must still be the whole band.
  const Outcome outcome = Invoke({"--frequency", "144.3", "--elements", "15", "--check"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.err, HasSubstr("parayagi yagi: Warnung: Das Vor-Rück-Verhältnis liegt von "
                                     "144,0 bis 146,0 MHz unter 15 dB: bis "));
}

TEST(YagiCheckCommand, TheBandAndTheBoomAreTheOnesGiven) {
  const Outcome outcome =
      Invoke({"--frequency", "435", "--elements", "8", "--check", "--band", "432:438",
              "--boom-diameter", "15", "--mounting", "through", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  // Both ends of --band are themselves steps of the sweep, so the limits given by the user are
  // really calculated.
  EXPECT_EQ(json.at("check").at("sweep").front().at("frequency_mhz"), 432);
  EXPECT_EQ(json.at("check").at("sweep").back().at("frequency_mhz"), 438);
  EXPECT_EQ(json.at("mounting"), "through");
  const nlohmann::json& elements = json.at("elements");
  // The driven element passes the boom insulated: half the bonded correction.
  EXPECT_NEAR(elements[1].at("boom_correction_mm").get<double>() * 2,
              elements[0].at("boom_correction_mm").get<double>(), 1e-9);
  // Keeps the comparison above from passing on nothing: two corrections of 0 would also satisfy
  // the factor of two.
  EXPECT_GT(elements[0].at("boom_correction_mm").get<double>(), 5);
}

// 25 elements are more than the classic method's 15, so this length is open to dl6wu alone.
TEST(YagiCheckCommand, Dl6wuGivesALongYagiWithAResonantDrivenElement) {
  const Outcome outcome = Invoke({"--frequency", "432.2", "--elements", "25", "--method", "dl6wu",
                                  "--check", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(json.at("method"), "dl6wu");
  EXPECT_EQ(json.at("elements").size(), 25u);
  // Resonance means a feed impedance without reactance; less than 1 Ω either way counts as
  // reached.
  EXPECT_LT(std::abs(json.at("check").at("impedance_imag_ohm").get<double>()), 1);
  EXPECT_GT(json.at("check").at("gain_dbi").get<double>(), 18);

  // The driven element is brought to resonance with nec2c. Without it the status is 3, yet the
  // design is still printed, with a note that this step is missing.
  const Outcome without =
      Invoke({"--frequency", "432.2", "--elements", "25", "--method", "dl6wu"}, "/nonexistent");
  EXPECT_EQ(without.status, 3);
  EXPECT_THAT(without.err, HasSubstr("--method dl6wu braucht nec2c"));
  EXPECT_THAT(without.out, HasSubstr("Strahler: nicht auf Resonanz gebracht"));
}

}  // namespace
}  // namespace parayagi
