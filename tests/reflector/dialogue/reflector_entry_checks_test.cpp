#include "reflector/dialogue/reflector_entry_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reflector/dialogue/reflector_design.h"
#include "reflector/dish/dish_geometry.h"
#include "support/both_languages.h"

namespace parayagi {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The dialogue asks the focal length after the diameter and now refuses, as the command line
// does, one so short that the listed depths leave the range of a real.
TEST(ReflectorEntryChecks, AFocalLengthTooShortForTheDiameterIsRefused) {
  EXPECT_EQ(CheckReflectorFocalLengthFor(0, 1.2), "Die Brennweite darf nicht 0 sein.");
  EXPECT_EQ(CheckReflectorFocalLengthFor(1e-38, 1.2),
            "Die Brennweite ist für diesen Durchmesser zu klein.");
  EXPECT_EQ(CheckReflectorFocalLengthFor(-1e-38, 1.2),
            "Die Brennweite ist für diesen Durchmesser zu klein.");
  EXPECT_EQ(CheckReflectorFocalLengthFor(0.5, 1.2), "");
  EXPECT_EQ(CheckReflectorFocalLengthFor(-0.5, 1.2), "");
  // A 4 cm dish lists row 0 alone, whose depth is 0 at any focus.
  EXPECT_EQ(CheckReflectorFocalLengthFor(1e-37, 0.04), "");
  // Where the check passes, every listed depth is a real of the program.
  for (const double focal : {3e-35, 1e-30, 1e-3}) {
    ReflectorDesign design{};
    design.Diameter = 1.2;
    design.FocalLength = focal;
    design.Frequency = 1296;
    ASSERT_EQ(CheckReflectorFocalLengthFor(focal, 1.2), "") << focal;
    ComputeReflector(design);
    for (int row = 0; row <= LastProfileRow(design); ++row) {
      EXPECT_LE(design.Profile[static_cast<std::size_t>(row)].Depth, 1.7e38) << focal;
    }
  }
}

class ReflectorWarningsTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, ReflectorWarningsTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(ReflectorWarningsTest, WhereTheFormulasLoseTheirMeaning) {
  const std::string wavelengths =
      In(testing::Bilingual<std::string>{"Wellenlängen", "wavelengths"});
  EXPECT_THAT(ReflectorWarnings(1.2, 0.5, 1296), IsEmpty());  // 5.2 wavelengths
  EXPECT_THAT(ReflectorWarnings(0.6, 0.25, 1296), ElementsAre(HasSubstr("2.59 " + wavelengths)));
  EXPECT_THAT(
      ReflectorWarnings(0.04, 0.02, 1296),
      ElementsAre(HasSubstr(wavelengths),
                  HasSubstr(In(testing::Bilingual<std::string>{"über 180°", "exceed 180°"}))));
  EXPECT_THAT(ReflectorWarnings(1.2, -0.5, 1296),
              ElementsAre(HasSubstr(In(testing::Bilingual<std::string>{"negative Brennweite",
                                                                       "negative focal length"}))));
}

}  // namespace
}  // namespace parayagi
