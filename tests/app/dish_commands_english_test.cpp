// The dish commands as the built program runs them under an English locale that is not
// installed (LANG alone, as a user sets it): their results, help, warnings and refusals hold no
// German word; without the locale the same runs are German.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// `arguments` is taken by value, so putting the program's path in front changes only this copy;
// the tests can run one list twice, with kEnglish and with an empty locale.
testing::ProgramRun RunProgram(std::vector<std::string> arguments,
                               const std::vector<std::string>& locale) {
  arguments.insert(arguments.begin(), PARAYAGI_BINARY_DIR "/parayagi");
  return testing::RunWithPipes(arguments, false, locale);
}

const std::vector<std::string> kEnglish = {"LANG=en_US.UTF-8"};

// The German words of the program's texts found in `text` as whole words, and the letters
// English does not have.
std::vector<std::string> GermanIn(const std::string& text) {
  // Words are compared whole and with their case, so "Grad" and "GRAD" need an entry each. Some
  // entries, such as "die" and "Dose", are English words too: an English text that used them would
  // fail the tests.
  static const char* const kWords[] = {
      "und",      "oder",     "der",     "die",        "das",        "den",        "dem",
      "des",      "ein",      "eine",    "nicht",      "mit",        "für",        "bei",
      "nach",     "vom",      "zum",     "ist",        "sind",       "keine",      "fehlt",
      "fehlen",   "Gewinn",   "Spiegel", "Brennweite", "Brennpunkt", "Tiefe",      "Rand",
      "Frequenz", "Speisung", "Wendel",  "Dose",       "Messpunkte", "Abweichung", "Durchmesser",
      "Grad",     "Vorgabe",  "Pflicht", "DATEI",      "GRAD",       "Warnung",    "Aufruf",
      "Optionen", "Hilfe",    "Achse",   "Scheitel",   "Latte",      "Satellit",   "Anpassung"};
  std::vector<std::string> found;
  // Each letter is two bytes in UTF-8, so it is searched for as a string, even inside a word, and
  // reported once however often it occurs. "für 3 Grad" gives "ü" here, then "für" and "Grad" from
  // the word loop.
  for (const std::string_view umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
    if (text.find(umlaut) != std::string::npos) found.emplace_back(umlaut);
  }
  // In a signed char the bytes of a multi-byte UTF-8 character are negative; counting them as
  // letters keeps "für" from falling apart into "f" and "r". The cast is needed because
  // std::isalpha is undefined for such negative values.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c < 0; };
  for (std::size_t start = 0; start < text.size();) {
    while (start < text.size() && !letter(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && letter(text[end])) ++end;
    const std::string_view word(text.data() + start, end - start);
    for (const char* german : kWords) {
      if (word == german) found.emplace_back(word);
    }
    start = end;
  }
  return found;
}

class DishCommandsInEnglish : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream dish(points_);
    // Nineteen points of z = r^2 / 144, a focal length of 36, with a ripple: `r % 2` is 1, 0 or
    // -1, so r = 5 is raised by 0.05 to about 0.224, r = -5 is lowered to about 0.124, and even r
    // stay on the curve.
    for (int r = -45; r <= 45; r += 5) dish << r << ',' << r * r / 144.0 + 0.05 * (r % 2) << '\n';
    // An offset section of z = rho^2 / 200 over the circle of 80 cm about y = 36 cm.
    std::ofstream offset(surface_);
    // `i % 6` picks one of six radii from about 11.0 to 36.4, inside the circle's 40 cm. The
    // semicolons here and the commas in the other files make the two fits cover both separators.
    for (int i = 0; i < 60; ++i) {
      const double r = 38 * std::sqrt((i % 6 + 0.5) / 6), t = i * 2.4;
      const double x = r * std::cos(t), y = 36 + r * std::sin(t);
      offset << x << ';' << y << ';' << (x * x + y * y) / 200 << '\n';
    }
    // The last line's second value is no number, which the refusal test relies on. The temporary
    // stream closes with this statement, the named ones when SetUp returns, so the files are
    // complete before the program runs.
    std::ofstream(bad_) << "0,0\n10,1\n20,x\n";
  }

  // Declared before the paths because members are initialised in order of declaration and the
  // paths are built from it.
  const testing::TemporaryDirectory dir_{"dish-english"};
  const std::string points_ = (dir_.Path() / "dish.csv").string();
  const std::string surface_ = (dir_.Path() / "offset.csv").string();
  const std::string bad_ = (dir_.Path() / "bad.csv").string();
};

TEST_F(DishCommandsInEnglish, ResultsHelpAndWarningsHoldNoGermanWord) {
  const std::vector<std::vector<std::string>> runs = {
      {"reflector", "--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368"},
      {"reflector", "--help"},
      {"offset", "--help"},
      {"reflector", "--fit", points_, "--frequency", "10368", "--plot-file",
       (dir_.Path() / "fit.svg").string(), "--template", (dir_.Path() / "rib.pdf").string()},
      // f/D 0.2: every figure of the feed model is missing with its reason; warnings too.
      {"reflector", "--diameter", "1", "--focal-length", "0.2", "--frequency", "1296",
       "--surface-rms", "100"},
      {"reflector", "--diameter", "0.6", "--focal-length", "0.3", "--frequency", "2400", "--feed",
       "helix"},
      {"offset", "--width", "0.8", "--height", "0.85", "--depth", "0.075", "--frequency", "10489.5",
       "--latitude", "52.52", "--longitude", "13.40", "--declination", "4.5"},
      {"offset", "--width", "0.8", "--height", "0.865", "--fit", surface_, "--frequency",
       "10489.5"},
      // Centimetres typed as metres: a warning.
      {"offset", "--width", "80", "--height", "85", "--depth", "7.5", "--frequency", "10489.5"},
  };
  for (const std::vector<std::string>& arguments : runs) {
    const testing::ProgramRun english = RunProgram(arguments, kEnglish);
    // Warnings must leave the status at 0, even for the dish of 80 by 85 metres.
    EXPECT_EQ(english.status, 0) << arguments[1] << english.err;
    EXPECT_THAT(english.out, Not(IsEmpty()));
    EXPECT_THAT(GermanIn(english.out), IsEmpty()) << english.out;
    EXPECT_THAT(GermanIn(english.err), IsEmpty()) << english.err;
    // The check finds the German where it is.
    EXPECT_THAT(GermanIn(RunProgram(arguments, {}).out), Not(IsEmpty())) << arguments[1];
  }
  const testing::ProgramRun json =
      RunProgram({"offset", "--width", "0.8", "--height", "0.85", "--depth", "0.075", "--frequency",
                  "10489.5", "--format", "json"},
                 kEnglish);
  // parse() throws on malformed output and at() on a missing key; GoogleTest reports either as a
  // failure. The word check below reads the raw text, keys included.
  EXPECT_EQ(nlohmann::json::parse(json.out).at("language"), "en");
  EXPECT_THAT(GermanIn(json.out), IsEmpty()) << json.out;
}

TEST_F(DishCommandsInEnglish, RefusalsAreEnglishToo) {
  // "rechts" is not in GermanIn's list, so a message that quotes it back still passes the check.
  const std::vector<std::vector<std::string>> refused = {
      {"reflector"},
      {"offset", "--frequency", "10489"},
      {"reflector", "--diameter", "x", "--focal-length", "0.36", "--frequency", "10368"},
      {"reflector", "--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368", "--feed",
       "horn"},
      {"reflector", "--diameter", "0.9", "--focal-length", "0.36", "--frequency", "10368",
       "--can-diameter", "30"},
      {"reflector", "--fit", bad_, "--frequency", "10368"},
      {"reflector", "--fit", dir_.Path().string(), "--frequency", "10368"},
      {"reflector", "--diameter", "20", "--focal-length", "8", "--frequency", "1296", "--template",
       (dir_.Path() / "big.pdf").string()},
      {"offset", "--width", "0.9", "--height", "0.85", "--depth", "0.07", "--frequency", "10489"},
      {"offset", "--width", "0.8", "--height", "0.85", "--depth", "0.075", "--frequency", "10489.5",
       "--latitude", "-60", "--longitude", "-100"},
      {"offset", "--width", "0.8", "--height", "0.85", "--depth", "0.075", "--frequency", "10489.5",
       "--feed", "helix", "--sense", "rechts"},
  };
  // A refusal leaves standard output empty, so the German control run is searched in `err` here.
  for (const std::vector<std::string>& arguments : refused) {
    const testing::ProgramRun english = RunProgram(arguments, kEnglish);
    EXPECT_EQ(english.status, 2) << english.err;
    EXPECT_THAT(english.out, IsEmpty());
    EXPECT_THAT(english.err, Not(IsEmpty()));
    EXPECT_THAT(GermanIn(english.err), IsEmpty()) << english.err;
    EXPECT_THAT(GermanIn(RunProgram(arguments, {}).err), Not(IsEmpty())) << arguments[1];
  }
}

}  // namespace
}  // namespace parayagi
