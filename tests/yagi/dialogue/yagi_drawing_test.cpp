/*
 * Runs DrawYagi on a simulated graphics adapter and inspects the frame it leaves: single pixels
 * for the sketch, the recorded texts for labels and table. The texts are found by index, so these
 * tests also fix the order in which they are drawn: title, "R    S" label, one label per director,
 * two headings, then the table. Plain supplies values that are easy to tell apart, Dimensioned
 * realistic ones for the golden pictures and the comparison of two frequencies.
 */
#include "yagi/dialogue/yagi_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/cp437.h"
#include "support/both_languages.h"
#include "support/golden_picture.h"
#include "support/test_rig.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::TestRig;

// The drawing's texts in each language.
class YagiDrawingLanguageTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, YagiDrawingLanguageTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// The dimensions of the Yagi rules, worked out here so the drawing is tested on its own.
YagiDesign Dimensioned(double frequency, int elements) {
  YagiDesign design{};
  design.Frequency = frequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  // The speed of light rounded to 300000 km/s, so that MHz give centimetres: 30000 / 144 = 208.33.
  design.Wavelength = 30000 / frequency;
  design.DrivenLength = 14225 / frequency;
  design.ReflectorLength = design.DrivenLength * 1.05;
  design.DirectorLength[1] = design.DrivenLength * 0.95;
  design.ReflectorSpacing = design.Wavelength * 0.25;
  design.DirectorSpacing[1] = design.Wavelength * 0.2;
  // Director 2 is 94 % of the driven element and each further one 1 % less. The loop sums only
  // directors 2 and up into the boom, which started at 0; the reflector's spacing and director 1's
  // are added after it.
  for (int i = 2; i <= elements - 2; ++i) {
    design.DirectorLength[i] = (96 - i) * design.DrivenLength * 0.01;
    design.DirectorSpacing[i] = design.DirectorSpacing[i - 1] * 1.1;
    design.BoomLength += design.DirectorSpacing[i];
  }
  design.BoomLength = design.ReflectorSpacing + design.BoomLength + design.DirectorSpacing[1];
  return design;
}

// Easily told apart: director j is 90 - j long and stands 40 + j from its predecessor.
YagiDesign Plain(int elements) {
  // Frequency and wavelength stay 0, so no expected text can depend on them. The boom is a fixed
  // 190 cm, whatever the spacings add up to.
  YagiDesign design{};
  design.ElementCount = static_cast<std::int16_t>(elements);
  design.ReflectorLength = 103.724;
  design.DrivenLength = 98.785;
  design.ReflectorSpacing = 52.083;
  for (int j = 1; j <= elements - 2; ++j) {
    design.DirectorLength[j] = 90 - j;
    design.DirectorSpacing[j] = 40 + j;
  }
  design.BoomLength = 190.0;
  return design;
}

// DrawYagi waits for a key at the end, so one is queued first; without it the run would not end in
// kReturned. The frame returned belongs to the rig, which must outlive every use of it.
const Framebuffer& Draw(TestRig& rig, const YagiDesign& design) {
  rig.keys.Key(' ');
  EXPECT_EQ(rig.Run([&](Session& session) { DrawYagi(session, design); }), TestRig::kReturned);
  return rig.graphics.Frame();
}

// Joined part by part: GCC 12 warns falsely on a literal + std::string at -O3.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}

bool Set(const Framebuffer& frame, int x, int y) { return frame.At(x, y) != 0; }

struct Text {
  int x, y;  // device
  std::string utf8;
  bool operator==(const Text&) const = default;
};

// Keeps the drawing order, on which the index arithmetic of the tests rests. Converting to UTF-8
// lets the expected texts be written with plain umlauts.
std::vector<Text> TextsOf(const Framebuffer& frame) {
  std::vector<Text> texts;
  for (const auto& text : frame.texts) texts.push_back({text.x, text.y, Cp437ToUtf8(text.cp437)});
  return texts;
}

// GoogleTest prints a Text through this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Text& text) {
  return out << "(" << text.x << ", " << text.y << ") \"" << text.utf8 << "\"";
}

TEST(YagiDrawing, DrawsOneShorterLinePerElementOnTheBoom) {
  // 3 and 15 are the smallest and largest counts; between 8 and 9 the table gains its second
  // columns.
  for (const int n : {3, 8, 9, 15}) {
    SCOPED_TRACE(n);
    TestRig rig(3, Adapter::kVga);
    const Framebuffer& frame = Draw(rig, Plain(n));
    // Rows Round(15 x 1.75) + k = 26 + k down to Round(74 x 1.75) - k = 130 - k.
    for (int k = 1; k <= n; ++k) {
      if (k == 2) continue;  // under the thick driven element
      SCOPED_TRACE(k);
      // The pixels just outside both ends must be clear, which fixes each line's exact length:
      // element 1 covers rows 27 to 129, element 15 rows 41 to 115.
      EXPECT_FALSE(Set(frame, 40 * k, 25 + k));
      EXPECT_TRUE(Set(frame, 40 * k, 26 + k));
      EXPECT_TRUE(Set(frame, 40 * k, 130 - k));
      EXPECT_FALSE(Set(frame, 40 * k, 131 - k));
      EXPECT_FALSE(Set(frame, 40 * k + 1, 50));  // thin
    }
    // With 15 elements the next column would be x = 640, already outside the 640-pixel frame.
    if (n < 15) {
      EXPECT_FALSE(Set(frame, 40 * (n + 1), 60));
    }
    // The thick boom on rows 76 to 78, from the reflector to the last director.
    for (const int y : {76, 77, 78}) {
      EXPECT_TRUE(Set(frame, 40, y));
      EXPECT_TRUE(Set(frame, 40 * n, y));
      EXPECT_FALSE(Set(frame, 40 * n + 1, y));
    }
    // The driven element, thick, from row 28 to 128 (127.75).
    for (const int x : {79, 80, 81}) {
      EXPECT_TRUE(Set(frame, x, 28));
      EXPECT_TRUE(Set(frame, x, 128));
    }
    EXPECT_FALSE(Set(frame, 80, 27));
    EXPECT_FALSE(Set(frame, 80, 129));
  }
}

TEST(YagiDrawing, OnHerculesElementsStandAtWholeMultiplesOfTheScaledStep) {
  TestRig rig(7, Adapter::kHercules);
  // Hercules has 720 x 348 pixels, so the scale is 1.125 across and 1.74 down: the step of 40
  // becomes 45, and rows 15 and 74 become 26.1 and 128.76.
  const Framebuffer& frame = Draw(rig, Plain(15));
  for (const int k : {1, 3, 14, 15}) {
    EXPECT_TRUE(Set(frame, 45 * k, 26 + k)) << k;   // 26.1
    EXPECT_TRUE(Set(frame, 45 * k, 129 - k)) << k;  // 128.76
    EXPECT_FALSE(Set(frame, 45 * k, 130 - k)) << k;
  }
  EXPECT_TRUE(Set(frame, 675, 77));  // the boom's far end, 15 x 45
  EXPECT_FALSE(Set(frame, 676, 77));
  const std::vector<Text> texts = TextsOf(frame);
  // "R    S" keeps its 8-pixel cells; D13 at Round(520 x 1.125) + Round(70 x 1.125).
  EXPECT_EQ(texts[1], (Text{41, 134, "R    S"}));
  EXPECT_EQ(texts[14], (Text{664, 134, "D13"}));
}

// The driven element is "S" (Strahler) in German, "DE" in English.
TEST_P(YagiDrawingLanguageTest, NamesTheElementsUnderTheirLines) {
  for (const int n : {3, 15}) {
    TestRig rig(3, Adapter::kVga);
    const std::vector<Text> texts = TextsOf(Draw(rig, Plain(n)));
    EXPECT_EQ(texts[0],
              (Text{248, 14, In(Bilingual<std::string>{"U K W - Y A G I", "V H F - Y A G I"})}));
    EXPECT_EQ(texts[1], (Text{36, 135, In(Bilingual<std::string>{"R    S", "R    DE"})}));
    for (int j = 1; j <= n - 2; ++j) {
      // The label starts 10 pixels left of its line, which stands at 40 (j + 2): D1 at 110 under
      // the line at 120.
      EXPECT_EQ(texts[1 + j], (Text{40 * j + 70, 135, Joined({"D", std::to_string(j)})}));
    }
    // Title, "R    S" label and n - 2 director labels take indices 0 to n - 1, so the headings are
    // at n and n + 1.
    EXPECT_EQ(texts[n], (Text{40, 154, In(Bilingual<std::string>{"Längen (cm)", "Lengths (cm)"})}));
    EXPECT_EQ(texts[n + 1],
              (Text{320, 154, In(Bilingual<std::string>{"Abstände (cm)", "Spacings (cm)"})}));
  }
}

// The table below the sketch, in virtual coordinates.
std::vector<Text> TableRows(const Framebuffer& frame, int n) {
  std::vector<Text> rows;
  const std::vector<Text> texts = TextsOf(frame);
  // Skips the n + 2 texts above the table.
  for (std::size_t i = static_cast<std::size_t>(n) + 2; i < texts.size(); ++i) {
    // Undoes the VGA scale of 1.75 rows per virtual row, rounding to the nearest: device row 182
    // gives 104 again. Columns need no change, as the virtual width is 640 too.
    rows.push_back({texts[i].x, static_cast<int>(texts[i].y / 1.75 + 0.5), texts[i].utf8});
  }
  return rows;
}

TEST_P(YagiDrawingLanguageTest, TableOfThreeElementsHasOnlyTheFixedRowsAndDirector1) {
  TestRig rig(3, Adapter::kVga);
  // Listed in drawing order, not from top to bottom: the spacing from the driven element to
  // director 1 belongs to the fixed rows and comes before the director's length.
  const Bilingual<std::vector<Text>> expected = {
      {
          {40, 104, "R   = 103.7"},
          {40, 112, "S   =  98.8"},
          {320, 104, "R   - S   =  52.1"},
          {320, 112, "  * * * * * * *"},
          {320, 120, "S   - D 1 =  41.0"},
          {40, 120, "D 1 =  89.0"},
          {200, 182, "Boomlänge = 1.90 m"},
          {80, 190, "Beliebige Taste"},
      },
      {
          {40, 104, "R   = 103.7"},
          {40, 112, "DE  =  98.8"},
          {320, 104, "R   - DE  =  52.1"},
          {320, 112, "  * * * * * * *"},
          {320, 120, "DE  - D 1 =  41.0"},
          {40, 120, "D 1 =  89.0"},
          {200, 182, "Boom length = 1.90 m"},
          {80, 190, "Press any key"},
      },
  };
  EXPECT_EQ(TableRows(Draw(rig, Plain(3)), 3), In(expected));
}

TEST(YagiDrawing, TableOfEightElementsIsOneColumn) {
  TestRig rig(3, Adapter::kVga);
  const std::vector<Text> rows = TableRows(Draw(rig, Plain(8)), 8);
  // Five fixed rows, six director lengths, five spacings between directors, then the boom length
  // and the key prompt.
  ASSERT_EQ(rows.size(), 5u + 6 + 5 + 2);
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(rows[4 + j],
              (Text{40, 8 * (j + 14),
                    Joined({"D ", std::to_string(j), " =  ", std::to_string(90 - j), ".0"})}));
  }
  for (int j = 2; j <= 6; ++j) {
    // Spacing j runs from director j - 1 to j and stands level with the length of director j: both
    // on row 128 for j = 2.
    EXPECT_EQ(rows[9 + j], (Text{320, 8 * (j + 14),
                                 Joined({"D ", std::to_string(j - 1), " - D ", std::to_string(j),
                                         " =  ", std::to_string(40 + j), ".0"})}));
  }
}

TEST(YagiDrawing, TablesOfMoreThanEightElementsFillSecondColumns) {
  TestRig nine(3, Adapter::kVga);
  std::vector<Text> rows = TableRows(Draw(nine, Plain(9)), 9);
  ASSERT_EQ(rows.size(), 5u + 6 + 5 + 2 + 2);
  // From director 7 on, length and spacing are drawn in pairs, at indices 16 + 2 (j - 7) and the
  // one after, and the rows start again at 104. Director 13 is thus at 28 and 29, on row 104 + 6 x
  // 8 = 152.
  EXPECT_EQ(rows[16], (Text{160, 104, "D 7 =  83.0"}));
  EXPECT_EQ(rows[17], (Text{480, 104, "D 6 - D 7 =  47.0"}));

  TestRig fifteen(3, Adapter::kVga);
  rows = TableRows(Draw(fifteen, Plain(15)), 15);
  ASSERT_EQ(rows.size(), 5u + 6 + 5 + 14 + 2);
  EXPECT_EQ(rows[18], (Text{160, 112, "D 8 =  82.0"}));
  EXPECT_EQ(rows[19], (Text{480, 112, "D 7 - D 8 =  48.0"}));
  // A two-digit number takes the place of the space after "D", so the columns stay aligned.
  EXPECT_EQ(rows[28], (Text{160, 152, "D13 =  77.0"}));
  EXPECT_EQ(rows[29], (Text{480, 152, "D12 - D13 =  53.0"}));
}

TEST(YagiDrawing, CutsValueTextsToTheirFields) {
  YagiDesign design = Plain(4);
  // Values are rounded to their decimals first and then cut, not rounded again: 12345.67 becomes
  // "12345.7" and keeps "12345.", while the boom's "1234.56" keeps "1234.5".
  design.ReflectorLength = 12345.67;  // capacity 6
  design.DrivenLength = 1234.56;
  design.DirectorLength[1] = 1234.56;  // capacity 5
  design.DirectorLength[2] = 12345.6;
  design.DirectorSpacing[1] = 99999.9;
  design.BoomLength = 123456;  // 1234.56 m, capacity 6
  TestRig rig(3, Adapter::kVga);
  const std::vector<Text> rows = TableRows(Draw(rig, design), 4);
  EXPECT_EQ(rows[0].utf8, "R   = 12345.");
  EXPECT_EQ(rows[1].utf8, "S   = 1234.6");
  EXPECT_EQ(rows[4].utf8, "S   - D 1 = 99999");
  EXPECT_EQ(rows[5].utf8, "D 1 = 1234.");
  EXPECT_EQ(rows[6].utf8, "D 2 = 12345");
  EXPECT_EQ(rows[8].utf8, "Boomlänge = 1234.5 m");
}

TEST(YagiDrawing, OtherFrequenciesChangeOnlyTheValueTexts) {
  TestRig two_metre(3, Adapter::kVga);
  TestRig seventy_cm(3, Adapter::kVga);
  const YagiDesign design = Dimensioned(144, 7);
  // Copies, since the pixels are blanked below and Draw returns only a const reference.
  Framebuffer first = Draw(two_metre, design);
  Framebuffer second = Draw(seventy_cm, Dimensioned(432, 7));
  // Blank the texts' cells: what remains, the lines, is the same.
  for (Framebuffer* frame : {&first, &second}) {
    for (const auto& text : frame->texts) {
      for (int y = text.y; y < text.y + 8; ++y) {
        // The width comes from the CP437 bytes, one per 8-pixel cell; in UTF-8 an umlaut would
        // count twice.
        for (int x = text.x; x < text.x + 8 * static_cast<int>(text.cp437.size()); ++x) {
          frame->pixels[static_cast<std::size_t>(y) * frame->width + x] = 0;
        }
      }
    }
  }
  EXPECT_EQ(first.pixels, second.pixels);
  EXPECT_EQ(design.ElementCount, 7);  // the record is read only
}

TEST(YagiDrawing, MatchesTheGoldenPictures) {
  TestRig five(3, Adapter::kVga);
  EXPECT_TRUE(testing::MatchesGolden(Draw(five, Dimensioned(144, 5)), "yagi_144mhz_5_vga.png"));
  TestRig fifteen(3, Adapter::kVga);
  EXPECT_TRUE(
      testing::MatchesGolden(Draw(fifteen, Dimensioned(144, 15)), "yagi_144mhz_15_vga.png"));
}

TEST(YagiDrawing, MatchesTheGoldenPictureInEnglish) {
  // A named object, so that it lives until the drawing is done; a temporary would be gone before
  // the next line.
  const testing::SpokenLanguage english(Language::kEnglish);
  TestRig fifteen(3, Adapter::kVga);
  EXPECT_TRUE(
      testing::MatchesGolden(Draw(fifteen, Dimensioned(144, 15)), "yagi_144mhz_15_vga_en.png"));
}

TEST(YagiDrawing, WithoutAnAdapterEndsWithTheErrorLine) {
  TestRig rig(3, Adapter::kNone);
  // Draw cannot be used here, as it expects the run to return normally. The key is queued only to
  // show afterwards that it was not read: the run ends with code 1 before any wait.
  rig.keys.Key(' ');
  EXPECT_EQ(rig.Run([](Session& session) { DrawYagi(session, Plain(5)); }), 1);
  EXPECT_EQ(rig.Lines()[0], "BGI Error: Graphics not initialized (use InitGraph)");
  EXPECT_FALSE(rig.keys.Empty());
}

}  // namespace
}  // namespace parayagi
