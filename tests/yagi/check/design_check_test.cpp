#include "yagi/check/design_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../yagi_nec_support.h"

namespace parayagi {
namespace {

using testing::CutModel;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::SystemPath;

TEST(DesignCheck, TheBandIsTheAmateurBandOrOnePercentEitherSide) {
  // Of 23 cm and 13 cm the 10 and 20 MHz round the frequency, inside the band.
  const struct {
    double Frequency;
    double Low;
    double High;
  } cases[] = {{50.2, 50, 52},           {144.3, 144, 146},    {432.2, 430, 440},
               {1296.2, 1290, 1300},     {1270, 1265, 1275},   {1241, 1240, 1250},
               {2320.2, 2310.2, 2330.2}, {2400, 2390, 2410},   {146, 144, 146},
               {100, 99, 101},           {147, 145.53, 148.47}};
  for (const auto& c : cases) {
    const BandEdges band = DefaultBand(c.Frequency);
    EXPECT_NEAR(band.LowMhz, c.Low, 1e-9) << c.Frequency;
    EXPECT_NEAR(band.HighMhz, c.High, 1e-9) << c.Frequency;
  }
}

TEST(DesignCheck, ASoundDesignPassesWithItsFiguresFromOneSweep) {
  const DesignCheck check = CheckDesign(CutModel(144.3, 6, 4), DefaultBand(144.3), SystemPath());
  ASSERT_EQ(check.Result, NecRun::Outcome::kAnalysed) << check.Problem;
  ASSERT_TRUE(check.Figures);
  const CheckFigures& figures = *check.Figures;
  EXPECT_DOUBLE_EQ(figures.AtDesign.FrequencyMhz, 144.3);
  ASSERT_EQ(figures.Sweep.size(), static_cast<std::size_t>(kCheckSteps));
  EXPECT_DOUBLE_EQ(figures.Sweep.front().FrequencyMhz, 144);
  EXPECT_NEAR(figures.Sweep.back().FrequencyMhz, 146, 1e-5);
  EXPECT_TRUE(check.Findings.Passed());
  EXPECT_THAT(check.Findings.Warnings, IsEmpty());
  // A 6-element Yagi: about 11.9 dBi, E-plane narrower than H-plane, both tens of degrees.
  EXPECT_GT(figures.AtDesign.GainDbi, 11);
  ASSERT_TRUE(figures.EPlaneBeamwidthDeg && figures.HPlaneBeamwidthDeg);
  EXPECT_GT(*figures.EPlaneBeamwidthDeg, 35);
  EXPECT_LT(*figures.EPlaneBeamwidthDeg, *figures.HPlaneBeamwidthDeg);
  EXPECT_LT(*figures.HPlaneBeamwidthDeg, 70);
  EXPECT_LE(figures.FrontToRearDb, figures.AtDesign.FrontToBackDb);
  ASSERT_TRUE(figures.Swr2To1);
  EXPECT_LT(figures.Swr2To1->LowMhz, 144.3);
  EXPECT_GT(figures.Swr2To1->HighMhz, 144.3);
}

TEST(DesignCheck, TheRulesUncorrectedOn23cmFireBackwards) {
  const DesignCheck check =
      CheckDesign(CutModel(1296, 15, 4, true), DefaultBand(1296), SystemPath());
  ASSERT_TRUE(check.Figures) << check.Problem;
  EXPECT_FALSE(check.Findings.Passed());
  EXPECT_THAT(check.Findings.Problems,
              ::testing::ElementsAre(HasSubstr("strahlt nach hinten"), HasSubstr("Dipols")));
}

TEST(DesignCheck, TooThickElementsAreOutsideTheThinWireModel) {
  // Uncorrected: the cut list refuses the diameter for its correction.
  const DesignCheck check =
      CheckDesign(CutModel(1296, 6, 12, true), DefaultBand(1296), SystemPath());
  EXPECT_FALSE(check.Findings.Passed());
  EXPECT_THAT(check.Findings.Problems, ::testing::Contains(HasSubstr("zu dick")));
}

TEST(DesignCheck, WarnsOfAPoorFrontToBackAndAHighSwrButPasses) {
  CheckFigures figures{};
  figures.AtDesign = {432, 12, 9.5, {20, 40}, 4.2};
  const Verdict verdict = VerdictOf(figures, ModelValidity{});
  EXPECT_TRUE(verdict.Passed());
  EXPECT_THAT(verdict.Warnings, ::testing::ElementsAre(HasSubstr("9,5 dB kleiner als 15 dB"),
                                                       HasSubstr("Anpassnetzwerk")));
}

}  // namespace
}  // namespace parayagi
