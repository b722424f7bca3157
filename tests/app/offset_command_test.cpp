// The offset command through the real command line: the keys its JSON carries, what each
// option changes, the files it reads and writes, the helix's part when nec2c is missing, and
// every refusal in one table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "support/both_languages.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Outcome = testing::CommandOutcome;
using testing::Bilingual;

const std::vector<std::string> kDish = {"--width", "0.8",   "--height",    "0.85",
                                        "--depth", "0.075", "--frequency", "10489.5"};

Outcome Invoke(std::vector<std::string> arguments, const std::string& path = "/usr/bin:/bin") {
  arguments.insert(arguments.begin(), "offset");
  return testing::RunCommand(arguments, path);
}

nlohmann::json Json(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--format", "json"});
  const Outcome outcome = Invoke(arguments);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return nlohmann::json::parse(outcome.out);
}

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> arguments = kDish;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(OffsetCommand, TheDishsFiguresUnderTheirKeys) {
  const nlohmann::json json = Json(kDish);
  EXPECT_EQ(json.at("calculator"), "offset");
  EXPECT_NEAR(json.at("focal_length_cm").get<double>(), 80.0 * 80 * 80 / (16 * 7.5 * 85), 1e-7);
  EXPECT_NEAR(json.at("offset_angle_deg").get<double>(),
              std::acos(80.0 / 85) * 180 / std::numbers::pi, 1e-7);
  for (const char* key :
       {"feed_to_lower_rim_cm", "feed_to_upper_rim_cm", "subtended_angle_deg", "feed_tilt_deg",
        "illumination_efficiency", "spillover_efficiency", "predicted_gain_dbi",
        "wanted_beam_width_10db_deg", "effective_f_over_d", "parent_f_over_d"}) {
    EXPECT_TRUE(json.at(key).is_number()) << key;
  }
  EXPECT_LT(json.at("feed_to_lower_rim_cm").get<double>(),
            json.at("feed_to_upper_rim_cm").get<double>());
  EXPECT_FALSE(json.contains("pointing"));
  EXPECT_FALSE(json.contains("helix"));
  const nlohmann::json& profile = json.at("profile");
  EXPECT_EQ(profile.back().at("mark"), "Rand");
  EXPECT_NEAR(profile.back().at("along_edge_cm").get<double>(), 85, 1e-9);
}

// What the runs say: warnings, reasons and refusals, in the language spoken.
class OffsetSays : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, OffsetSays, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(OffsetSays, CentimetresTypedAsMetresAreWarnedOf) {
  const Outcome outcome =
      Invoke({"--width", "80", "--height", "85", "--depth", "7.5", "--frequency", "10489.5"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err,
            In(Bilingual<std::string>{
                "parayagi offset: Warnung: --width und --height sind in Meter: ein "
                "Offsetspiegel über 5 m breit?\n",
                "parayagi offset: warning: --width and --height are in metres: an offset dish "
                "over 5 m wide?\n"}));
  EXPECT_THAT(outcome.out,
              HasSubstr(In(Bilingual<std::string>{"Brennweite des Mutterparaboloids",
                                                  "Focal length of the parent paraboloid"})));
}

TEST(OffsetCommand, TaperAndRoughnessChangeTheBudget) {
  const nlohmann::json plain = Json(kDish);
  const nlohmann::json changed = Json(With({"--edge-taper", "16", "--surface-rms", "1"}));
  EXPECT_GT(changed.at("spillover_efficiency").get<double>(),
            plain.at("spillover_efficiency").get<double>());
  EXPECT_LT(changed.at("illumination_efficiency").get<double>(),
            plain.at("illumination_efficiency").get<double>());
  EXPECT_LT(changed.at("surface_efficiency").get<double>(), 0.9);
  EXPECT_LT(changed.at("predicted_gain_dbi").get<double>(),
            plain.at("predicted_gain_dbi").get<double>());
  EXPECT_EQ(changed.at("focal_length_cm"), plain.at("focal_length_cm"));
}

TEST(OffsetCommand, PointingFromAStationWithTheCompassBearing) {
  const nlohmann::json json =
      Json(With({"--latitude", "48.14", "--longitude", "11.58", "--declination", "3.5"}));
  const nlohmann::json& pointing = json.at("pointing");
  EXPECT_EQ(pointing.at("satellite_longitude_deg").get<double>(), 25.9);
  const double azimuth = pointing.at("azimuth_deg").get<double>();
  EXPECT_GT(azimuth, 90);
  EXPECT_LT(azimuth, 180);
  EXPECT_NEAR(pointing.at("magnetic_azimuth_deg").get<double>(), azimuth - 3.5, 1e-9);
  EXPECT_NEAR(
      pointing.at("face_elevation_deg").get<double>(),
      pointing.at("elevation_deg").get<double>() - json.at("offset_angle_deg").get<double>(), 1e-9);
  EXPECT_GT(pointing.at("skew_deg").get<double>(), 0);
  const nlohmann::json west =
      Json(With({"--latitude", "48.14", "--longitude", "11.58", "--satellite-longitude", "-30"}));
  EXPECT_GT(west.at("pointing").at("azimuth_deg").get<double>(), 180);
  EXPECT_FALSE(west.at("pointing").contains("magnetic_azimuth_deg"));
}

TEST(OffsetCommand, FitOfMeasuredPointsGivesTheFocalLengthAndTheDepthItWants) {
  const testing::TemporaryDirectory dir("offset-fit");
  const std::string file = (dir.Path() / "punkte.csv").string();
  // An offset section of z = rho^2 / 200 (f 50 cm) whose rim projects onto a circle of 80 cm
  // about y = 36 cm, measured lying on a table: turned 20 degrees about x.
  std::ofstream csv(file);
  csv << "x;y;z\n";
  const double turn = 20 * std::numbers::pi / 180;
  for (int i = 0; i < 60; ++i) {
    const double r = 38 * std::sqrt((i % 6 + 0.5) / 6), t = i * 2.4;
    const double x = r * std::cos(t), y = 36 + r * std::sin(t), z = (x * x + y * y) / 200;
    csv << x << ';' << y * std::cos(turn) - z * std::sin(turn) << ';'
        << y * std::sin(turn) + z * std::cos(turn) << '\n';
  }
  csv.close();
  const double height = 80 / std::cos(std::atan(36.0 / 100));
  const nlohmann::json json = Json({"--width", "0.8", "--height", std::to_string(height / 100),
                                    "--fit", file, "--frequency", "10489.5"});
  EXPECT_NEAR(json.at("focal_length_cm").get<double>(), 50, 1e-4);
  EXPECT_NEAR(json.at("fit").at("focal_length_cm").get<double>(), 50, 1e-4);
  EXPECT_EQ(json.at("fit").at("point_count").get<int>(), 60);
  EXPECT_EQ(json.at("fit").at("residuals").size(), 60u);
  // The depth a straight edge would show on that dish: W^3 / (16 f H).
  EXPECT_NEAR(json.at("edge_depth_cm").get<double>(), 80.0 * 80 * 80 / (16 * 50 * height), 1e-3);
  EXPECT_FALSE(json.contains("depth_m"));
  EXPECT_EQ(json.at("surface_rms_mm").get<double>(),
            json.at("fit").at("surface_sigma_mm").get<double>());
}

// Without nec2c the helix is missing with its reason, the rest is there, and the status says
// so; its deck that cannot be written ends the run with nothing on standard output.
TEST_P(OffsetSays, TheHelixWithoutNec2cAndWithADeckThatCannotBeWritten) {
  std::vector<std::string> arguments =
      With({"--feed", "helix", "--feed-frequency", "2400", "--format", "json"});
  const Outcome missing = Invoke(arguments, "/nonexistent");
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.err,
            "parayagi offset: --feed helix braucht nec2c: bitte das Debian-Paket nec2c "
            "installieren (apt install nec2c).\n");
  const nlohmann::json json = nlohmann::json::parse(missing.out);
  EXPECT_TRUE(json.at("helix").is_null());
  EXPECT_EQ(json.at("helix_reason"),
            In(Bilingual<std::string>{"nec2c ist nicht installiert", "nec2c is not installed"}));
  EXPECT_TRUE(json.at("predicted_gain_dbi").is_number());

  arguments.insert(arguments.end(), {"--nec", "/nonexistent/helix.nec"});
  const Outcome unwritable = Invoke(arguments);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_THAT(unwritable.out, IsEmpty());
  EXPECT_THAT(
      unwritable.err,
      HasSubstr("parayagi offset: --nec \"/nonexistent/helix.nec\" " +
                In(Bilingual<std::string>{"lässt sich nicht schreiben: ", "cannot be written: "})));
}

struct Refusal {
  std::vector<std::string> arguments;
  Bilingual<std::string> line;  // after "parayagi offset: "
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  for (const std::string& word : refusal.arguments) *out << word << ' ';
}

class OffsetRefusal : public testing::InEachLanguage<std::tuple<Language, Refusal>> {};

TEST_P(OffsetRefusal, OneLineNamingTheArgumentAndNothingElse) {
  const testing::TemporaryDirectory dir("offset-refusal");
  const std::string five = (dir.Path() / "fuenf.csv").string();
  std::ofstream(five) << "0,0,0\n10,0,1\n0,10,1\n-10,0,1\n0,-10,1\n";
  std::vector<std::string> arguments = std::get<1>(GetParam()).arguments;
  for (std::string& word : arguments) word = word == "FIVE" ? five : word;
  const Outcome outcome = Invoke(arguments);
  EXPECT_EQ(outcome.status, 2);
  std::string line = "parayagi offset: " + In(std::get<1>(GetParam()).line);
  if (const std::size_t at = line.find("FIVE"); at != std::string::npos) line.replace(at, 4, five);
  EXPECT_EQ(outcome.err, line + "\n");
  EXPECT_THAT(outcome.out, IsEmpty());
}

const Bilingual<std::string> kRound = {
    "--width muss kleiner als --height sein: ein Offsetspiegel ist schmaler als hoch (einen "
    "runden Spiegel rechnet parayagi reflector).",
    "--width must be smaller than --height: an offset dish is narrower than it is high "
    "(parayagi reflector computes a round dish)."};
const Bilingual<std::string> kRimSize = {"muss größer als 0 und höchstens 100 m sein.",
                                         "must be greater than 0 and at most 100 m."};
const Bilingual<std::string> kAboveZero = {"muss größer als 0 sein.", "must be greater than 0."};

INSTANTIATE_TEST_SUITE_P(
    Words, OffsetRefusal,
    ::testing::Combine(
        ::testing::ValuesIn(testing::kBothLanguages),
        ::testing::Values(
            Refusal{
                {"--width", "0.85", "--height", "0.85", "--depth", "0.07", "--frequency", "10489"},
                kRound},
            Refusal{
                {"--width", "0.9", "--height", "0.85", "--depth", "0.07", "--frequency", "10489"},
                kRound},
            Refusal{With({"--latitude", "-60", "--longitude", "-100"}),
                    {"--latitude und --longitude: von dort steht der Satellit unter dem "
                     "Horizont.",
                     "--latitude and --longitude: from there the satellite is below the "
                     "horizon."}},
            Refusal{{"--width", "0.8", "--height", "0.85", "--fit", "FIVE", "--frequency", "10489"},
                    {"--fit FIVE: Für die Anpassung sind mindestens 6 Messpunkte nötig, gegeben "
                     "sind 5.",
                     "--fit FIVE: The fit needs at least 6 measured points; 5 are given."}},
            Refusal{{"--frequency", "10489"},
                    {"--width, --height und --depth (oder --fit DATEI) fehlen.",
                     "--width, --height and --depth (or --fit FILE) are missing."}},
            Refusal{{"--width", "0.8", "--height", "0.85", "--frequency", "10489"},
                    {"--depth fehlt (oder --fit DATEI).", "--depth is missing (or --fit FILE)."}},
            Refusal{With({"--fit", "x.csv"}),
                    {"--fit geht nicht zusammen mit --depth.", "--fit does not go with --depth."}},
            Refusal{{"--width", "0.8", "--height", "0.85", "--depth", "0", "--frequency", "10489"},
                    {"--depth " + kRimSize.german, "--depth " + kRimSize.english}},
            Refusal{{"--width", "80", "--height", "850", "--depth", "7", "--frequency", "10489"},
                    {"--height " + kRimSize.german, "--height " + kRimSize.english}},
            Refusal{With({"--latitude", "48"}),
                    {"--longitude fehlt: der Standort braucht Breite und Länge.",
                     "--longitude is missing: the station needs latitude and longitude."}},
            Refusal{With({"--latitude", "91", "--longitude", "11"}),
                    {"--latitude muss zwischen -90 und 90 Grad liegen.",
                     "--latitude must lie between -90 and 90 degrees."}},
            Refusal{With({"--longitude", "11", "--latitude", "48", "--satellite-longitude", "200"}),
                    {"--satellite-longitude muss zwischen -180 und 180 Grad liegen (Ost "
                     "positiv).",
                     "--satellite-longitude must lie between -180 and 180 degrees (east "
                     "positive)."}},
            Refusal{With({"--declination", "3"}),
                    {"--declination geht nur mit --latitude und --longitude.",
                     "--declination goes only with --latitude and --longitude."}},
            Refusal{With({"--sense", "left"}),
                    {"--sense geht nur mit --feed helix.", "--sense goes only with --feed helix."}},
            Refusal{With({"--feed", "can"}),
                    {"--feed \"can\" gibt es hier nicht: helix.",
                     "--feed \"can\" is not known here: helix."}},
            Refusal{With({"--feed", "helix", "--sense", "rechts"}),
                    {"--sense \"rechts\" gibt es nicht: right oder left.",
                     "--sense \"rechts\" is not known: right or left."}},
            Refusal{With({"--feed", "helix", "--feed-frequency", "0"}),
                    {"--feed-frequency " + kAboveZero.german,
                     "--feed-frequency " + kAboveZero.english}},
            Refusal{With({"--edge-taper", "0"}),
                    {"--edge-taper " + kAboveZero.german, "--edge-taper " + kAboveZero.english}},
            Refusal{
                With({"--surface-rms", "-1"}),
                {"--surface-rms darf nicht negativ sein.", "--surface-rms must not be negative."}},
            Refusal{With({"--surface-rms", "9000"}),
                    {"--surface-rms ist größer als der Spiegel (rms in mm).",
                     "--surface-rms is larger than the dish (rms in mm)."}},
            Refusal{
                With({"--step", "1E-9"}),
                {"--step ist zu klein für diesen Spiegel.", "--step is too small for this dish."}},
            Refusal{With({"--step", "-1"}),
                    {"--step " + kAboveZero.german, "--step " + kAboveZero.english}})),
    [](const auto& test) {
      return testing::LanguageName(std::get<0>(test.param)) + std::to_string(test.index);
    });

TEST_P(OffsetSays, TheReflectorsHelixInPlaceOfTheCanAndItsRefusals) {
  const std::vector<std::string> dish = {"reflector", "--diameter",  "0.9",  "--focal-length",
                                         "0.36",      "--frequency", "2400", "--feed",
                                         "helix",     "--format",    "json"};
  const Outcome missing = testing::RunCommand(dish, "/nonexistent");
  EXPECT_EQ(missing.status, 3);
  const nlohmann::json json = nlohmann::json::parse(missing.out);
  EXPECT_TRUE(json.at("helix").is_null());
  EXPECT_FALSE(json.contains("feed"));
  const std::vector<std::pair<std::vector<std::string>, Bilingual<std::string>>> refusals = {
      {{"--feed", "horn"},
       {"parayagi reflector: --feed \"horn\" gibt es hier nicht: can oder helix.",
        "parayagi reflector: --feed \"horn\" is not known here: can or helix."}},
      {{"--feed", "helix", "--can-diameter", "90"},
       {"parayagi reflector: --can-diameter geht nicht zusammen mit --feed helix.",
        "parayagi reflector: --can-diameter does not go with --feed helix."}},
      {{"--nec", "x.nec"},
       {"parayagi reflector: --nec geht nur mit --feed helix.",
        "parayagi reflector: --nec goes only with --feed helix."}},
  };
  for (const auto& [more, line] : refusals) {
    std::vector<std::string> arguments = {"reflector", "--diameter",  "0.9", "--focal-length",
                                          "0.36",      "--frequency", "2400"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const Outcome outcome = testing::RunCommand(arguments, "/usr/bin:/bin");
    EXPECT_EQ(outcome.status, 2) << In(line);
    EXPECT_EQ(outcome.err, In(line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

}  // namespace
}  // namespace parayagi
