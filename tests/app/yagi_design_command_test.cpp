// `parayagi yagi` with an antenna of one's own: --design reads a design file, a CSV of elements
// or a NEC-2 deck, --save writes the antenna as built, --sheet the build sheet; what each gives,
// what is refused and with which line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/number_format.h"
#include "support/file_contents.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Json = nlohmann::json;

// Gives each test a directory of its own: GoogleTest builds a new fixture object per test, so
// equal file names in two tests cannot collide.
class YagiDesignCommand : public ::testing::Test {
 protected:
  // Merely forms the path. The file need not exist, which serves for outputs still to be written
  // and for the missing file among the refusals.
  std::string At(const std::string& name) const { return (dir_.Path() / name).string(); }

  void Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps the bytes and line ends as given. The stream is a temporary, so the file
    // is closed at the end of the statement, before a program run can read it.
    std::ofstream(At(name), std::ios::binary) << text;
  }

  static testing::CommandOutcome Invoke(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "yagi");
    return testing::RunCommand(arguments);
  }

  // The JSON results of a run that must succeed.
  static Json Results(std::vector<std::string> arguments) {
    // Adds the format itself, so callers leave --format out; a run that needs CSV goes through
    // Invoke instead.
    arguments.insert(arguments.end(), {"--format", "json"});
    const testing::CommandOutcome outcome = Invoke(arguments);
    // A function that returns a value cannot use ASSERT. A failed run is recorded here and yields
    // an empty object, so the caller's at() throws, or its own check for a key stops the test.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.status == 0 ? Json::parse(outcome.out) : Json::object();
  }

 private:
  testing::TemporaryDirectory dir_{"design"};
};

// Every number in `a` and `b` alike, within `relative` of each other or `within` apart (both
// 0: the same double).
void ExpectAlike(const Json& a, const Json& b, double relative, double within,
                 const std::string& where) {
  // Descends into objects and arrays together. Objects are walked in sorted key order, so both
  // iterators stand at the same key when both sides have the same ones. key() is asked for objects
  // alone, because it throws on arrays.
  if (a.is_object() || a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      ExpectAlike(*i, *j, relative, within, where + "/" + (a.is_object() ? i.key() : ""));
    }
  } else if (a.is_number() && b.is_number() && relative + within > 0) {
    // The larger tolerance counts. With 1e-6 relative and 1e-3 apart, 300 mm may differ by 0.001
    // mm, and 2000 mm by 0.002 mm.
    EXPECT_NEAR(a.get<double>(), b.get<double>(),
                std::max(std::fabs(a.get<double>()) * relative, within))
        << where;
  } else {
    // Strings, booleans and nulls end here, as do numbers when both tolerances are 0, and a number
    // set against something else, which then fails.
    EXPECT_EQ(a, b) << where;
  }
}

// Through a metal boom, fed by a gamma match: the driven element bonded like the others.
const std::vector<std::string> kBoom = {"--boom-diameter", "20",      "--mounting",
                                        "through",         "--match", "gamma"};

// One antenna is built once, then loaded from four kinds of file. Every route must lead to the
// same check, match, drilling and cut list, within what the file's digits can hold.
TEST_F(YagiDesignCommand, TheSameAntennaAsADesignACsvADeckOrItsResultsGivesTheSameCheck) {
  // A single run writes both the design file and the deck, so they describe the very antenna whose
  // results are kept in built.
  std::vector<std::string> first = {"--frequency", "144.3", "--elements", "6", "--check", "--save",
                                    At("a.json"),  "--nec", At("a.nec")};
  first.insert(first.end(), kBoom.begin(), kBoom.end());
  const Json built = Results(first);
  // The CSV of the design file's elements, their numbers as it writes them.
  std::string csv = "role,position_mm,length_mm,diameter_mm\n";
  const Json saved = Json::parse(testing::FileContents(At("a.json")));
  for (const Json& element : saved.at("elements")) {
    // dump() writes enough digits to read back the same double, which is why the CSV case can
    // demand exact equality.
    csv += element.at("role").get<std::string>() + ',' + element.at("position_mm").dump() + ',' +
           element.at("length_mm").dump() + ',' + element.at("diameter_mm").dump() + '\n';
  }
  Write("a.csv", csv);

  // A CSV of elements names no frequency, so it is given here, as are the boom and the match. The
  // band given is the one the first run uses without being told.
  std::vector<std::string> csv_words = {"--design", At("a.csv"), "--frequency",
                                        "144.3",    "--band",    "144:146"};
  csv_words.insert(csv_words.end(), kBoom.begin(), kBoom.end());
  // The results as CSV, read back: their cut lengths to ten digits.
  std::vector<std::string> as_csv = {"--frequency", "144.3", "--elements", "6", "--format", "csv"};
  as_csv.insert(as_csv.end(), kBoom.begin(), kBoom.end());
  // Calls Invoke directly, since Results would ask for JSON and the CSV text itself is wanted.
  Write("results.csv", Invoke(as_csv).out);
  std::vector<std::string> results_words = {"--design", At("results.csv"), "--frequency", "144.3"};
  results_words.insert(results_words.end(), kBoom.begin(), kBoom.end());
  // The deck supplies its own frequency; the boom and the match still have to be given. The design
  // file in the table below needs neither, as it holds them.
  std::vector<std::string> deck_words = {"--design", At("a.nec")};
  deck_words.insert(deck_words.end(), kBoom.begin(), kBoom.end());
  const struct {
    const char* Format;
    std::vector<std::string> Words;
    // The deck holds its wires' ends to a micrometre.
    double Relative;
    // An absolute allowance in millimetres, so it is passed on for the drilling and the element
    // lengths but not for the check and the match, whose figures have other units.
    double WithinMm;
  } cases[] = {
      {"design file (its match as built)", {"--design", At("a.json")}, 0, 0},
      {"CSV", csv_words, 0, 0},
      {"NEC-2 deck", deck_words, 1e-6, 1e-3},
      {"the results' CSV", results_words, 1e-6, 1e-6},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.Words;
    words.push_back("--check");
    Json loaded = Results(words);
    // Results returns an empty object after a failed run; stopping here gives a plain message
    // instead of an exception from at().
    ASSERT_TRUE(loaded.contains("check")) << c.Format;
    ExpectAlike(built.at("check"), loaded.at("check"), c.Relative, 0, c.Format);
    // The design file's match is designed again for its elements, and says so.
    loaded.at("match").erase("notes");
    // A copy, because built serves all the cases and must keep its notes.
    Json match = built.at("match");
    match.erase("notes");
    ExpectAlike(match, loaded.at("match"), c.Relative, 0, c.Format);
    ExpectAlike(built.at("drilling"), loaded.at("drilling"), c.Relative, c.WithinMm, c.Format);
    // Stops before the loop below indexes elements that a shorter list would not have.
    ASSERT_EQ(loaded.at("elements").size(), 6u) << c.Format;
    for (std::size_t i = 0; i < 6; ++i) {
      for (const char* key :
           {"cut_length_mm", "position_mm", "boom_correction_mm", "diameter_mm"}) {
        ExpectAlike(built.at("elements")[i].at(key), loaded.at("elements")[i].at(key), c.Relative,
                    c.WithinMm, std::string(c.Format) + " " + key);
      }
    }
  }
  // Saved again, the design file has the same bytes.
  Results({"--design", At("a.json"), "--save", At("b.json")});
  // Loading and saving must lose and add nothing, down to the formatting of the numbers.
  EXPECT_EQ(testing::FileContents(At("b.json")), testing::FileContents(At("a.json")));
}

// nec2c's forward and backward gain (dBi) on a deck: theta 0 and 180 in the plane of the elements.
std::pair<double, double> ForwardAndBack(const std::string& deck_path, const std::string& out) {
  // nec2c is run directly on the deck, without the program under test, so its gains are an
  // independent reference.
  const testing::ProgramRun run =
      testing::RunWithPipes({"/usr/bin/nec2c", "-i", deck_path, "-o", out}, false);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string text = testing::FileContents(out);
  // Matches rows of the radiation pattern with theta 0 or 180 and phi 0. The next two columns,
  // vertical and horizontal gain, are skipped and the third, the total, is captured.
  const std::regex row(R"(\n\s+(0|180)\.00\s+0\.00\s+\S+\s+\S+\s+(-?[0-9.]+))");
  // NAN marks a row that was not found. It lies within no tolerance of anything, so a missing row
  // fails the comparison rather than passing as 0 dBi.
  double gains[2] = {NAN, NAN};
  for (std::sregex_iterator i(text.begin(), text.end(), row), end; i != end; ++i) {
    gains[(*i)[1] == "0" ? 0 : 1] = std::stod((*i)[2]);
  }
  return {gains[0], gains[1]};
}

TEST_F(YagiDesignCommand, AHandEditedDesignIsCheckedAsEditedAsAnIndependentDeckHasIt) {
  Results({"--frequency", "144.3", "--elements", "6", "--save", At("c.json")});
  Json design = Json::parse(testing::FileContents(At("c.json")));
  // A reference, so the change below lands in design itself, from which both the file and the
  // hand-written deck are made.
  Json& director = design.at("elements")[3];
  // 5 mm shorter: enough to move the front-to-back ratio measurably, as the end of this test
  // confirms.
  director.at("length_mm") = director.at("length_mm").get<double>() - 5;
  Write("c.json", design.dump(2));
  const Json checked = Results({"--design", At("c.json"), "--check"}).at("check");

  // The edited elements as nec2c takes them, written here by hand: free space, elements along
  // x, the boom along z, each cut in the odd number of segments nearest to 30 a wavelength, the
  // feed in the driven element's middle segment.
  const double wavelength = 299.792458 / 144.3;
  // Frequencies are in MHz, so this is in metres: about 2.078 m.
  std::ostringstream deck;
  deck.precision(9);
  deck << "CM edited by hand\nCE\n";
  std::string source;
  const Json& elements = design.at("elements");
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const double length = elements[i].at("length_mm").get<double>() / 1000;
    const double z = elements[i].at("position_mm").get<double>() / 1000;
    // An odd count puts one segment exactly in the middle for the feed. An element of 1.04 m gives
    // 15.02 segments at 30 a wavelength; (15.02 - 1) / 2 rounds to 7, hence 15.
    const int segments = 2 * static_cast<int>(std::round((length / wavelength * 30 - 1) / 2)) + 1;
    // NEC-2 wants metres and a radius, hence the division of the diameter by 2000: 6 mm becomes
    // 0.003. Tags count from 1.
    deck << "GW " << i + 1 << ' ' << segments << ' ' << -length / 2 << " 0 " << z << ' '
         << length / 2 << " 0 " << z << ' ' << elements[i].at("diameter_mm").get<double>() / 2000
         << '\n';
    // The source is kept back, because the EX card may come only after GE has closed the geometry.
    // With 15 segments the feed is segment 8, with 7 on either side.
    if (elements[i].at("role") == "driven") {
      source =
          "EX 0 " + std::to_string(i + 1) + ' ' + std::to_string((segments + 1) / 2) + " 0 1 0\n";
    }
  }
  // The pattern asks for two values of theta, 0 and 180 degrees, at phi 0: exactly the two rows
  // that ForwardAndBack looks for.
  deck << "GE 0\n" << source << "FR 0 1 0 0 144.3 0\nRP 0 2 1 1000 0 0 180 0\nEN\n";
  Write("hand.nec", deck.str());
  const auto [forward, back] = ForwardAndBack(At("hand.nec"), At("hand.out"));
  EXPECT_NEAR(checked.at("gain_dbi").get<double>(), forward, 0.05);
  EXPECT_NEAR(checked.at("front_to_back_db").get<double>(), forward - back, 0.05);
  // And it is not the antenna before the edit.
  const Json unedited = Results({"--frequency", "144.3", "--elements", "6", "--check"});
  // Shows that the edit was really read. Had the program used the unedited lengths, this
  // difference would be 0; 0.1 dB is twice the tolerance allowed above.
  EXPECT_GT(std::fabs(unedited.at("check").at("front_to_back_db").get<double>() -
                      checked.at("front_to_back_db").get<double>()),
            0.1);
}

TEST_F(YagiDesignCommand, WhatCannotBeLoadedIsRefusedNamingTheFileAndTheLine) {
  Write("short.csv", "position_mm,length_mm,diameter_mm\n0,1040,6\n300,990,6\n500,940,6\n");
  Write("bad.csv", "position_mm,length_mm,diameter_mm\n0,1040,6\n300,99O,6\n");
  Write("boom.json",
        "{\"format_version\": 1, \"frequency_mhz\": 144.3,\n"
        " \"boom\": {\"diameter_mm\": 20, \"mounting\": \"through\"},\n"
        " \"elements\": [{\"position_mm\": 0, \"length_mm\": 1040, \"diameter_mm\": 6},\n"
        "  {\"position_mm\": 300, \"length_mm\": 990, \"diameter_mm\": 6}]}\n");
  // At 144.3 MHz the wavelength is 2077.6 mm, so a boom of 150 mm is 0.072 wavelength thick, over
  // the limit of 0.055.
  Write("fat.json",
        "{\"format_version\": 1, \"frequency_mhz\": 144.3,\n"
        " \"boom\": {\"diameter_mm\": 150, \"mounting\": \"insulated\"},\n"
        " \"elements\": [{\"position_mm\": 0, \"length_mm\": 1040, \"diameter_mm\": 6},\n"
        "  {\"position_mm\": 300, \"length_mm\": 990, \"diameter_mm\": 6}]}\n");
  // Centimetres under a millimetre header.
  Write("slip.csv", "position_mm,length_mm,diameter_mm\n0,104,0.6\n30,99,0.6\n");
  // 700 mm exceeds the 661.3 mm in the expected message, which is the wavelength divided by π:
  // there the element's circumference equals one wavelength.
  Write("thick.csv", "position_mm,length_mm,diameter_mm\n0,1040,6\n1000,990,700\n");
  // Both wires start at the same point, x = -0.5 and z = 0, so they touch although their other
  // ends are 0.3 m apart.
  Write("two.nec",
        "GW 1 11 0 -0.5 0 0 0.5 0 0.002\nGW 2 11 0 -0.5 0 0 0.5 0.3 0.002\nEX 0 1 6 0 1\nEN\n");
  const struct {
    std::vector<std::string> Words;
    // Holds the message without the program's prefix and the newline, both added in the loop. It
    // is a string because the paths are known only at run time.
    std::string Line;
  } cases[] = {
      {{"--design", At("bad.csv"), "--frequency", "144.3"},
       "--design \"" + At("bad.csv") +
           "\", Zeile 3: In der Spalte length steht keine Zahl: \"99O\"."},
      {{"--design", At("two.nec")},
       "--design \"" + At("two.nec") +
           "\", Zeile 2: Der Draht kreuzt oder berührt den aus Zeile 1; "
           "eine Yagi hat nur getrennte gerade Elemente."},
      {{"--design", At("short.csv")},
       "--frequency fehlt: --design \"" + At("short.csv") + "\" nennt keine Frequenz."},
      {{"--design", At("short.csv"), "--frequency", "144.3", "--elements", "3"},
       "--elements gilt nicht mit --design: die Datei gibt die Elemente an."},
      {{"--design", At("boom.json"), "--boom-diameter", "15", "--mounting", "above"},
       "--boom-diameter gilt nicht: --design \"" + At("boom.json") +
           "\" nennt den Boom (Zeile 2)."},
      {{"--design", At("thick.csv"), "--frequency", "144.3", "--check"},
       "--design \"" + At("thick.csv") +
           "\", Zeile 3: das Element ist zu dick für das Drahtmodell "
           "von NEC-2: bei 144,3 MHz höchstens 661,3 mm."},
      {{"--design", At("fat.json")},
       "--design \"" + At("fat.json") +
           "\", Zeile 2: der Boom ist zu dick: die Boomkorrektur "
           "gilt nur unter 0,055 Wellenlängen."},
      {{"--design", At("slip.csv"), "--frequency", "144.3"},
       "--design \"" + At("slip.csv") +
           "\", Zeile 2: Das Element ist 0,050 λ lang; die Elemente "
           "einer Yagi sind zwischen 0,2 und 1 λ lang, meist um λ/2."},
      {{"--design", At("none.csv"), "--frequency", "144.3"},
       "--design \"" + At("none.csv") +
           "\" lässt sich nicht lesen: das Verzeichnis oder die Datei "
           "gibt es nicht."},
      {{"--design", At("short.txt")},
       "--design \"" + At("short.txt") + "\" endet nicht auf .json, .csv oder .nec."},
      {{"--design", At("short.csv"), "--frequency", "144.3", "--save", At("out.csv")},
       "--save \"" + At("out.csv") + "\" endet nicht auf .json."},
      {{"--design", At("short.csv"), "--frequency", "144.3", "--sheet", At("out.png")},
       "--sheet \"" + At("out.png") + "\" endet nicht auf .pdf oder .svg."},
      {{"--design", At("short.csv"), "--frequency", "144.3", "--boom-overhang", "-1"},
       "--boom-overhang darf nicht negativ sein."},
  };
  // Neither none.csv nor short.txt is ever written: the first is refused as missing, the second by
  // its ending alone.
  for (const auto& c : cases) {
    const testing::CommandOutcome outcome = Invoke(c.Words);
    EXPECT_EQ(outcome.status, 2) << c.Line;
    EXPECT_EQ(outcome.err, "parayagi yagi: " + c.Line + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }
}

// What pdftotext reads of a PDF.
std::string PdfText(const std::string& path) {
  // -layout keeps the page's columns in place, and the final dash sends the text to standard
  // output.
  const testing::ProgramRun run =
      testing::RunWithPipes({"/usr/bin/pdftotext", "-layout", path, "-"}, false);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// Counts the page objects in the raw bytes. The character after /Page must not be an s, so the
// page tree's own /Type /Pages is not counted.
int PdfPages(const std::string& pdf) {
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST_F(YagiDesignCommand, TheSheetHoldsEveryCutLengthAndHolePositionAsTheJsonGivesThem) {
  // One antenna with a boom, a match and an overhang, and one long one without any of these.
  const std::vector<std::string> cases[] = {
      {"--frequency", "144.3", "--elements", "6", "--boom-diameter", "20", "--mounting", "through",
       "--match", "hairpin", "--boom-overhang", "45"},
      {"--frequency", "432.2", "--elements", "30", "--method", "dl6wu"},
  };
  for (const std::vector<std::string>& c : cases) {
    std::vector<std::string> words = c;
    words.insert(words.end(), {"--sheet", At("sheet.pdf")});
    // The sheet and the JSON come from one run, so their figures must agree. --sheet brings the
    // check with it: its gain is read below although --check was not given.
    const Json json = Results(words);
    const std::string text = PdfText(At("sheet.pdf"));
    for (const Json& element : json.at("elements")) {
      // The JSON value goes through the program's own number formatting with one decimal, the form
      // in which the sheet must show it.
      EXPECT_THAT(text, HasSubstr(GermanNumber(element.at("cut_length_mm").get<double>(), 1)))
          << element.at("name");
    }
    for (const Json& hole : json.at("drilling").at("holes")) {
      EXPECT_THAT(text, HasSubstr(GermanNumber(hole.at("from_rear_end_mm").get<double>(), 1)))
          << hole.at("name");
    }
    EXPECT_THAT(text, HasSubstr(GermanNumber(json.at("drilling").at("boom_length_mm"), 1)));
    EXPECT_THAT(text, HasSubstr(GermanNumber(json.at("check").at("gain_dbi"), 2) + " dBi"));
    EXPECT_THAT(text, HasSubstr("Gültigkeit des NEC-2-Modells"));
    EXPECT_THAT(text, HasSubstr("Richtdiagramm"));
    const int pages = PdfPages(testing::FileContents(At("sheet.pdf")));
    // The layout may spill onto a second page, but no further, even with 30 elements.
    EXPECT_TRUE(pages == 1 || pages == 2) << pages;
  }
  // The same on one SVG sheet, A4 wide and as long as it needs.
  Results({"--frequency", "432.2", "--elements", "30", "--method", "dl6wu", "--sheet",
           At("sheet.svg")});
  const std::string svg = testing::FileContents(At("sheet.svg"));
  std::smatch size;
  // The size read below exists only after a match, so the test stops here without one. The match
  // refers into svg, which therefore has to be a named string that outlives it.
  ASSERT_TRUE(
      std::regex_search(svg, size, std::regex(R"(width="([0-9.]+)pt" height="([0-9.]+)pt")")));
  // A4 is 210 mm wide: 210 / 25.4 · 72 = 595.3 points.
  EXPECT_NEAR(std::stod(size[1]), 595.3, 0.1);
  // 842 points is the height of A4, so 30 elements must make the sheet longer than one page
  // instead of being cut off or split.
  EXPECT_GT(std::stod(size[2]), 842);
}

}  // namespace
}  // namespace parayagi
