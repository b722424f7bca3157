/*
 * Tests the element positions and lengths that Dl6wuElements gives, then the simulated behaviour
 * of whole designs. For the latter, Resonant cuts the elements for their thickness and tunes the
 * driven one, and AtDesign supplies the figures to hold against a gain curve over boom length.
 */
#include "yagi/design/dl6wu_design.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "yagi/design/driven_resonance.h"
#include "../yagi_nec_support.h"

namespace parayagi {
namespace {

using testing::AtDesign;
using testing::SystemPath;

TEST(Dl6wuDesign, PlacesTheElementsOnHisSpacingSequence) {
  const double wavelength = 29979.2458 / 432;
  const std::vector<YagiElement> elements = Dl6wuElements(432, 20);
  ASSERT_EQ(elements.size(), 20u);
  // Reflector 0, driven 0.2, D1 0.275, D2 0.455, D3 0.67, ... D13 4.015, then 0.4 apart.
  const double expected[] = {0,    0.2,  0.275, 0.455, 0.67,  0.92,  1.2,   1.5,   1.815, 2.145,
                             2.49, 2.85, 3.225, 3.615, 4.015, 4.415, 4.815, 5.215, 5.615, 6.015};
  // Dividing by the wavelength makes the positions comparable with the table, which is in
  // wavelengths.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_NEAR(elements[i].PositionCm / wavelength, expected[i], 1e-9) << i;
  }
  EXPECT_EQ(elements[1].Role, ElementRole::kDriven);
  EXPECT_EQ(elements[19].Director, 18);
  // The taper falls steeply first, then flattens.
  const double first_step = elements[2].LengthCm - elements[3].LengthCm;
  // Index i holds director i - 1, so this is the step from director 16 to 17.
  const double late_step = elements[17].LengthCm - elements[18].LengthCm;
  EXPECT_GT(first_step, 4 * late_step);
  EXPECT_GT(late_step, 0);
}

// Builds a design without a boom and replaces the driven element's length by the resonant one. The
// check inside is an EXPECT because an ASSERT can't be used in a function that returns a value.
YagiModel Resonant(double frequency, int elements, double diameter) {
  const auto cut =
      CutList(Dl6wuElements(frequency, elements), frequency, {diameter, std::nullopt, false});
  YagiModel model = ModelOfCutList(*cut, frequency);
  const Resonance resonance = ResonantDrivenLength(model, SystemPath());
  EXPECT_EQ(resonance.Result, NecRun::Outcome::kAnalysed) << resonance.Problem;
  model.Elements[1].LengthCm = resonance.DrivenLengthCm;
  return model;
}

TEST(Dl6wuDesign, ALongBoomGainsWhatHisCurveSaysAndTheFeedIsResonant) {
  const YagiModel model = Resonant(432.2, 20, 4);
  const StepFigures figures = AtDesign(model);
  const double boom = model.Elements.back().PositionCm / (29979.2458 / 432.2);
  // The boom runs from the reflector at 0 to the last director. For 20 elements that is 6.015
  // wavelengths, where the curve gives 17.49 dBi, so at least 16.49 is wanted.
  EXPECT_GE(figures.GainDbi, 7.773 * std::log10(boom) + 11.43 - 1);
  EXPECT_GE(figures.FrontToBackDb, 15);
  EXPECT_LT(std::fabs(figures.ImpedanceOhm.imag()), 1);
}

// The taper alone left these counts under 15 dB F/B; what they are given for it must not cost
// more than half a decibel against his curve.
TEST(Dl6wuDesign, CountsThatNeedAnAdjustmentKeepTheFrontToBack) {
  for (const auto& [frequency, elements] :
       {std::pair{144.3, 6}, {144.3, 8}, {144.3, 12}, {432.2, 6}}) {
    const YagiModel model = Resonant(frequency, elements, 4);
    const StepFigures figures = AtDesign(model);
    const double boom = model.Elements.back().PositionCm / (29979.2458 / frequency);
    EXPECT_GE(figures.FrontToBackDb, 15) << frequency << " MHz, " << elements << " elements";
    // Six elements span 0.92 wavelength: the curve gives 11.15 dBi and the floor is 10.65.
    EXPECT_GE(figures.GainDbi, 7.773 * std::log10(boom) + 11.43 - 0.5)
        << frequency << " MHz, " << elements << " elements";
  }
}

}  // namespace
}  // namespace parayagi
