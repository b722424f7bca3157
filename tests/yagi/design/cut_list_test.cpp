#include "yagi/design/cut_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../yagi_nec_support.h"

namespace parayagi {
namespace {

using testing::AtDesign;
using testing::CutModel;
using testing::RulesElements;

TEST(CutList, AddsBothCorrectionsAndTheDrivenElementPassesTheBoomInsulated) {
  const double wavelength = 29979.2458 / 432.2;
  const auto cut =
      CutList(RulesElements(432.2, 5), 432.2, {8, Boom{15, BoomMounting::kThrough}, false});
  ASSERT_TRUE(cut);
  const double bonded = *BoomCorrectionCm(BoomMounting::kThrough, 15, wavelength);
  const double insulated = *BoomCorrectionCm(BoomMounting::kInsulated, 15, wavelength);
  for (const CutElement& element : *cut) {
    EXPECT_DOUBLE_EQ(element.BoomCorrectionCm,
                     element.Role == ElementRole::kDriven ? insulated : bonded);
    // 8 mm is thicker than the reference: every element comes out shorter.
    EXPECT_LT(element.DiameterCorrectionCm, 0);
    EXPECT_DOUBLE_EQ(element.CutLengthCm,
                     element.LengthCm + element.DiameterCorrectionCm + element.BoomCorrectionCm);
  }
  // nec2c sees no boom: each element as long as it acts on it.
  const YagiModel model = ModelOfCutList(*cut, 432.2);
  EXPECT_DOUBLE_EQ(model.Elements[2].LengthCm, (*cut)[2].LengthCm + (*cut)[2].DiameterCorrectionCm);
  EXPECT_DOUBLE_EQ(model.Elements[2].DiameterMm, 8);
}

TEST(CutList, NominalKeepsTheRulesLengthsAndATooThickBoomIsRefused) {
  const auto nominal = CutList(RulesElements(1296, 6), 1296, {4, std::nullopt, true});
  ASSERT_TRUE(nominal);
  for (const CutElement& element : *nominal) {
    EXPECT_EQ(element.DiameterCorrectionCm, 0);
    EXPECT_EQ(element.CutLengthCm, element.LengthCm);
  }
  EXPECT_FALSE(CutList(RulesElements(1296, 6), 1296, {4, Boom{15, BoomMounting::kInsulated}}));
  EXPECT_TRUE(CutList(RulesElements(1296, 6), 1296, {4, Boom{15, BoomMounting::kAbove}}));
}

struct BandRow {
  double Frequency;
  double DiameterMm;
  int Elements;
};

// Through nec2c: the rules cut for a thick element on a high band behave as on 2 m with 4 mm.
TEST(CutList, DesignsOnOtherBandsBehaveAsOn2m) {
  // 1296.2 MHz with 10 elements is the closest of the bands (0.4 dB down).
  const BandRow rows[] = {{1296.2, 4, 6}, {1296.2, 4, 10}, {432.2, 8, 10}, {2320.2, 2, 15}};
  for (const BandRow& row : rows) {
    const StepFigures two_metre = AtDesign(CutModel(144.3, row.Elements, 4));
    const StepFigures band = AtDesign(CutModel(row.Frequency, row.Elements, row.DiameterMm));
    EXPECT_NEAR(band.GainDbi, two_metre.GainDbi, 0.8) << row.Frequency << " MHz";
    EXPECT_GE(band.FrontToBackDb, std::min(15.0, two_metre.FrontToBackDb - 6))
        << row.Frequency << " MHz";
    EXPECT_LE(band.Swr50, 2) << row.Frequency << " MHz";
  }
}

TEST(CutList, WithoutItThe23cmDesignFiresBackwards) {
  const StepFigures nominal = AtDesign(CutModel(1296, 15, 4, true));
  EXPECT_LT(nominal.FrontToBackDb, 0);
  EXPECT_LT(nominal.GainDbi, 2.15);
}

}  // namespace
}  // namespace parayagi
