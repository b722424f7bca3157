// The reflector command's dish-builder options through the real command line: what each one
// changes in the output, the files it reads and writes, and its refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process/system_error_text.h"
#include "reflector/dish/dish_template.h"
#include "support/both_languages.h"
#include "support/file_contents.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Outcome = testing::CommandOutcome;
using testing::Bilingual;

// Takes the arguments by value, so putting the command name in front leaves the caller's vector
// alone; several tests build a second run from the same list. The outcome carries exit status,
// standard output and standard error separately, and the tests rely on that split: results go to
// out, refusals and warnings to err.
Outcome Invoke(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "reflector");
  return testing::RunCommand(arguments, "/usr/bin:/bin");
}

// For runs that must succeed. A failed status is recorded together with the program's own error
// text and the function goes on to parse; if the output is then not valid JSON, parse throws and
// the test ends there, with the reason already in the log.
nlohmann::json Json(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--format", "json"});
  const Outcome outcome = Invoke(arguments);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return nlohmann::json::parse(outcome.out);
}

// Files for a run in a directory of their own: written when given a text.
class TestFiles {
 public:
  // With no text it only builds the path and touches nothing. Tests use that in three ways: to
  // name an output file, to name a file that must not exist, and to refer again to a file written
  // earlier under the same name. An empty file therefore cannot be made this way. The stream is a
  // temporary, closed at the end of its statement, so the text is on disk before the path is
  // returned.
  std::string File(const std::string& name, const std::string& text = "") {
    const std::string path = (dir_.Path() / name).string();
    if (!text.empty()) std::ofstream(path) << text;
    return path;
  }

 protected:
  // GoogleTest builds a new fixture object for each test, so each has a directory of its own and
  // the same file name in two tests does not clash.
  testing::TemporaryDirectory dir_{"reflector-options"};
};

// Inside this namespace a plain testing:: means parayagi::testing, the project's own helpers;
// GoogleTest's names need the leading ::.
class ReflectorOptions : public ::testing::Test, public TestFiles {};

// What the runs say: refusals, warnings and reasons, in the language spoken.
class ReflectorSays : public testing::InEachLanguage<>, public TestFiles {};

// Each TEST_P of ReflectorSays runs once for every entry of kBothLanguages, and In() picks the
// text that belongs to the current one. Tests under ReflectorOptions run once, and where they look
// at words they expect the German ones.
INSTANTIATE_TEST_SUITE_P(Languages, ReflectorSays, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

// A paraboloid's focal length is D² / (16 × depth). The figures are chosen so that the quotient
// can be compared with ==; a change in the order of the arithmetic may show up here as a
// difference in the last bit.
TEST_F(ReflectorOptions, DepthGivesTheFocalLengthExactly) {
  const nlohmann::json json =
      Json({"--diameter", "0.9", "--depth", "0.140625", "--frequency", "10368"});
  EXPECT_EQ(json.at("focal_length_m").get<double>(), 0.36);  // 0.81 / (16 x 0.140625)
  EXPECT_EQ(json.at("depth_m").get<double>(), 0.140625);
  EXPECT_DOUBLE_EQ(json.at("rim_depth_cm").get<double>(), 14.0625);
}

// The radius of 45 cm is no multiple of the 2 cm step, so the rim has to be added as a row of its
// own: 23 rows from 0 to 44 and one more make 24.
TEST_F(ReflectorOptions, StepListsEveryStepAndTheRim) {
  const nlohmann::json json =
      Json({"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368", "--step", "2"});
  const nlohmann::json& profile = json.at("profile");
  ASSERT_EQ(profile.size(), 24u);  // 0, 2, ... 44, and 45
  // Index 22 is the last full step, 22 × 2 = 44 cm. Only the row after it may carry the rim's
  // mark.
  EXPECT_EQ(profile[22].at("offset_cm").get<double>(), 44);
  EXPECT_EQ(profile[23].at("offset_cm").get<double>(), 45);
  EXPECT_EQ(profile[23].at("mark").get<std::string>(), "Rand");
  EXPECT_EQ(profile[22].at("mark").get<std::string>(), "");
}

// Runs the same dish twice, once bare and once with three options, and compares the two. Most
// checks give only the direction of a change, so the model's defaults may move a little without
// breaking them.
TEST_F(ReflectorOptions, TaperRmsAndFeedChangeTheModelsFigures) {
  const std::vector<std::string> dish = {"--diameter", "0.9",         "--focal-length",
                                         "0.36",       "--frequency", "10368"};
  const nlohmann::json plain = Json(dish);
  std::vector<std::string> more = dish;
  more.insert(more.end(), {"--edge-taper", "15", "--surface-rms", "1", "--feed-diameter", "0.1"});
  const nlohmann::json changed = Json(more);
  // Without the options the dish counts as perfectly smooth and unobstructed, hence exactly 1 for
  // both factors.
  EXPECT_EQ(plain.at("surface_efficiency").get<double>(), 1);
  EXPECT_EQ(plain.at("blockage_efficiency").get<double>(), 1);
  // Ruze's formula gives a feel for the margin: at 10368 MHz the wavelength is 28.9 mm, and 1 mm
  // rms yields exp(-(4π / 28.9)²), about 0.83.
  EXPECT_LT(changed.at("surface_efficiency").get<double>(), 0.9);
  // The feed shades (0.1 / 0.9)² = 1/81 of the aperture. The lost field counts squared in the
  // gain, so the factor is (80/81)², about 0.975.
  EXPECT_NEAR(changed.at("blockage_efficiency").get<double>(), std::pow(1 - 1.0 / 81, 2), 1e-9);
  // A stronger edge taper trades one loss for another: the outer part of the dish is used less,
  // but less of the feed's power passes the rim. The two efficiencies must therefore move in
  // opposite directions.
  EXPECT_LT(changed.at("illumination_efficiency").get<double>(),
            plain.at("illumination_efficiency").get<double>());
  EXPECT_GT(changed.at("spillover_efficiency").get<double>(),
            plain.at("spillover_efficiency").get<double>());
  EXPECT_LT(changed.at("predicted_gain_dbi").get<double>(),
            plain.at("predicted_gain_dbi").get<double>());
  // The dialogue's formula knows none of it.
  EXPECT_EQ(changed.at("gain_dbi").get<double>(), plain.at("gain_dbi").get<double>());
}

// The kind of drawing follows from the file name's ending, and the upper-case .PDF shows that case
// does not matter. An SVG is one sheet; a PDF is spread over pages.
TEST_F(ReflectorOptions, TemplateFilesAreWrittenAndNamed) {
  const std::string svg = File("rippe.svg");
  const nlohmann::json json = Json(
      {"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368", "--template", svg});
  // The size is only a floor that tells a real drawing from an empty or broken-off file; the exact
  // length is not fixed.
  EXPECT_TRUE(std::filesystem::file_size(svg) > 1000);
  EXPECT_EQ(json.at("template_file").get<std::string>(), svg);
  EXPECT_EQ(json.at("template_pages").get<int>(), 1);

  const std::string pdf = File("rippe.PDF");
  const nlohmann::json tiled = Json(
      {"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368", "--template", pdf});
  // The plan takes centimetres while the command line takes metres, so 0.9 and 0.36 become 90 and
  // 36. Asking the planner for the page count keeps this test valid when the page layout changes;
  // it checks that the command reports what was planned.
  const auto plan = PlanTemplate({90, 36, 10368}, TemplateKind::kPdf);
  EXPECT_EQ(tiled.at("template_pages").get<std::size_t>(),
            std::get<TemplatePlan>(plan).Pages.size());
  std::ifstream in(pdf, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 5), "%PDF-");
}

// Failing to write is status 1, unlike a refused option, which is status 2. Standard output must
// stay empty, so that a script never takes figures from a run whose template failed.
TEST_P(ReflectorSays, ATemplateThatCannotBeWrittenEndsWithStatusOneAndItsReason) {
  // The folder "fehlt" is never made, because File without a text creates nothing. Opening the
  // file then fails with ENOENT, which is the reason expected at the end of the message.
  const std::string missing = File("fehlt/rippe.svg");
  const Outcome outcome = Invoke({"--diameter", "0.9", "--focal-length", "0.36", "--frequency",
                                  "10368", "--template", missing});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.out, IsEmpty());
  EXPECT_EQ(outcome.err, "parayagi reflector: --template " +
                             In(Bilingual<std::string>{
                                 "Die Schablone " + missing + " ließ sich nicht schreiben: ",
                                 "The template " + missing + " could not be written: "}) +
                             SystemErrorText(ENOENT) + ".\n");
  // A full device: the whole drawing is in memory first, the reason the program's own.
  const std::string full_name = File("voll.pdf");
  // The link's name ends in .pdf and so passes the check of the ending, while the bytes go to
  // /dev/full. That device opens normally and fails on writing, so this covers a later failure
  // than the missing folder does. It needs a system that has /dev/full.
  std::filesystem::create_symlink("/dev/full", full_name);
  const Outcome full = Invoke({"--diameter", "0.9", "--focal-length", "0.36", "--frequency",
                               "10368", "--template", full_name});
  EXPECT_EQ(full.status, 1);
  EXPECT_THAT(full.err, HasSubstr(In(Bilingual<std::string>{"ließ sich nicht schreiben: ",
                                                            "could not be written: "})));
  // A stream library's own wording, such as "iostream error", would be caught here. The message
  // quotes the path, so neither the directory nor the file name may contain that word.
  EXPECT_THAT(full.err, ::testing::Not(HasSubstr("error")));
}

// The page count is checked before the target is opened, because opening it for writing would
// already empty it. Here 38 × 18 = 684 pages exceed the 500 allowed, so the run ends as a refusal
// and the file from before must keep its text.
TEST_P(ReflectorSays, AnOldTemplateStaysAsItWasWhenTheNewOneIsRefused) {
  const std::string old = File("rippe.pdf", "die alte Schablone");
  const Outcome outcome =
      Invoke({"--diameter", "20", "--focal-length", "8", "--frequency", "1296", "--template", old});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err,
            "parayagi reflector: --template " +
                In(Bilingual<std::string>{
                    "läge auf 38 × 18 A4-Seiten, mehr als 500; als .svg geht es auf ein Blatt.",
                    "would lie on 38 × 18 A4 pages, more than 500; as .svg it goes on one "
                    "sheet."}) +
                "\n");
  EXPECT_EQ(testing::FileContents(old), "die alte Schablone");
}

// Builds points from a known parabola and expects the fit to recover its numbers. With f = 36 cm
// the depth is x² / (4 × 36) = x² / 144, where x is the distance from the true axis and not from
// the scale's zero.
TEST_F(ReflectorOptions, FitFindsTheMeasuredDish) {
  // f 36 cm, axis 3 cm off the scale's zero, depths read from 2 cm below the vertex.
  std::string points = "Radius;Tiefe\n";
  // Steps of 6 from -40 end at 44, since the next would be 50; that makes 15 points. The farthest
  // from the axis at 3 is -40, at 43 cm, which is where the diameter of 0.86 m comes from.
  for (int r = -40; r <= 46; r += 6) {
    const double x = r - 3.0;
    points += std::to_string(r) + ";" + std::to_string(2 + x * x / 144) + "\n";
  }
  const nlohmann::json json = Json({"--fit", File("messung.csv", points), "--frequency", "10368"});
  const nlohmann::json& fit = json.at("fit");
  EXPECT_NEAR(fit.at("focal_length_cm").get<double>(), 36, 1e-3);
  EXPECT_NEAR(fit.at("centre_offset_cm").get<double>(), 3, 1e-3);
  // std::to_string writes six decimals, so the depths are off by at most half a millionth of a
  // centimetre; what deviation is left comes from that rounding.
  EXPECT_LT(fit.at("rms_deviation_mm").get<double>(), 0.01);
  EXPECT_EQ(fit.at("residuals").size(), 15u);
  EXPECT_NEAR(json.at("focal_length_m").get<double>(), 0.36, 1e-5);
  EXPECT_NEAR(json.at("diameter_m").get<double>(), 0.86, 1e-6);  // twice 43 cm, the span
  // No --surface-rms is given, so the fit's own figure has to reach the gain model. Both places
  // must show the identical number.
  EXPECT_EQ(json.at("surface_rms_mm").get<double>(), fit.at("surface_sigma_mm").get<double>());
  EXPECT_NEAR(fit.at("tilt_deg").get<double>(), 0, 1e-4);  // depths written to 1e-6 cm

  // The second run reads the same file again; File without a text leaves it as it was. A
  // --diameter beside --fit replaces the one from the span: 0.36 / 1 gives f/D 0.36, where the
  // measured 0.86 m would give about 0.42.
  const nlohmann::json sized =
      Json({"--fit", File("messung.csv"), "--diameter", "1", "--frequency", "10368"});
  EXPECT_NEAR(sized.at("fit").at("f_over_d").get<double>(), 0.36, 1e-5);
}

// The small table has commas between the cells and no header, unlike the semicolon file of the
// previous test, so both forms are read.
TEST_F(ReflectorOptions, PlotFileDrawsTheFitsResiduals) {
  const std::string png = File("abweichung.png");
  const nlohmann::json json =
      Json({"--fit", File("m.csv", "-20,2.9\n-10,0.7\n0,0.05\n10,0.69\n20,2.8\n"), "--frequency",
            "10368", "--plot-file", png});
  EXPECT_EQ(json.at("fit").at("plot_file").get<std::string>(), png);
  std::ifstream in(png, std::ios::binary);
  // A PNG starts with the byte 0x89 and then the letters PNG, hence the comparison from index 1.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).substr(1, 3), "PNG");

  // Follows the same rule as a template that cannot be written: status 1, nothing on standard
  // output, and the option named in the message.
  const Outcome unwritable = Invoke({"--fit", File("m.csv"), "--frequency", "10368", "--plot-file",
                                     File("fehlt/abweichung.svg")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_THAT(unwritable.out, IsEmpty());
  EXPECT_THAT(unwritable.err, HasSubstr("parayagi reflector: --plot-file "));
}

// Goes through the refusals one by one. Each run starts from the same diameter and frequency and
// adds only what is to be refused, and the whole error output is compared, so a second message or
// a warning beside the expected one fails the case.
TEST_P(ReflectorSays, RefusalsNameTheOptionAndEndWithStatusTwo) {
  const std::vector<std::string> dish = {"--diameter", "0.9", "--frequency", "10368"};
  // The shared tail of both --can-diameter messages. The bounds are the cut-off diameters of a
  // round guide: TE11 starts at about 0.586 wavelengths and TM01 at about 0.766, which for 28.9 mm
  // gives 16.9 and 22.1 mm. The values tried, 16.8 and 22.2, lie just outside.
  const Bilingual<std::string> can = {
      "mm liegt nicht zwischen 16.9 und 22.1 mm: nur dort läuft bei 10368 MHz allein TE11 "
      "(darunter nichts, darüber auch TM01).",
      "mm does not lie between 16.9 and 22.1 mm: only there does TE11 alone propagate at 10368 "
      "MHz (none below it, TM01 as well above)."};
  // The whole table is built, top to bottom, before the first run. A file written with a text in
  // one row can therefore be named without it in later ones, as p.csv is; moving the row that
  // writes it does no harm as long as it stays in the table. Several rows sit right at a limit:
  // 901 mm rms against a 900 mm dish, a feed exactly as wide as the dish, and a file of 1000001
  // bytes against 1000000 allowed. The 50.7 m sheet comes from a depth of 0.45² / (4 × 0.001) =
  // 50.6 m.
  struct Case {
    // Added after the shared dish arguments, so a row must not give --diameter or --frequency
    // again.
    std::vector<std::string> more;
    // The message without the leading "parayagi reflector: " and the line end, which the loop
    // adds.
    Bilingual<std::string> line;
  } const cases[] = {
      {{"--focal-length", "0.36", "--depth", "0.1"},
       {"--depth geht nicht zusammen mit --focal-length.",
        "--depth does not go with --focal-length."}},
      {{"--depth", "0"}, {"--depth muss größer als 0 sein.", "--depth must be greater than 0."}},
      {{"--depth", "0.1", "--fit", File("p.csv", "0,0\n10,1\n20,4\n-10,1\n")},
       {"--fit geht nicht zusammen mit --depth.", "--fit does not go with --depth."}},
      {{"--focal-length", "0.36", "--edge-taper", "0"},
       {"--edge-taper muss größer als 0 sein.", "--edge-taper must be greater than 0."}},
      {{"--focal-length", "0.36", "--surface-rms", "-1"},
       {"--surface-rms darf nicht negativ sein.", "--surface-rms must not be negative."}},
      {{"--focal-length", "0.36", "--surface-rms", "901"},
       {"--surface-rms ist größer als der Durchmesser des Spiegels (rms in mm).",
        "--surface-rms is larger than the dish's diameter (rms in mm)."}},
      {{"--focal-length", "0.36", "--feed-diameter", "0.9"},
       {"--feed-diameter muss zwischen 0 und dem Durchmesser liegen.",
        "--feed-diameter must lie between 0 and the diameter."}},
      {{"--focal-length", "0.36", "--step", "0"},
       {"--step muss größer als 0 sein.", "--step must be greater than 0."}},
      {{"--focal-length", "0.36", "--step", "1E-9"},
       {"--step ist zu klein für diesen Durchmesser.", "--step is too small for this diameter."}},
      {{"--focal-length", "0.36", "--can-diameter", "22.2"},
       {"--can-diameter 22.2 " + can.german, "--can-diameter 22.2 " + can.english}},
      {{"--focal-length", "0.36", "--can-diameter", "16.8"},
       {"--can-diameter 16.8 " + can.german, "--can-diameter 16.8 " + can.english}},
      {{"--focal-length", "0.36", "--can-diameter", "Dose"},
       {"--can-diameter \"Dose\" ist keine Zahl.", "--can-diameter \"Dose\" is not a number."}},
      {{"--focal-length", "0.36", "--template", "rippe.png"},
       {"--template \"rippe.png\" endet weder auf .svg noch auf .pdf.",
        "--template \"rippe.png\" ends in neither .svg nor .pdf."}},
      {{"--focal-length", "-0.36", "--template", "rippe.svg"},
       {"--template braucht eine positive Brennweite.",
        "--template needs a positive focal length."}},
      {{"--focal-length", "0.001", "--template", "rippe.svg"},
       {"--template hätte ein Blatt von 0.5 m × 50.7 m; mehr als 20.0 m auf einer Seite "
        "zeichnet parayagi nicht.",
        "--template would need a sheet of 0.5 m × 50.7 m; parayagi draws no more than 20.0 m "
        "on a side."}},
      {{"--fit", File("zwei.csv", "0,0\n10,1\n")},
       {"--fit " + File("zwei.csv") +
            ": Für die Anpassung sind mindestens 4 Messpunkte nötig, gegeben sind 2.",
        "--fit " + File("zwei.csv") + ": The fit needs at least 4 measured points; 2 are given."}},
      {{"--fit", File("gerade.csv", "0,0\n10,1\n20,2\n30,3\n")},
       {"--fit " + File("gerade.csv") +
            ": Die Messpunkte ergeben keine Schüssel: sie liegen nahezu auf einer Geraden.",
        "--fit " + File("gerade.csv") +
            ": The measured points make no dish: they lie nearly on a straight line."}},
      {{"--fit", File("keine.csv")},
       {"--fit \"" + File("keine.csv") + "\" lässt sich nicht lesen: " + SystemErrorText(ENOENT) +
            ".",
        "--fit \"" + File("keine.csv") + "\" cannot be read: " + SystemErrorText(ENOENT) + "."}},
      {{"--fit", dir_.Path().string()},
       {"--fit \"" + dir_.Path().string() + "\" ist ein Verzeichnis, keine Datei.",
        "--fit \"" + dir_.Path().string() + "\" is a directory, not a file."}},
      {{"--fit", "/dev/zero"},
       {"--fit \"/dev/zero\" ist ein Gerät, keine Datei.",
        "--fit \"/dev/zero\" is a device, not a file."}},
      {{"--fit", File("gross.csv", std::string(1000001, '#'))},
       {"--fit \"" + File("gross.csv") + "\" ist größer als 1 MB (höchstens 1000000 Bytes).",
        "--fit \"" + File("gross.csv") + "\" is larger than 1 MB (at most 1000000 bytes)."}},
      {{"--fit", File("kopf.csv", "Messung vom 3.5.;10\n0;0\n")},
       {"--fit " + File("kopf.csv") +
            ": Zeile 1 ist weder eine Kopfzeile noch ein Messpunkt (Radius und Tiefe in cm).",
        "--fit " + File("kopf.csv") +
            ": Line 1 is neither a header nor a measured point (radius and depth in cm)."}},
      {{"--focal-length", "0.36", "--plot-file", "a.png"},
       {"--plot-file braucht --fit DATEI.", "--plot-file needs --fit FILE."}},
      {{"--fit", File("p.csv"), "--plot-file", "a.gif"},
       {"--plot-file \"a.gif\" endet nicht auf .png, .svg oder .pdf.",
        "--plot-file \"a.gif\" does not end in .png, .svg or .pdf."}},
  };
  // The expected line is printed with a wrong status, since the loop would otherwise not tell
  // which row failed.
  for (const Case& c : cases) {
    std::vector<std::string> arguments = dish;
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    const Outcome outcome = Invoke(arguments);
    EXPECT_EQ(outcome.status, 2) << In(c.line);
    EXPECT_EQ(outcome.err, "parayagi reflector: " + In(c.line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
  // Stands outside the table because the shared arguments already hold a --diameter. 1001 is just
  // past the limit of 1000 m.
  EXPECT_EQ(Invoke({"--diameter", "1001", "--focal-length", "400", "--frequency", "1420"}).err,
            "parayagi reflector: --diameter " +
                In(Bilingual<std::string>{"ist größer als 1000 m: so große Spiegel gibt es nicht.",
                                          "is larger than 1000 m: no dish is that large."}) +
                "\n");
}

// Everything missing is gathered into one sentence instead of being reported one option at a time.
// The rows cover the joining of one, two and three names, the singular and plural verb, and the
// hint in brackets, which moves behind the verb when the focal length alone is missing. With --fit
// neither diameter nor focal length is asked for, and a.csv need not exist because the missing
// frequency is reported first.
TEST_P(ReflectorSays, AllThatIsMissingIsNamedAtOnce) {
  struct Case {
    std::vector<std::string> given;
    Bilingual<std::string> line;
  } const cases[] = {
      {{},
       {"--diameter, --focal-length (oder --depth M oder --fit DATEI) und --frequency fehlen.",
        "--diameter, --focal-length (or --depth M or --fit FILE) and --frequency are missing."}},
      {{"--frequency", "10368"},
       {"--diameter und --focal-length (oder --depth M oder --fit DATEI) fehlen.",
        "--diameter and --focal-length (or --depth M or --fit FILE) are missing."}},
      {{"--diameter", "1"},
       {"--focal-length (oder --depth M oder --fit DATEI) und --frequency fehlen.",
        "--focal-length (or --depth M or --fit FILE) and --frequency are missing."}},
      {{"--fit", "a.csv"}, {"--frequency fehlt.", "--frequency is missing."}},
      {{"--diameter", "1", "--frequency", "10368"},
       {"--focal-length fehlt (oder --depth M oder --fit DATEI).",
        "--focal-length is missing (or --depth M or --fit FILE)."}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Invoke(c.given);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "parayagi reflector: " + In(c.line) + "\n");
  }
}

// A suspicious size is no refusal: the run ends with status 0, prints its result and adds a
// warning. The figures follow from the inputs: 0.9² / (16 × 14) / 0.9 is about 0.004, 36 / 0.9 is
// 40, and a quarter of 28.9 mm is 7.23 mm.
TEST_P(ReflectorSays, UnitSlipsAreWarnedAndTheFiguresStay) {
  // A 90 cm dish measured in mm instead of cm: 9 m across.
  std::string mm;
  // Nineteen points of a dish with f = 360 mm, so the depth is r² / 1440 in millimetres. Read as
  // centimetres, the span from -450 to 450 becomes 9 m.
  for (int r = -450; r <= 450; r += 50)
    mm += std::to_string(r) + "," + std::to_string(r * r / 1440.0) + "\n";
  struct Case {
    std::vector<std::string> arguments;
    Bilingual<std::string> warning;
  } const cases[] = {
      {{"--diameter", "0.9", "--depth", "14", "--frequency", "10368"},
       {"f/D 0.004: so tief ist kein Spiegel (f/D unter 0.1); stehen --diameter und --depth in "
        "Meter?",
        "f/D 0.004: no dish is that deep (f/D below 0.1); are --diameter and --depth in "
        "metres?"}},
      {{"--diameter", "0.9", "--focal-length", "36", "--frequency", "10368"},
       {"f/D 40: so flach ist kein Spiegel (f/D über 2); stehen --diameter und --focal-length "
        "in Meter?",
        "f/D 40: no dish is that flat (f/D above 2); are --diameter and --focal-length in "
        "metres?"}},
      {{"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368", "--surface-rms",
        "10"},
       {"Oberflächenfehler 10 mm rms: mehr als ein Viertel der Wellenlänge (7.23 mm), so "
        "bündelt kein Spiegel; steht --surface-rms in mm?",
        "surface error 10 mm rms: more than a quarter of the wavelength (7.23 mm), no dish "
        "focuses so; is --surface-rms in mm?"}},
      {{"--fit", File("mm.csv", mm), "--frequency", "1296"},
       {"die Messpunkte reichen über 9.00 m: stehen sie in mm statt in cm?",
        "the measured points span 9.00 m: are they in mm rather than cm?"}},
      {{"--fit", File("mm.csv"), "--diameter", "0.9", "--frequency", "1296"},
       {"die Messpunkte reichen über 9.00 m, mehr als das Doppelte von --diameter 0.9 m: stehen "
        "sie in mm statt in cm?",
        "the measured points span 9.00 m, more than twice --diameter 0.9 m: are they in mm "
        "rather than cm?"}},
  };
  const std::string warning = In(Bilingual<std::string>{"Warnung", "warning"});
  for (const Case& c : cases) {
    const Outcome outcome = Invoke(c.arguments);
    EXPECT_EQ(outcome.status, 0) << In(c.warning);
    // Looks for the line within the output rather than comparing all of it, so a case may raise
    // further warnings.
    EXPECT_THAT(outcome.err,
                HasSubstr("parayagi reflector: " + warning + ": " + In(c.warning) + "\n"));
    EXPECT_THAT(
        outcome.out,
        HasSubstr(In(Bilingual<std::string>{"Gewinn nach Faustformel", "Gain by rule of thumb"})));
  }
  // The counterpart: an ordinary dish with f/D 0.4 must stay silent, or the warnings would lose
  // their meaning.
  const Outcome plain =
      Invoke({"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368"});
  EXPECT_THAT(plain.err, IsEmpty());
}

// Compares a can chosen by the program with one of 21 mm given by the user, which lies inside the
// 16.9 to 22.1 mm allowed at this frequency.
TEST_F(ReflectorOptions, CanDiameterDesignsTheCanTheBuilderHas) {
  const std::vector<std::string> dish = {"--diameter", "0.9",         "--focal-length",
                                         "0.36",       "--frequency", "10368"};
  const nlohmann::json middle = Json(dish);
  std::vector<std::string> with_can = dish;
  with_can.insert(with_can.end(), {"--can-diameter", "21"});
  const nlohmann::json given = Json(with_can);
  EXPECT_EQ(given.at("feed").at("inner_diameter_mm").get<double>(), 21);
  // A wider guide is further from its cut-off, so its guide wavelength is shorter. For 21 mm it is
  // about 49 mm, against 28.9 mm in free space. The check also requires that the program's own
  // choice is narrower than 21 mm.
  EXPECT_LT(given.at("feed").at("guide_wavelength_mm").get<double>(),
            middle.at("feed").at("guide_wavelength_mm").get<double>());
  // The lower limit depends on the frequency alone, so giving a diameter must not shift it.
  EXPECT_EQ(given.at("feed").at("min_inner_diameter_mm"),
            middle.at("feed").at("min_inner_diameter_mm"));
  EXPECT_THAT(Invoke(with_can).out, HasSubstr("Innendurchmesser (gegeben)"));
}

// Where a figure runs into a limit, the JSON holds null under its key and the explanation under
// the same key with _reason added. A number there would look like a usable result.
TEST_P(ReflectorSays, FeedFiguresAtTheirLimitsSaySoInsteadOf180Degrees) {
  // f/D 0.255: the best taper lies below the search's 0.5 dB.
  const nlohmann::json deep =
      Json({"--diameter", "0.9", "--focal-length", "0.2295", "--frequency", "10368"}).at("feed");
  EXPECT_TRUE(deep.at("best_edge_taper_db").is_null());
  EXPECT_EQ(deep.at("best_edge_taper_db_reason"),
            In(Bilingual<std::string>{
                "unter 0,5 dB, der Grenze der Suche: zu tief für eine Speisung im Brennpunkt",
                "below 0.5 dB, the search's limit: too deep for a feed at the focus"}));
  EXPECT_TRUE(deep.at("wanted_beam_width_10db_deg").is_null());
  // f/D 0.3 with 3 dB taper: the feed's own width would show as 180.0.
  const nlohmann::json wide = Json(
      {"--diameter", "2", "--focal-length", "0.54", "--frequency", "2320", "--edge-taper", "3"});
  // Here f/D is 0.54 / 2 = 0.27. The path from the focus to the rim is then about 1.86 times that
  // to the vertex, which alone weakens the edge by some 5.4 dB, more than the 3 dB asked for.
  EXPECT_TRUE(wide.at("feed_beam_width_10db_deg").is_null());
  EXPECT_EQ(wide.at("feed").at("wanted_beam_width_10db_deg_reason"),
            In(Bilingual<std::string>{"180°: zu tief für eine Speisung im Brennpunkt",
                                      "180°: too deep for a feed at the focus"}));
  // f/D 0.4: figures as ever.
  const nlohmann::json usual =
      Json({"--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368"});
  // The tolerance of 0.05 holds these figures to the one decimal given, so a change in the taper
  // search or the beam model shows up here.
  EXPECT_NEAR(usual.at("feed").at("wanted_beam_width_10db_deg").get<double>(), 140.8, 0.05);
  EXPECT_NEAR(usual.at("feed").at("best_edge_taper_db").get<double>(), 7.5, 0.05);
}

// The mark's three bytes stand directly before the first number. If they were left in place, the
// first line would not read as a point; taken for a header it would vanish unnoticed.
TEST_F(ReflectorOptions, ASpreadsheetsByteOrderMarkLosesNoPoint) {
  std::string points = "\xEF\xBB\xBF";
  for (int r = -40; r <= 40; r += 10)
    points += std::to_string(r) + ";" + std::to_string(r * r / 144.0) + "\n";
  const nlohmann::json json = Json({"--fit", File("bom.csv", points), "--frequency", "10368"});
  // From -40 to 40 in tens makes 9 points. The count shows that none was lost, and the first
  // residual at -40 that it is the first line which survived.
  EXPECT_EQ(json.at("fit").at("point_count").get<int>(), 9);
  EXPECT_EQ(json.at("fit").at("residuals")[0].at("radius_cm").get<double>(), -40);
}

}  // namespace
}  // namespace parayagi
