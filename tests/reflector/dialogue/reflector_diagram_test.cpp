/*
 * Checks the reflector drawing on the VGA and Hercules adapters, and its texts in both languages.
 * Each test builds a rig for one adapter, and Draw queues the key that ends the picture, runs the
 * drawing and hands back the framebuffer to inspect. The framebuffer keeps the written texts as a
 * list beside the pixels, so wording and position are checked apart from lines and arcs. Golden
 * pictures then cover the whole image, including what the single pixel checks leave out.
 */
#include "reflector/dialogue/reflector_diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/cp437.h"
#include "support/both_languages.h"
#include "support/golden_picture.h"
#include "support/test_rig.h"

namespace parayagi {
namespace {

using testing::Bilingual;
using testing::TestRig;

// The texts in each language, and the pictures.
class ReflectorDiagramLanguageTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, ReflectorDiagramLanguageTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// Draws the diagram on `rig`'s adapter, a key ending it; the framebuffer stays readable.
const Framebuffer& Draw(TestRig& rig) {
  // The key has to be queued before the run, since the drawing waits for one and the script gets
  // no more later.
  rig.keys.Key(' ');
  EXPECT_EQ(rig.Run(DrawReflectorDiagram), TestRig::kReturned);
  return rig.graphics.Frame();
}

bool Set(const Framebuffer& frame, int x, int y) { return frame.At(x, y) != 0; }

TEST(ReflectorDiagram, ShowsThePictureUntilAKeyThenLeavesABlankTextScreen) {
  TestRig rig(3, Adapter::kVga);
  // Text put on the screen first gives the check for a blank line afterwards something to catch.
  rig.console.WriteText("Eingabe");
  Draw(rig);
  EXPECT_TRUE(rig.keys.Empty());
  EXPECT_EQ(rig.display.graphics_frames, 1);
  EXPECT_EQ(rig.display.closed_pictures, 1);
  EXPECT_EQ(rig.Lines()[0], "");
}

// A text with the pixel position it must have after scaling; it is converted to code page 437
// before the comparison, where ß is a single byte.
struct Expected {
  int x, y;
  std::string utf8;
};

// The entries stand in drawing order, since the test compares them by index; the Hercules test
// also counts on 15 texts with "2Y" at index 12.
const Bilingual<std::vector<Expected>> kTexts = {
    {
        {160, 14, "Entwurf eines Parabol-Reflektors"},
        {320, 42, "Definition der verwendeten Terme:"},
        {320, 70, "Y= Reflektor - Radius"},
        {320, 84, "Z= Reflektor -\"Tiefe\" bei Punkt Y"},
        {320, 98, "F= Brennpunkt des Entwurfs"},
        {320, 112, "*******************************"},
        {320, 126, "* ACHTUNG: F,Y sind in Meter  *"},
        {320, 140, "*          Z ist in cm        *"},
        {320, 154, "*******************************"},
        {88, 81, "--Z--"},  // 80.5
        {216, 168, "Brennpunkt"},
        {160, 196, " F "},
        {24, 168, "2Y"},
        {40, 294, "Der Maßstab ist übertrieben"},
        {80, 322, "Beliebige Taste zum Fortfahren ..."},
    },
    {
        {160, 14, "Design of a parabolic reflector"},
        {320, 42, "Definition of the terms used:"},
        {320, 70, "Y= reflector radius"},
        {320, 84, "Z= reflector \"depth\" at point Y"},
        {320, 98, "F= focal point of the design"},
        {320, 112, "*******************************"},
        {320, 126, "* NOTE: F,Y are in metres     *"},
        {320, 140, "*       Z is in cm            *"},
        {320, 154, "*******************************"},
        {88, 81, "--Z--"},
        {216, 168, "Focal point"},
        {160, 196, " F "},
        {24, 168, "2Y"},
        {40, 294, "The scale is exaggerated"},
        {80, 322, "Press any key to continue ..."},
    },
};

TEST_P(ReflectorDiagramLanguageTest, WritesEveryTextAtItsScaledPositionOnVga) {
  TestRig rig(3, Adapter::kVga);
  const Framebuffer& frame = Draw(rig);
  const std::vector<Expected>& texts = In(kTexts);
  ASSERT_EQ(frame.texts.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(frame.texts[i].x, texts[i].x) << i;
    EXPECT_EQ(frame.texts[i].y, texts[i].y) << i;
    EXPECT_EQ(frame.texts[i].cp437, Cp437(texts[i].utf8)) << i;
    EXPECT_EQ(frame.texts[i].colour, 14) << i;
  }
  // The quotation marks around the depth word count as characters: 33 in German, 31 in English.
  EXPECT_EQ(frame.texts[3].cp437.size(), In(Bilingual<std::size_t>{33, 31}));
}

TEST(ReflectorDiagram, PlacesFocalPointDishAndTicksOnVga) {
  TestRig rig(3, Adapter::kVga);
  const Framebuffer& frame = Draw(rig);
  EXPECT_EQ(frame.At(165, 170), 14);                                       // the focal point
  for (int y = 171; y <= 174; ++y) EXPECT_FALSE(Set(frame, 165, y)) << y;  // gap to the arm
  EXPECT_TRUE(Set(frame, 165, 175));
  EXPECT_TRUE(Set(frame, 66, 170));  // the dish's vertex on the vertex line
  // The arc's ends: 170 -+ 91 sin 70 degrees, 189 + 123 cos 110 degrees.
  EXPECT_TRUE(Set(frame, 147, 84));
  EXPECT_TRUE(Set(frame, 147, 256));
  // Each tick reaches five pixels to either side of its centre, 31 and 66; row 255.5 is rounded up
  // to 256, so row 257 stays clear.
  for (int x = 26; x <= 36; ++x) EXPECT_TRUE(Set(frame, x, 256)) << x;  // lower ticks, 255.5
  for (int x = 61; x <= 71; ++x) EXPECT_TRUE(Set(frame, x, 256)) << x;
  EXPECT_FALSE(Set(frame, 31, 257));
  // The dotted axis beyond the vertex mark.
  for (int x = 77; x < 151; ++x) EXPECT_EQ(Set(frame, x, 170), x % 4 == 0) << x;
}

TEST(ReflectorDiagram, StretchesPointsAndRadiiButNotTextsOnHercules) {
  TestRig rig(7, Adapter::kHercules);
  const Framebuffer& frame = Draw(rig);
  // Columns are 1.125 times those on VGA: 165 gives 185.625, rounded to 186.
  EXPECT_TRUE(Set(frame, 186, 169));  // the focal point, 185.625 and 168.78
  EXPECT_FALSE(Set(frame, 186, 170));
  // The dots at 76 (85.5, on the end of the vertex mark), 80 and 84 (94.5).
  EXPECT_TRUE(Set(frame, 86, 169));
  // Dots land on rounded columns, 85.5 on 86 and 94.5 on 95, so their spacing is uneven here: 86,
  // 90, 95.
  EXPECT_FALSE(Set(frame, 87, 169));
  EXPECT_TRUE(Set(frame, 90, 169));
  EXPECT_TRUE(Set(frame, 95, 169));
  EXPECT_FALSE(Set(frame, 94, 169));
  // Radii 138 and 90 about (213, 169): vertex at 75, one column right of the vertex line
  // (74.25), ends on rows 84 and 254.
  EXPECT_TRUE(Set(frame, 75, 169));
  EXPECT_TRUE(Set(frame, 74, 100));
  EXPECT_FALSE(Set(frame, 75, 100));
  int top = frame.height, bottom = 0;
  for (int y = 0; y < frame.height; ++y) {
    // The columns run from just past "--Z--", whose five 8-pixel characters start at 99 and end at
    // 138, to just before " F " at 180, so neither text can pass for an end of the arc.
    for (int x = 140; x < 180; ++x) {
      if (Set(frame, x, y) && y > 60 && y < 280) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_EQ(top, 84);
  EXPECT_EQ(bottom, 254);
  // 8 x 8 characters on every adapter: "2Y" at (27, 167) takes 16 columns.
  ASSERT_EQ(frame.texts.size(), 15u);
  EXPECT_EQ(frame.texts[12].x, 27);
  EXPECT_EQ(frame.texts[12].y, 167);
}

TEST(ReflectorDiagram, IsTheSamePictureEveryTime) {
  TestRig rig(3, Adapter::kVga);
  // One key for each of the two drawings, as each waits for its own.
  rig.keys.Key('x').Key('y');
  rig.Run([](Session& session) {
    DrawReflectorDiagram(session);
    DrawReflectorDiagram(session);
  });
  Framebuffer first = *rig.display.last_picture;
  EXPECT_EQ(rig.display.graphics_frames, 2);
  EXPECT_EQ(first.pixels, rig.graphics.Frame().pixels);
}

TEST(ReflectorDiagram, MatchesTheGoldenPictures) {
  TestRig vga(3, Adapter::kVga);
  EXPECT_TRUE(testing::MatchesGolden(Draw(vga), "reflector_diagram_vga.png"));
  TestRig hercules(7, Adapter::kHercules);
  EXPECT_TRUE(testing::MatchesGolden(Draw(hercules), "reflector_diagram_hercules.png"));
}

TEST(ReflectorDiagram, MatchesTheGoldenPictureInEnglish) {
  // The language must be set before the picture is drawn, as the texts are part of it.
  const testing::SpokenLanguage english(Language::kEnglish);
  TestRig vga(3, Adapter::kVga);
  EXPECT_TRUE(testing::MatchesGolden(Draw(vga), "reflector_diagram_vga_en.png"));
}

}  // namespace
}  // namespace parayagi
