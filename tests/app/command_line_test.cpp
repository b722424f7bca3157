#include "app/command_line.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/help_text.h"
#include "dialogue/number_format.h"
#include "reflector/dialogue/reflector_design.h"
#include "reflector/reflector_calculator.h"
#include "support/both_languages.h"
#include "support/csv_reader.h"
#include "support/program_run.h"
#include "support/test_rig.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/dialogue/yagi_design.h"
#include "yagi/yagi_calculator.h"

namespace parayagi {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using testing::Bilingual;
using testing::SystemPath;
using Outcome = testing::CommandOutcome;

Outcome Invoke(const std::vector<std::string>& arguments, const std::string& path = SystemPath()) {
  return testing::RunCommand(arguments, path);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const char* const kUsage =
    "Aufruf: parayagi [--help | --version | reflector ... | offset ... | yagi ...]\n";

TEST(CommandLine, WithoutArgumentsLeavesTheRunToTheDialogue) {
  const Outcome outcome = Invoke({});
  EXPECT_EQ(outcome.status, std::nullopt);
  EXPECT_THAT(outcome.out, IsEmpty());
  EXPECT_THAT(outcome.err, IsEmpty());
}

// Each line within 80 columns, a character to a column.
void ExpectEightyColumns(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto columns =
        std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(columns, 80) << line;
  }
}

TEST(CommandLine, HelpAndVersion) {
  const Outcome help = Invoke({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, HelpText());
  EXPECT_THAT(help.out, HasSubstr("parayagi reflector --diameter M --focal-length M"));
  EXPECT_THAT(help.out, HasSubstr("parayagi yagi --frequency MHZ --elements N"));
  EXPECT_THAT(help.out, HasSubstr("parayagi offset --width M --height M --depth M"));
  ExpectEightyColumns(help.out);

  const Outcome version = Invoke({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, StartsWith("parayagi "));
  EXPECT_THAT(version.err, IsEmpty());

  EXPECT_EQ(Invoke({"-h"}).out, HelpText());
  for (const char* command : {"reflector", "offset", "yagi"}) {
    for (const char* flag : {"--help", "-h"}) {
      const Outcome command_help = Invoke({command, flag});
      EXPECT_EQ(command_help.status, 0);
      EXPECT_THAT(command_help.out, HasSubstr(std::string("Aufruf: parayagi ") + command));
      EXPECT_THAT(command_help.out, HasSubstr("--frequency MHZ"));
      EXPECT_THAT(command_help.err, IsEmpty());
    }
  }
}

class DishCommandHelp : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, DishCommandHelp, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

// The dish commands' usage, paragraph, summary and options in the language spoken.
TEST_P(DishCommandHelp, IsInTheLanguageSpokenWithinEightyColumns) {
  const Outcome help = Invoke({"--help"});
  EXPECT_EQ(help.status, 0);
  ExpectEightyColumns(help.out);
  EXPECT_THAT(
      help.out,
      HasSubstr(In(Bilingual<std::string>{"[--depth M oder --fit DATEI statt --focal-length]",
                                          "[--depth M or --fit FILE instead of --focal-length]"})));
  EXPECT_THAT(help.out, HasSubstr(In(Bilingual<std::string>{"[--latitude GRAD --longitude GRAD",
                                                            "[--latitude DEG --longitude DEG"})));
  EXPECT_THAT(help.out, HasSubstr(In(Bilingual<std::string>{"  reflector   Tiefenprofil alle",
                                                            "  reflector   Depth profile every"})));
  EXPECT_THAT(help.out, HasSubstr(In(Bilingual<std::string>{"  offset      Offsetspiegel (ein",
                                                            "  offset      Offset dish (a"})));
  for (const char* command : {"reflector", "offset"}) {
    const Outcome own = Invoke({command, "--help"});
    EXPECT_EQ(own.status, 0);
    ExpectEightyColumns(own.out);
    EXPECT_THAT(
        own.out,
        HasSubstr(In(Bilingual<std::string>{"Aufruf: parayagi ", "Usage: parayagi "}) + command +
                  " [" + In(Bilingual<std::string>{"OPTIONEN", "OPTIONS"}) + "]"));
    EXPECT_THAT(own.out, HasSubstr(In(Bilingual<std::string>{"--fit DATEI", "--fit FILE"})));
    EXPECT_THAT(own.out, HasSubstr(In(Bilingual<std::string>{"Frequenz in MHz, größer als 0",
                                                             "Frequency in MHz, above 0"})));
    EXPECT_THAT(own.out, HasSubstr(In(Bilingual<std::string>{"text (Vorgabe), csv oder json",
                                                             "text (default), csv or json"})));
  }
}

TEST(CommandLine, AnyOtherCallGivesTheUsageLine) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"foo"}, {"--bar"}, {"-v"}, {"--help", "--version"}, {"--version", "reflector"}}) {
    const Outcome outcome = Invoke(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments[0];
    EXPECT_EQ(outcome.err, kUsage);
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

struct Refusal {
  std::vector<std::string> arguments;
  std::string line;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  for (const std::string& word : refusal.arguments) *out << word << ' ';
}

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, WritesOneLineNamingTheArgumentAndNothingElse) {
  const Outcome outcome = Invoke(GetParam().arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, GetParam().line + "\n");
  EXPECT_THAT(outcome.out, IsEmpty());
}

std::vector<std::string> Reflector(std::string diameter, std::string focal, std::string frequency) {
  return {"reflector", "--diameter", diameter, "--focal-length", focal, "--frequency", frequency};
}
std::vector<std::string> Yagi(std::string frequency, std::string elements) {
  return {"yagi", "--frequency", frequency, "--elements", elements};
}
std::vector<std::string> With(std::vector<std::string> words,
                              std::initializer_list<std::string> more) {
  words.insert(words.end(), more);
  return words;
}

// A word the reflector does not know is the command line's own refusal.
INSTANTIATE_TEST_SUITE_P(Reflector, RefusalTest,
                         ::testing::Values(Refusal{
                             With(Reflector("1.2", "0.5", "1296"), {"--elements", "5"}),
                             "parayagi reflector: \"--elements\" gibt es hier nicht (--help "
                             "zeigt die Optionen)."}));

// The reflector's own refusals, in the language spoken.
struct SpokenRefusal {
  std::vector<std::string> arguments;
  Bilingual<std::string> line;  // after "parayagi reflector: "
};

void PrintTo(const SpokenRefusal& refusal, std::ostream* out) {
  for (const std::string& word : refusal.arguments) *out << word << ' ';
}

class ReflectorRefusalTest : public testing::InEachLanguage<std::tuple<Language, SpokenRefusal>> {};

TEST_P(ReflectorRefusalTest, WritesOneLineNamingTheArgumentAndNothingElse) {
  const SpokenRefusal& refusal = std::get<1>(GetParam());
  const Outcome outcome = Invoke(refusal.arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "parayagi reflector: " + In(refusal.line) + "\n");
  EXPECT_THAT(outcome.out, IsEmpty());
}

const Bilingual<std::string> kNoNumber = {"ist keine Zahl.", "is not a number."};
const Bilingual<std::string> kAboveZero = {"muss größer als 0 sein.", "must be greater than 0."};
const Bilingual<std::string> kNotZero = {"darf nicht 0 sein.", "must not be 0."};

// `option` and a text of both languages.
Bilingual<std::string> Said(const std::string& option, const Bilingual<std::string>& text) {
  return {option + " " + text.german, option + " " + text.english};
}

INSTANTIATE_TEST_SUITE_P(
    Words, ReflectorRefusalTest,
    ::testing::Combine(
        ::testing::ValuesIn(testing::kBothLanguages),
        ::testing::Values(
            SpokenRefusal{{"reflector", "--focal-length", "0.5", "--frequency", "1296"},
                          {"--diameter fehlt.", "--diameter is missing."}},
            SpokenRefusal{{"reflector", "--diameter", "1.2", "--frequency", "1296"},
                          {"--focal-length fehlt (oder --depth M oder --fit DATEI).",
                           "--focal-length is missing (or --depth M or --fit FILE)."}},
            SpokenRefusal{{"reflector", "--diameter", "1.2", "--focal-length", "0.5"},
                          {"--frequency fehlt.", "--frequency is missing."}},
            SpokenRefusal{Reflector("1,2,5", "0.5", "1296"),
                          Said("--diameter \"1,2,5\"", kNoNumber)},
            SpokenRefusal{Reflector("1.2 m", "0.5", "1296"),
                          Said("--diameter \"1.2 m\"", kNoNumber)},
            SpokenRefusal{Reflector("1.2", "halb", "1296"),
                          Said("--focal-length \"halb\"", kNoNumber)},
            SpokenRefusal{Reflector("1.2", "0.5", ""), Said("--frequency \"\"", kNoNumber)},
            SpokenRefusal{Reflector("1.2", "0", "1296"), Said("--focal-length", kNotZero)},
            // Too small for a real: the dialogue's number reading makes it 0.
            SpokenRefusal{Reflector("1.2", "1E-60", "1296"), Said("--focal-length", kNotZero)},
            SpokenRefusal{Reflector("0", "0.5", "1296"), Said("--diameter", kAboveZero)},
            SpokenRefusal{Reflector("-1.2", "0.5", "1296"), Said("--diameter", kAboveZero)},
            SpokenRefusal{Reflector("1.2", "0.5", "0"), Said("--frequency", kAboveZero)},
            SpokenRefusal{Reflector("1.2", "0.5", "-1296"), Said("--frequency", kAboveZero)},
            SpokenRefusal{Reflector("1E38", "0.5", "1296"),
                          {"--diameter ist zu groß.", "--diameter is too large."}},
            SpokenRefusal{Reflector("1.2", "3E-38", "1296"),
                          {"--focal-length ist zu klein.", "--focal-length is too small."}},
            SpokenRefusal{Reflector("1E-20", "0.5", "1E-20"),
                          {"--frequency ist zu klein für diesen Durchmesser.",
                           "--frequency is too small for this diameter."}},
            SpokenRefusal{Reflector("1.2", "0.5", "1.8E38"),
                          {"--frequency \"1.8E38\" liegt außerhalb des Zahlenbereichs (Betrag "
                           "höchstens 1.7E38).",
                           "--frequency \"1.8E38\" is outside the range of numbers (magnitude at "
                           "most 1.7E38)."}},
            SpokenRefusal{With(Reflector("1.2", "0.5", "1296"), {"--format", "xml"}),
                          {"--format \"xml\" gibt es nicht (text, csv oder json).",
                           "--format \"xml\" is not known (text, csv or json)."}})),
    [](const auto& test) {
      return testing::LanguageName(std::get<0>(test.param)) + std::to_string(test.index);
    });

INSTANTIATE_TEST_SUITE_P(
    Yagi, RefusalTest,
    ::testing::Values(
        Refusal{{"yagi"}, "parayagi yagi: --frequency und --elements fehlen."},
        Refusal{{"yagi", "--elements", "5"}, "parayagi yagi: --frequency fehlt."},
        Refusal{{"yagi", "--frequency", "144"}, "parayagi yagi: --elements fehlt."},
        Refusal{Yagi("144MHz", "5"), "parayagi yagi: --frequency \"144MHz\" ist keine Zahl."},
        Refusal{Yagi("144", "5.0"), "parayagi yagi: --elements \"5.0\" ist keine ganze Zahl."},
        Refusal{Yagi("144", "40000"), "parayagi yagi: --elements \"40000\" ist keine ganze Zahl."},
        Refusal{Yagi("144", "2"), "parayagi yagi: --elements muss zwischen 3 und 15 liegen."},
        Refusal{Yagi("144", "16"), "parayagi yagi: --elements muss zwischen 3 und 15 liegen."},
        Refusal{Yagi("144", "-5"), "parayagi yagi: --elements muss zwischen 3 und 15 liegen."},
        Refusal{Yagi("0", "5"), "parayagi yagi: --frequency muss größer als 0 sein."},
        Refusal{Yagi("-144", "5"), "parayagi yagi: --frequency muss größer als 0 sein."},
        Refusal{Yagi("1E-36", "5"),
                "parayagi yagi: --frequency ist zu klein: die Längen überschreiten den "
                "Zahlenbereich."},
        Refusal{With(Yagi("144", "5"), {"--element-diameter", "0"}),
                "parayagi yagi: --element-diameter muss größer als 0 sein."},
        Refusal{With(Yagi("144", "5"), {"--element-diameter", "4mm"}),
                "parayagi yagi: --element-diameter \"4mm\" ist keine Zahl."},
        Refusal{With(Yagi("144", "5"), {"--nec", "-", "--analyse"}),
                "parayagi yagi: --nec - schreibt nur die Kartenliste; --format, --analyse, "
                "--check und --tolerance gehen mit --nec DATEI."},
        Refusal{With(Yagi("144", "5"), {"--nec", "-", "--format", "text"}),
                "parayagi yagi: --nec - schreibt nur die Kartenliste; --format, --analyse, "
                "--check und --tolerance gehen mit --nec DATEI."},
        Refusal{With(Yagi("144", "5"), {"extra"}),
                "parayagi yagi: \"extra\" gibt es hier nicht (--help zeigt die Optionen)."}));

TEST(CommandLine, AValueMissingAfterItsOptionIsRefused) {
  const Outcome outcome = Invoke({"yagi", "--frequency", "144", "--elements"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err, StartsWith("parayagi yagi: --elements"));
  EXPECT_EQ(LinesOf(outcome.err).size(), 1u);
  EXPECT_THAT(outcome.out, IsEmpty());
}

// The dialogue's number forms: exponent, hexadecimal integers, a sign.
TEST(CommandLine, TakesTheDialoguesNumberForms) {
  const Outcome outcome =
      Invoke({"yagi", "--frequency", "1.44E2", "--elements", "$5", "--format", "json"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_EQ(json.at("frequency_mhz").get<double>(), 144);
  EXPECT_EQ(json.at("element_count").get<int>(), 5);
  // A decimal comma, as German users type numbers, with its decimals kept as typed.
  const Outcome comma = Invoke(Reflector("0,9", "0,3465", "10368"));
  ASSERT_EQ(comma.status, 0) << comma.err;
  EXPECT_THAT(comma.out, HasSubstr("Brennweite                               : 0.3465 m"));
  const Outcome negative_focus =
      Invoke(With(Reflector("1.2", "-0.5", "1296"), {"--format", "json"}));
  ASSERT_EQ(negative_focus.status, 0) << negative_focus.err;
  EXPECT_EQ(nlohmann::json::parse(negative_focus.out).at("profile")[3].at("depth_cm").get<double>(),
            -1.12);
}

TEST(ReflectorCommand, WorkedExampleAsTheComputation) {
  const Outcome outcome = Invoke(With(Reflector("1.2", "0.5", "1296"), {"--format", "json"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err, IsEmpty());
  ReflectorDesign design{};
  design.Diameter = 1.2;
  design.FocalLength = 0.5;
  design.Frequency = 1296;
  ComputeReflector(design);
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  EXPECT_NEAR(json.at("gain_dbi").get<double>(), design.Gain, 1e-8);
  EXPECT_NEAR(json.at("beam_width_deg").get<double>(), design.BeamWidth, 1e-8);
  ASSERT_EQ(json.at("profile").size(), 13u);
  for (std::size_t row = 0; row < 13; ++row) {
    EXPECT_EQ(json.at("profile")[row].at("depth_cm").get<double>(), design.Profile[row].Depth);
  }
}

// Rows the dish does not reach are not written, so their size refuses nothing: at a focus this
// close, row 20 would lie beyond the range of a real, but a 4 cm dish lists row 0 and its rim.
TEST(ReflectorCommand, OnlyTheListedRowsHaveToFitTheRangeOfAReal) {
  const Outcome outcome = Invoke(With(Reflector("0.04", "1E-37", "1296"), {"--format", "json"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);
  ASSERT_EQ(json.at("profile").size(), 2u);
  EXPECT_EQ(json.at("profile")[0].at("depth_cm").get<double>(), 0);
  EXPECT_EQ(json.at("profile")[1].at("offset_cm").get<double>(), 2);
}

// The table the dialogue lists after "S": the command's text lists the same depths.
TEST(ReflectorCommand, TextListsTheDepthsOfTheDialoguesScreen) {
  testing::TestRig rig;
  rig.keys.Key(' ').Line("1.2").Line("0.5").Line("1296").Line("S").End(0);
  rig.Run([](Session& session) { RunReflectorCalculator(session); });
  const std::vector<std::string> screen = rig.Lines();
  std::vector<std::string> shown;
  const std::regex depth(R"(([0-9]+\.[0-9][0-9]) cm)");
  // Screen lines 12 to 18 hold the rows, two to a line.
  for (std::size_t line = 11; line < 18; ++line) {
    for (std::sregex_iterator it(screen[line].begin(), screen[line].end(), depth), end; it != end;
         ++it) {
      shown.push_back((*it)[1]);
    }
  }

  const std::vector<std::string> text = LinesOf(Invoke(Reflector("1.2", "0.5", "1296")).out);
  const auto header = std::find(text.begin(), text.end(), "Abstand von der Achse (cm)  Tiefe (cm)");
  ASSERT_NE(header, text.end());
  std::vector<std::string> written;
  for (auto row = header + 1; row != text.end() && !row->empty(); ++row) {
    written.push_back(row->substr(row->find_last_of(' ') + 1));
  }
  EXPECT_EQ(written, shown);
  EXPECT_EQ(written.size(), 13u);
}

class YagiCommandTest : public ::testing::TestWithParam<int> {};

TEST_P(YagiCommandTest, NumbersAreTheDimensioningsAndTheScreensOwn) {
  const std::string elements = std::to_string(GetParam());
  const Outcome outcome = Invoke(With(Yagi("144", elements), {"--format", "json"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json json = nlohmann::json::parse(outcome.out);

  YagiDesign design{};
  design.Frequency = 144;
  design.ElementCount = static_cast<std::int16_t>(GetParam());
  DimensionYagi(design);
  EXPECT_NEAR(json.at("boom_length_m").get<double>(), design.BoomLength / 100, 1e-9);
  const nlohmann::json& items = json.at("elements");
  ASSERT_EQ(items.size(), static_cast<std::size_t>(GetParam()));
  EXPECT_NEAR(items[0].at("length_mm").get<double>() / 10, design.ReflectorLength, 1e-7);
  EXPECT_NEAR(items[1].at("length_mm").get<double>() / 10, design.DrivenLength, 1e-7);
  for (int i = 1; i <= GetParam() - 2; ++i) {
    EXPECT_NEAR(items[static_cast<std::size_t>(i + 1)].at("length_mm").get<double>() / 10,
                design.DirectorLength[static_cast<std::size_t>(i)], 1e-7);
  }

  // The dialogue's result screen for the same entries shows the same lengths.
  testing::TestRig rig;
  rig.keys.Key(' ').Line("144").Line(elements).End(0);
  rig.Run([](Session& session) { RunYagiCalculator(session); });
  const std::vector<std::string> screen = rig.Lines();
  EXPECT_THAT(screen[6], HasSubstr(FormatReal(items[0].at("length_mm").get<double>() / 10, 5, 1)));
  EXPECT_THAT(screen[7], HasSubstr(FormatReal(items[1].at("length_mm").get<double>() / 10, 5, 1)));
  for (int i = 1; i <= GetParam() - 2; ++i) {
    EXPECT_THAT(
        screen[static_cast<std::size_t>(7 + i)],
        HasSubstr(FormatReal(
            items[static_cast<std::size_t>(i + 1)].at("length_mm").get<double>() / 10, 5, 1)));
  }
  EXPECT_THAT(screen[22],
              HasSubstr("Die Boomlänge beträgt " +
                        FormatReal(json.at("boom_length_m").get<double>(), 4, 2) + " m."));
}

INSTANTIATE_TEST_SUITE_P(ElementCounts, YagiCommandTest, ::testing::Values(3, 5, 15),
                         ::testing::PrintToStringParamName());

TEST(YagiCommand, WorkedExampleBoomLengths) {
  const auto boom = [](const char* elements) {
    return nlohmann::json::parse(Invoke(With(Yagi("144", elements), {"--format", "json"})).out)
        .at("boom_length_m")
        .get<double>();
  };
  EXPECT_NEAR(boom("5"), 1.9, 1e-9);
  EXPECT_NEAR(boom("3"), 0.9375, 1e-9);
}

TEST(YagiCommand, NecToStandardOutputIsTheDeckAlone) {
  const Outcome outcome = Invoke(With(Yagi("144", "5"), {"--nec", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  YagiDesign design{};
  design.Frequency = 144;
  design.ElementCount = 5;
  DimensionYagi(design);
  // The cut list, 4 mm thick, at the design frequency.
  const auto cut =
      CutList(ElementsAlongBoom(design), 144,
              {.ElementDiameterMm = kDefaultElementDiameterMm, .OnBoom = std::nullopt});
  EXPECT_EQ(outcome.out, ModelDeck(ModelOfCutList(*cut, 144),
                                   FrequencySweep{144, 144, 1}));
}

TEST(YagiCommand, NecToAFileBesideTheResults) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("parayagi-test-" + std::to_string(getpid()) + ".nec");
  const Outcome outcome = Invoke(With(
      Yagi("144", "5"), {"--nec", file.string(), "--element-diameter", "6", "--format", "csv"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(testing::ReadCsv(outcome.out).size(), 6u);
  std::ifstream in(file);
  const std::string deck((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  EXPECT_THAT(deck, HasSubstr("CM wire 1: reflector, 103.71 cm long, 6 mm thick at 0.00 cm"));
  EXPECT_THAT(deck, HasSubstr(" 0.003000\nGW 2 15 "));

  const Outcome unwritable = Invoke(With(Yagi("144", "5"), {"--nec", "/nonexistent/dir/a.nec"}));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err,
            "parayagi yagi: --nec \"/nonexistent/dir/a.nec\" lässt sich nicht schreiben: das "
            "Verzeichnis oder die Datei gibt es nicht.\n");
  EXPECT_THAT(unwritable.out, IsEmpty());
}

TEST(YagiCommand, AnalyseAddsTheFiguresOfNec2c) {
  const Outcome outcome = Invoke(With(Yagi("144.3", "6"), {"--analyse", "--format", "json"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json analysis = nlohmann::json::parse(outcome.out).at("analysis");
  EXPECT_GE(analysis.at("gain_dbi").get<double>(), 10);
  EXPECT_LE(analysis.at("gain_dbi").get<double>(), 13);
  EXPECT_GT(analysis.at("front_to_back_db").get<double>(), 15);
  EXPECT_GE(analysis.at("impedance_real_ohm").get<double>(), 20);
  EXPECT_LE(analysis.at("impedance_real_ohm").get<double>(), 60);
  EXPECT_TRUE(analysis.at("impedance_imag_ohm").is_number());
  EXPECT_GE(analysis.at("swr_50").get<double>(), 1);
}

TEST(YagiCommand, WithoutNec2cTheResultsStayAndStatusIsThree) {
  const Outcome plain = Invoke(Yagi("144", "5"));
  const Outcome outcome = Invoke(With(Yagi("144", "5"), {"--analyse"}), "/nonexistent");
  EXPECT_EQ(outcome.status, 3);
  EXPECT_EQ(outcome.err,
            "parayagi yagi: --analyse braucht nec2c: bitte das Debian-Paket nec2c installieren "
            "(apt install nec2c).\n");
  EXPECT_THAT(outcome.out, StartsWith(plain.out));
  EXPECT_THAT(outcome.out, HasSubstr("nicht berechnet\n(nec2c ist nicht installiert)"));

  const Outcome json =
      Invoke(With(Yagi("144", "5"), {"--analyse", "--format", "json"}), "/nonexistent");
  EXPECT_EQ(json.status, 3);
  const nlohmann::json results = nlohmann::json::parse(json.out);
  EXPECT_TRUE(results.at("analysis").is_null());
  EXPECT_EQ(results.at("analysis_reason"), "nec2c ist nicht installiert");
}

// The real program, with no terminal anywhere: standard input from /dev/null, standard output
// and error into pipes.
using Spawned = testing::ProgramRun;

Spawned RunProgram(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), PARAYAGI_BINARY_DIR "/parayagi");
  // No controlling terminal either: a session of its own.
  return testing::RunWithPipes(arguments, true);
}

TEST(Program, CalculatesWithoutATerminal) {
  const Spawned csv = RunProgram(With(Reflector("1.2", "0.5", "1296"), {"--format", "csv"}));
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_THAT(csv.err, IsEmpty());
  EXPECT_EQ(csv.out, Invoke(With(Reflector("1.2", "0.5", "1296"), {"--format", "csv"})).out);

  const Spawned yagi = RunProgram(Yagi("144", "5"));
  EXPECT_EQ(yagi.status, 0) << yagi.err;
  EXPECT_EQ(yagi.out, Invoke(Yagi("144", "5")).out);

  // Charts for a terminal, the output a pipe: the results alone on it, and a hint.
  const Spawned plotted =
      RunProgram(With(Yagi("1296.2", "10"), {"--plot", "pattern", "--format", "json"}));
  EXPECT_EQ(plotted.status, 0) << plotted.err;
  EXPECT_EQ(plotted.out, Invoke(With(Yagi("1296.2", "10"), {"--check", "--format", "json"})).out);
  EXPECT_EQ(plotted.err,
            "parayagi yagi: --plot zeigt Diagramme nur im Terminal; die Ausgabe geht in eine "
            "Datei oder Pipe. --plot-file DATEI schreibt sie als PNG, SVG oder PDF.\n");

  const Spawned refused = RunProgram(Yagi("144", "16"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "parayagi yagi: --elements muss zwischen 3 und 15 liegen.\n");
  EXPECT_THAT(refused.out, IsEmpty());
}

}  // namespace
}  // namespace parayagi
