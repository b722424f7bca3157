// The design files in and out: the same antenna in every format reads as the same elements; a
// file that makes no Yagi is refused with the line to blame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "yagi/files/design_file.h"
#include "yagi/files/elements_csv.h"
#include "yagi/files/nec_deck_read.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;

// A four-element Yagi with elements of three thicknesses: role, position, length, diameter (mm).
const std::vector<FileElement> kAntenna = {
    {ElementRole::kReflector, 0, 0, 1040, 6, 0},
    {ElementRole::kDriven, 0, 300, 990, 10, 0},
    {ElementRole::kDirector, 1, 500, 940, 6, 0},
    {ElementRole::kDirector, 2, 900, 930, 5, 0},
};

const char kJson[] = R"({
  "format_version": 1,
  "frequency_mhz": 144.3,
  "elements": [
    {"role": "reflector", "position_mm": 0, "length_mm": 1040, "diameter_mm": 6},
    {"role": "driven", "position_mm": 300, "length_mm": 990, "diameter_mm": 10},
    {"role": "director", "position_mm": 500, "length_mm": 940, "diameter_mm": 6},
    {"role": "director", "position_mm": 900, "length_mm": 930, "diameter_mm": 5}
  ]
}
)";

// In cm, rows in any order, a column passed over, measured from the boom's end.
const char kCsvCm[] =
    "# gemessen am Dach\n"
    "name,Position_cm,length_cm,diameter_cm,role\n"
    "D2,95,93,0.5,director\n"
    "R,5,104,0.6,reflector\n"
    "S,35,99,1.0,\n"
    "D1,55,94,0.6,director\n";

// A spreadsheet's German export: semicolons, decimal commas, metres, no roles.
const char kCsvSemicolons[] =
    "\xEF\xBB\xBFposition_m;length_m;diameter_mm\r\n"
    "0,9;0,93;5\r\n"
    "0;1,04;6\r\n"
    "0,3;0,99;10\r\n"
    "0,5;0,94;6\r\n";

// Elements along y, the boom along -x (the directors towards -x), centimetres scaled by GS.
const char kDeck[] =
    "CM four elements\n"
    "CE\n"
    "GW 1 11 0 -52 0 0 52 0 0.3\n"
    "GW 2 11 -30 -49.5 0 -30 49.5 0 0.5\n"
    "GW 3 11 -50 -47 0 -50 47 0 0.3\n"
    "GW 4 11 -90 -46.5 0 -90 46.5 0 0.25\n"
    "GS 0 0 0.01\n"
    "GE 0\n"
    "LD 5 0 0 0 3.5E7\n"
    "EX 0 2 6 0 1 0\n"
    "FR 0 1 0 0 144.3 0\n"
    "RP 0 1 1 1000 90 0 0 0\n"
    "EN\n";

using Read = std::function<std::variant<std::vector<FileElement>, FileRefusal>(const char*)>;

std::variant<std::vector<FileElement>, FileRefusal> FromJson(const char* text) {
  auto read = ReadDesignFile(text);
  if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
  return std::get<DesignFile>(read).Elements;
}

std::variant<std::vector<FileElement>, FileRefusal> FromDeck(const char* text) {
  auto read = ReadNecDeck(text);
  if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
  return std::get<DeckDesign>(read).Elements;
}

std::variant<std::vector<FileElement>, FileRefusal> FromCsv(const char* text) {
  return ReadElementsCsv(text);
}

TEST(DesignFiles, TheSameAntennaInEveryFormatReadsAsTheSameElements) {
  const struct {
    const char* Format;
    Read Reader;
    const char* Text;
  } cases[] = {
      {"design file", FromJson, kJson},
      {"CSV in cm", FromCsv, kCsvCm},
      {"CSV with semicolons", FromCsv, kCsvSemicolons},
      {"NEC-2 deck", FromDeck, kDeck},
  };
  for (const auto& c : cases) {
    const auto read = c.Reader(c.Text);
    ASSERT_TRUE(std::holds_alternative<std::vector<FileElement>>(read))
        << c.Format << ": " << std::get<FileRefusal>(read).Reason;
    const auto& elements = std::get<std::vector<FileElement>>(read);
    ASSERT_EQ(elements.size(), kAntenna.size()) << c.Format;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      EXPECT_EQ(elements[i].Role, kAntenna[i].Role) << c.Format << " " << i;
      EXPECT_EQ(elements[i].Director, kAntenna[i].Director) << c.Format << " " << i;
      EXPECT_NEAR(elements[i].PositionMm, kAntenna[i].PositionMm, 1e-9) << c.Format << " " << i;
      EXPECT_NEAR(elements[i].LengthMm, kAntenna[i].LengthMm, 1e-9) << c.Format << " " << i;
      EXPECT_NEAR(elements[i].DiameterMm, kAntenna[i].DiameterMm, 1e-9) << c.Format << " " << i;
    }
  }
}

TEST(DesignFiles, ADeckGivesItsFrequencyAndSaysWhatItPassedOver) {
  const DeckDesign deck = std::get<DeckDesign>(ReadNecDeck(kDeck));
  EXPECT_EQ(deck.FrequencyMhz, 144.3);
  EXPECT_THAT(deck.Warnings,
              ::testing::ElementsAre(
                  "Zeile 9: Lasten (LD) übergangen: gerechnet werden verlustfreie Elemente."));
}

TEST(DesignFiles, ASavedDesignReadsBackToTheLastDigit) {
  DesignFile design{"parayagi 1.0",
                    "Dachantenne",
                    144.3,
                    BandEdges{144, 146},
                    Boom{20, BoomMounting::kInsulated},
                    35,
                    {},
                    DesignMatch{{MatchKind::kHairpin, 0.66}, {{"hairpin_length_cm", 4.25}}},
                    {"Zuschnitt und Positionen: optimiert mit nec2c (--optimise)."}};
  for (std::size_t i = 0; i < kAntenna.size(); ++i) {
    FileElement element = kAntenna[i];
    element.LengthMm += 0.1 / 3;  // no short decimal
    element.PositionMm *= 1.0 + 1e-13;
    design.Elements.push_back(element);
  }
  const std::string text = DesignFileText(design);
  const auto read = ReadDesignFile(text);
  ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<FileRefusal>(read).Reason;
  const DesignFile& back = std::get<DesignFile>(read);
  EXPECT_EQ(back.Program, design.Program);
  EXPECT_EQ(back.Name, design.Name);
  EXPECT_EQ(back.FrequencyMhz, design.FrequencyMhz);
  EXPECT_EQ(back.Band->LowMhz, 144);
  EXPECT_EQ(back.Band->HighMhz, 146);
  EXPECT_EQ(back.OnBoom->DiameterMm, 20);
  EXPECT_EQ(back.OnBoom->Mounting, BoomMounting::kInsulated);
  EXPECT_EQ(back.BoomLine, 10);
  EXPECT_EQ(back.BoomOverhangMm, 35);
  ASSERT_EQ(back.Elements.size(), design.Elements.size());
  for (std::size_t i = 0; i < back.Elements.size(); ++i) {
    EXPECT_EQ(back.Elements[i].PositionMm, design.Elements[i].PositionMm);
    EXPECT_EQ(back.Elements[i].LengthMm, design.Elements[i].LengthMm);
    EXPECT_EQ(back.Elements[i].DiameterMm, design.Elements[i].DiameterMm);
    EXPECT_EQ(back.Elements[i].Role, design.Elements[i].Role);
  }
  EXPECT_EQ(back.Match->Choice.Kind, MatchKind::kHairpin);
  EXPECT_EQ(back.Match->Parts, design.Match->Parts);
  EXPECT_EQ(back.Notes, design.Notes);
  // Written again, the same bytes.
  EXPECT_EQ(DesignFileText(back), text);
}

TEST(DesignFiles, WhatMakesNoYagiIsRefusedWithItsLine) {
  const struct {
    const char* Format;
    Read Reader;
    std::string Text;
    int Line;
    const char* Reason;
  } cases[] = {
      {"json", FromJson, "{\n  \"format_version\": 1,\n  \"frequency_mhz\": 144.3,,\n}", 3,
       "kein gültiges JSON"},
      {"json", FromJson, "{\"format_version\": 2,\n\"frequency_mhz\": 144}", 1,
       "Das Format 2 kann dieses Programm nicht lesen, nur 1."},
      {"json", FromJson, "{\"format_version\": 1, \"calculator\": \"yagi\"}", 1,
       "keine Entwurfsdatei (--save)"},
      {"json", FromJson, "{\"format_version\": 1,\n\"frequency_mhz\": 144,\n\"elements\": []}", 3,
       "kein Element"},
      {"json", FromJson,
       "{\"format_version\": 1, \"frequency_mhz\": 144, \"elements\": [\n"
       "  {\"position_mm\": 0, \"length_mm\": 1040, \"diameter_mm\": 6},\n"
       "  {\"position_mm\": 300,\n   \"lenght_mm\": 990, \"diameter_mm\": 6}]}",
       4, "\"lenght_mm\" gibt es hier nicht (role, position_mm, length_mm, diameter_mm)."},
      {"json", FromJson,
       "{\"format_version\": 1, \"frequency_mhz\": 144, \"elements\": [\n"
       "  {\"position_mm\": 0, \"length_mm\": 1040, \"diameter_mm\": 6},\n"
       "  {\"position_mm\": 300, \"length_mm\": \"990\", \"diameter_mm\": 6}]}",
       3, "\"length_mm\" muss eine Zahl sein."},
      {"json", FromJson,
       "{\"format_version\": 1, \"frequency_mhz\": 144,\n"
       " \"boom\": {\"diameter_mm\": 20, \"mounting\": \"glued\"}, \"elements\": []}",
       2, "Die Befestigung \"glued\" gibt es nicht"},
      {"json", FromJson,
       "{\"format_version\": 1, \"frequency_mhz\": 144, \"elements\": [\n"
       "  {\"role\": \"driven\", \"position_mm\": 0, \"length_mm\": 1040, \"diameter_mm\": 6},\n"
       "  {\"role\": \"reflector\", \"position_mm\": 300, \"length_mm\": 990, "
       "\"diameter_mm\": 6}]}",
       2, "Hier steht \"driven\"; von hinten nach vorn folgen aber Reflektor, Strahler"},
      {"csv", FromCsv, "position_mm,length_mm\n0,1040\n", 1,
       "Die Kopfzeile nennt keine Spalte diameter_mm"},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm,length_cm\n", 1,
       "Die Spalte length steht zweimal in der Kopfzeile."},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm\n0,1040,6\n\n300,99O,6\n", 4,
       "In der Spalte length steht keine Zahl: \"99O\"."},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm\n0,1040,6\n", 2,
       "Nur ein Element: eine Yagi braucht wenigstens Reflektor und Strahler."},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm\n0,1040,6\n300,990,0\n", 3,
       "Der Durchmesser muss größer als 0 sein."},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm\n0,1040,6\n300,990,6\n303,940,6\n", 4,
       "Das Element berührt das aus Zeile 3."},
      {"csv", FromCsv, "position_mm,length_mm,diameter_mm,role\n0,1040,6,reflektor\n", 2,
       "Die Rolle \"reflektor\" gibt es nicht"},
      {"nec", FromDeck, "GW 1 11 0 -0.5 0 0 0.5 0 0.002\nEX 0 1 6 0 1\nEN\n", 1, "Nur ein Draht"},
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 0 -0.49 0.3 0 0.49 0.3 0.002\nEN\n", 3,
       "Keine Quelle (EX)"},
      // A boom modelled as a wire crosses every element.
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 0 -0.49 0.3 0 0.49 0.3 0.002\n"
       "GW 3 5 0 0 -0.1 0 0 0.5 0.01\nEX 0 2 6 0 1\nEN\n",
       3, "Der Draht kreuzt oder berührt den aus Zeile 1"},
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 -0.49 0 0.3 0.49 0 0.3 0.002\n"
       "EX 0 2 6 0 1\nEN\n",
       1, "nicht parallel zum gespeisten Draht (Zeile 2)"},
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 0 -0.49 0.3 0 0.49 0.3 0.002\n"
       "GW 3 11 0 -0.47 0.5 0 0.47 0.5 0.002\nEX 0 2 6 0 1\nEX 0 1 6 0 1\nEN\n",
       5, "Eine zweite Quelle"},
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 0 -0.49 0.3 0 0.49 0.3 0.002\n"
       "EX 0 2 2 0 1\nEN\n",
       3, "nicht in der Mitte ihres Drahts (Segment 2 von 11)"},
      {"nec", FromDeck,
       "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGW 2 11 0 -0.49 0.3 0 0.49 0.3 0.002\n"
       "GW 3 11 0.2 -0.47 0.5 0.2 0.47 0.5 0.002\nEX 0 2 6 0 1\nEN\n",
       3, "nicht auf der Linie der anderen"},
      {"nec", FromDeck, "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nGM 0 1 0 0 0 0 0 0.3 1\nEN\n", 2,
       "verschobene oder vervielfältigte Drähte (GM) liest das Programm nicht"},
      {"nec", FromDeck, "GW 1 11 0 -0.52 0 0 0.52 0 0.002\nXY 1 2\n", 2, "\"XY\" ist keine Karte"},
  };
  for (const auto& c : cases) {
    const auto read = c.Reader(c.Text.c_str());
    ASSERT_TRUE(std::holds_alternative<FileRefusal>(read)) << c.Format << ": " << c.Text;
    const FileRefusal& refusal = std::get<FileRefusal>(read);
    EXPECT_EQ(refusal.Line, c.Line) << c.Reason;
    EXPECT_THAT(refusal.Reason, HasSubstr(c.Reason)) << c.Text;
  }
}

}  // namespace
}  // namespace parayagi
