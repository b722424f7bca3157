// nec2c on small decks whose figures are known from the textbook, through the engine's
// interface: sources, loads, ground and cuts as a calculator gives them.
#include "nec/model_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "nec/antenna_figures.h"
#include "nec_test_models.h"
#include "support/program_run.h"

namespace parayagi {
namespace {

using testing::SystemPath;

ModelRun Computed(const NecModel& model, const std::vector<Sweep>& sweeps) {
  const ModelRun run = RunNecModel(model, sweeps, SystemPath());
  EXPECT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  return run;
}

TEST(ModelRun, ASeriesResistorOnTheFeedSegmentAddsItsOhmsToTheFeedImpedance) {
  const NecModel plain = testing::Dipole(0.48, 0.001, 15);
  NecModel loaded = plain;
  loaded.Loads.push_back(SeriesRlcLoad{0, 8, 50, 0, 0});
  const ModelRun a = Computed(plain, testing::AtOneFrequency(300));
  const ModelRun b = Computed(loaded, testing::AtOneFrequency(300));
  ASSERT_EQ(a.Steps.size(), 1u);
  ASSERT_EQ(b.Steps.size(), 1u);
  EXPECT_NEAR(std::real(b.Steps[0].ImpedanceOhm - a.Steps[0].ImpedanceOhm), 50, 0.01);
  EXPECT_NEAR(std::imag(b.Steps[0].ImpedanceOhm - a.Steps[0].ImpedanceOhm), 0, 0.01);
  // The resistor takes power the dipole would radiate: 70 of 120 ohms radiate, 2.3 dB less.
  const double radiated = a.Steps[0].ImpedanceOhm.real() / b.Steps[0].ImpedanceOhm.real();
  EXPECT_NEAR(b.Steps[0].ForwardGainDbi() - a.Steps[0].ForwardGainDbi(), 10 * std::log10(radiated),
              0.02);
}

TEST(ModelRun, AQuarterWaveMonopoleOverPerfectGroundIsHalfADipole) {
  // Textbook: 36.5 ohms and 5.16 dBi along the ground, twice the dipole's directivity.
  const double quarter = 299.792458 / 300 / 4 * 0.96;
  const NecModel monopole{
      {}, {{{0, 0, 0}, {0, 0, quarter}, 0.0005, 11}}, {{0, 1}}, {}, Ground::kPerfect};
  // Theta 90 is along the ground.
  const ModelRun run = Computed(monopole, testing::AtOneFrequency(300, {91, 1, 0, 0, 1, 0}));
  ASSERT_EQ(run.Steps.size(), 1u);
  EXPECT_NEAR(run.Steps[0].ImpedanceOhm.real(), 36.5, 4);
  EXPECT_NEAR(GainTowardDbi(run.Steps[0].Cuts[0], 90), 5.16, 0.1);
}

TEST(ModelRun, CrossedDipolesInQuadratureAreCircularWithTheSenseOfTheirPhase) {
  auto crossed = [](std::complex<double> second) {
    NecModel model = testing::Dipole(0.48, 0.001, 15);
    model.Wires.push_back({{0, -0.24, 0.01}, {0, 0.24, 0.01}, 0.001, 15});
    model.Sources.push_back({1, 8, second});
    return model;
  };
  const PatternCuts forward{1, 1, 0, 0, 1, 0};
  const ModelRun one = Computed(crossed({0, 1}), testing::AtOneFrequency(300, forward));
  const ModelRun other = Computed(crossed({0, -1}), testing::AtOneFrequency(300, forward));
  ASSERT_EQ(one.Steps.size(), 1u);
  ASSERT_EQ(other.Steps.size(), 1u);
  EXPECT_GT(one.Steps[0].Cuts[0].AxialRatio[0], 0.9);
  EXPECT_GT(other.Steps[0].Cuts[0].AxialRatio[0], 0.9);
  EXPECT_NE(one.Steps[0].Cuts[0].Sense[0], Polarisation::kLinear);
  EXPECT_NE(one.Steps[0].Cuts[0].Sense[0], other.Steps[0].Cuts[0].Sense[0]);
}

// The phase centre of crossed dipoles in quadrature is where they cross, wherever that is.
TEST(ModelRun, CrossedDipolesSeemToRadiateFromWhereTheyCross) {
  for (const double height : {0.0, 0.3, -0.45}) {
    NecModel model{{}, {}, {}, {}, Ground::kFreeSpace};
    model.Wires.push_back({{-0.24, 0, height}, {0.24, 0, height}, 0.001, 15});
    model.Wires.push_back({{0, -0.24, height + 0.01}, {0, 0.24, height + 0.01}, 0.001, 15});
    model.Sources = {{0, 8}, {1, 8, {0, -1}}};
    const ModelRun run = Computed(model, testing::AtOneFrequency(300));
    ASSERT_EQ(run.Steps.size(), 1u);
    const PatternCut& cut = run.Steps[0].Cuts[0];
    ASSERT_EQ(cut.Sense[0], Polarisation::kRight);
    const std::optional<double> centre = PhaseCentreM(cut, 60, 299.792458 / 300, cut.Sense[0]);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(*centre, height + 0.005, 0.01) << height;
  }
}

// The widths of a beam's lobe at any level widen with the level, -3 dB among them.
TEST(ModelRun, WidthsOfTheLobeAtEveryLevel) {
  const ModelRun run = Computed(testing::ThreeWires(), testing::AtOneFrequency(144));
  ASSERT_EQ(run.Steps.size(), 1u);
  for (const PatternCut& cut : run.Steps[0].Cuts) {
    const std::optional<double> three = WidthBelowForwardDeg(cut, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three, BeamwidthDeg(cut));
    double narrower = 0;
    for (const double level : {1.0, 3.0, 6.0, 10.0}) {
      const std::optional<double> width = WidthBelowForwardDeg(cut, level);
      ASSERT_TRUE(width) << level;
      EXPECT_GT(*width, narrower) << level;
      narrower = *width;
    }
  }
}

}  // namespace
}  // namespace parayagi
