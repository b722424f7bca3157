/*
 * Runs antenna models through CheckDesign, and so through nec2c, and tests the figures, findings
 * and finer model it hands back. A model comes from CutModel or is spelled out element by element,
 * DefaultBand gives the frequency range, and an optional feed match changes how the SWR is worked
 * out. Figures and Finer may be empty, so they are asserted before anything is read through them,
 * with the problem text as the failure message.
 */
#include "yagi/check/design_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../yagi_nec_support.h"
#include "nec/nec_run.h"

namespace parayagi {
namespace {

using testing::CutModel;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::SystemPath;

// A frequency on the edge still belongs to its band: 146 gives 144 to 146. Outside the amateur
// bands the range is worked out, so 147 gives 147 x 0.99 = 145.53 to 147 x 1.01 = 148.47.
TEST(DesignCheck, TheBandIsTheAmateurBandOrOnePercentEitherSide) {
  const struct {
    double Frequency;
    double Low;
    double High;
  } cases[] = {{50.2, 50, 52},       {144.3, 144, 146}, {432.2, 430, 440}, {1296.2, 1240, 1300},
               {2320.2, 2300, 2450}, {146, 144, 146},   {100, 99, 101},    {147, 145.53, 148.47}};
  for (const auto& c : cases) {
    const BandEdges band = DefaultBand(c.Frequency);
    EXPECT_NEAR(band.LowMhz, c.Low, 1e-9) << c.Frequency;
    EXPECT_NEAR(band.HighMhz, c.High, 1e-9) << c.Frequency;
  }
}

TEST(DesignCheck, ASoundDesignPassesWithItsFiguresFromOneSweep) {
  const DesignCheck check =
      CheckDesign(CutModel(144.3, 6, 4), DefaultBand(144.3), std::nullopt, SystemPath());
  ASSERT_EQ(check.Result, NecRun::Outcome::kAnalysed) << check.Problem;
  ASSERT_TRUE(check.Figures);
  const CheckFigures& figures = *check.Figures;
  EXPECT_DOUBLE_EQ(figures.AtDesign.FrequencyMhz, 144.3);
  ASSERT_EQ(figures.Sweep.size(), static_cast<std::size_t>(kCheckSteps));
  EXPECT_DOUBLE_EQ(figures.Sweep.front().FrequencyMhz, 144);
  EXPECT_NEAR(figures.Sweep.back().FrequencyMhz, 146, 1e-5);
  EXPECT_TRUE(check.Findings.Passed());
  // A 6-element Yagi: about 11.9 dBi, E-plane narrower than H-plane, both tens of degrees,
  // its strongest direction along the boom at every step.
  EXPECT_GT(figures.AtDesign.GainDbi, 11);
  ASSERT_TRUE(figures.EPlaneBeamwidthDeg && figures.HPlaneBeamwidthDeg);
  EXPECT_GT(*figures.EPlaneBeamwidthDeg, 35);
  EXPECT_LT(*figures.EPlaneBeamwidthDeg, *figures.HPlaneBeamwidthDeg);
  EXPECT_LT(*figures.HPlaneBeamwidthDeg, 70);
  // Measured at the precision the 1 degree samples hold.
  EXPECT_DOUBLE_EQ(*figures.EPlaneBeamwidthDeg * 10, std::round(*figures.EPlaneBeamwidthDeg * 10));
  // A lobe beside the straight back direction can lower the front-to-rear figure, but nothing may
  // lift it above front-to-back.
  EXPECT_LE(figures.FrontToRearDb, figures.AtDesign.FrontToBackDb);
  for (const StepFigures& step : AllSteps(figures)) {
    EXPECT_EQ(step.Strongest.OffAxisDeg, 0) << step.FrequencyMhz;
  }
  ASSERT_TRUE(figures.Swr2To1);
  EXPECT_LT(figures.Swr2To1->LowMhz, 144.3);
  EXPECT_GT(figures.Swr2To1->HighMhz, 144.3);
  // The finer model: every step again, the same antenna within a fraction of a dB.
  ASSERT_TRUE(figures.Finer) << check.FinerProblem;
  // Equal counts let each finer step be paired by index with the check's own step, which the tests
  // below rely on.
  EXPECT_EQ(figures.Finer->Steps.size(), AllSteps(figures).size());
  EXPECT_LT(std::fabs(figures.Finer->GainChangeDb), 0.1);
}

TEST(DesignCheck, TheFinerModelIsTheAntennaWithTwiceTheSegmentsAsADeckByHandGivesIt) {
  // 103, 98 and 93 cm at 144.3 MHz: 15, 15 and 13 segments of about lambda / 30; 29, 29 and
  // 27 of about lambda / 60.
  const YagiModel model{144.3,
                        {{ElementRole::kReflector, 0, 0, 103, 4},
                         {ElementRole::kDriven, 0, 52, 98, 4},
                         {ElementRole::kDirector, 1, 93.75, 93, 4}}};
  const DesignCheck check = CheckDesign(model, DefaultBand(144.3), std::nullopt, SystemPath());
  ASSERT_TRUE(check.Figures && check.Figures->Finer) << check.Problem << check.FinerProblem;
  const Convergence& finer = *check.Figures->Finer;
  // Twice the segments is approximate, because the counts stay odd to leave a middle segment for
  // the feed: 93 cm is 26.9 sixtieths of the wavelength and gets 27, not 2 x 13 = 26.
  EXPECT_EQ(finer.SegmentsMin, 27);
  EXPECT_EQ(finer.SegmentsMax, 29);
  // The same three elements in metres, each centred on the boom, which runs along z: 103 cm
  // becomes -0.515 to 0.515 and 4 mm thickness a radius of 0.002. The source sits on segment 15 of
  // the driven wire's 29, its middle. Eleven frequencies from 144 in steps of 0.2 reach 146, and
  // the pattern is asked for only at theta 0 and 180, forward and back.
  const std::string deck =
      "CE\n"
      "GW 1 29 -0.515 0 0 0.515 0 0 0.002\n"
      "GW 2 29 -0.49 0 0.52 0.49 0 0.52 0.002\n"
      "GW 3 27 -0.465 0 0.9375 0.465 0 0.9375 0.002\n"
      "GE 0\n"
      "EX 0 2 15 0 1 0\n"
      "FR 0 11 0 0 144 0.2\n"
      "RP 0 2 2 1000 0 0 180 90\n"
      "EN\n";
  const NecOutput output = RunNec2cOutput(deck, SystemPath());
  ASSERT_EQ(output.Result, NecRun::Outcome::kAnalysed) << output.Problem;
  // The parser is given one set of cuts for each of the deck's 11 frequencies.
  const auto steps =
      ParseNecSweep(output.Text, 2, std::vector<PatternCuts>(11, kYagiForwardBackCuts));
  ASSERT_TRUE(steps);
  std::size_t compared = 0;
  for (const StepFigures& step : finer.Steps) {
    for (const SweepStep& by_hand : *steps) {
      // Steps are matched by frequency, not index, because the check also holds the design
      // frequency: 144.3 lies between the deck's 144.2 and 144.4 and finds no partner.
      if (std::fabs(by_hand.FrequencyMhz - step.FrequencyMhz) > 1e-6) continue;
      EXPECT_NEAR(step.GainDbi, by_hand.ForwardGainDbi(), 1e-9);
      EXPECT_NEAR(step.FrontToBackDb, by_hand.ForwardGainDbi() - by_hand.BackGainDbi(), 1e-9);
      EXPECT_NEAR(std::abs(step.ImpedanceOhm - by_hand.ImpedanceOhm), 0, 1e-9);
      ++compared;
    }
  }
  // Without this count the loop would pass even if no frequency matched and nothing had been
  // compared.
  EXPECT_EQ(compared, 11u);
  // The changes are the finer model's figures less the check's.
  const std::vector<StepFigures> coarse = AllSteps(*check.Figures);
  // Keeps the sign of the change with the greatest magnitude: 0.02 followed by -0.05 leaves -0.05.
  double largest = 0;
  for (std::size_t i = 0; i < coarse.size(); ++i) {
    const double change = finer.Steps[i].GainDbi - coarse[i].GainDbi;
    if (std::fabs(change) > std::fabs(largest)) largest = change;
  }
  EXPECT_DOUBLE_EQ(finer.GainChangeDb, largest);
}

TEST(DesignCheck, TheRulesUncorrectedOn23cmFireBackwards) {
  const DesignCheck check =
      CheckDesign(CutModel(1296, 15, 4, true), DefaultBand(1296), std::nullopt, SystemPath());
  // A design that fails its findings still has figures, since the simulation itself went through.
  ASSERT_TRUE(check.Figures) << check.Problem;
  EXPECT_FALSE(check.Findings.Passed());
  // The findings are German text, so the tests look for a telling fragment, here "backwards".
  EXPECT_THAT(check.Findings.Problems, ::testing::Contains(HasSubstr("nach hinten")));
  EXPECT_THAT(check.Findings.Problems, ::testing::Contains(HasSubstr("Dipols")));
  // With the main lobe pointing backwards there is no forward beamwidth to report, and the field
  // stays empty.
  EXPECT_FALSE(check.Figures->EPlaneBeamwidthDeg);
}

// 12 mm at 1296 MHz, where the wavelength is 231 mm, is about 0.052 wavelength.
TEST(DesignCheck, TooThickElementsAreOutsideTheThinWireModel) {
  const DesignCheck check =
      CheckDesign(CutModel(1296, 6, 12), DefaultBand(1296), std::nullopt, SystemPath());
  EXPECT_FALSE(check.Findings.Passed());
  EXPECT_THAT(check.Findings.Problems, ::testing::Contains(HasSubstr("zu dick")));
}

TEST(DesignCheck, WithAMatchTheSwrIsTheOneThroughIt) {
  const YagiModel model = CutModel(144.3, 6, 6);
  const DesignCheck plain = CheckDesign(model, DefaultBand(144.3), std::nullopt, SystemPath());
  ASSERT_TRUE(plain.Figures) << plain.Problem;
  // The line is designed for the impedance the unmatched check found at the design frequency, so
  // that check has to run first.
  const std::optional<FeedMatch> line =
      MatchFor(model, plain.Figures->AtDesign.ImpedanceOhm, {MatchKind::kQuarterWave});
  ASSERT_TRUE(line);
  const DesignCheck matched = CheckDesign(model, DefaultBand(144.3), line, SystemPath());
  ASSERT_TRUE(matched.Figures && matched.Figures->Finer) << matched.Problem;
  EXPECT_TRUE(matched.Figures->Matched);
  const std::vector<StepFigures> steps = AllSteps(*matched.Figures);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The match must leave the antenna's own impedance alone, to the last bit; only the SWR
    // derived from it may differ.
    EXPECT_EQ(steps[i].ImpedanceOhm, AllSteps(*plain.Figures)[i].ImpedanceOhm);
    EXPECT_DOUBLE_EQ(steps[i].Swr50,
                     SwrThroughMatch(*line, steps[i].ImpedanceOhm, steps[i].FrequencyMhz));
    // The finer model's SWR goes through the same line but starts from its own impedance, not the
    // coarse one.
    EXPECT_DOUBLE_EQ(matched.Figures->Finer->Steps[i].Swr50,
                     SwrThroughMatch(*line, matched.Figures->Finer->Steps[i].ImpedanceOhm,
                                     steps[i].FrequencyMhz));
  }
  EXPECT_LT(matched.Figures->AtDesign.Swr50, plain.Figures->AtDesign.Swr50);
}

}  // namespace
}  // namespace parayagi
