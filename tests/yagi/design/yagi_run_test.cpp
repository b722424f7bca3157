#include "yagi/design/yagi_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../dimensioned_design.h"
#include "nec/antenna_figures.h"
#include "support/program_run.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {
namespace {

using testing::Dimensioned;

using testing::SystemPath;

TEST(ModelRun, AHalfWaveDipoleHasTheTextbookPattern) {
  // 0.48 lambda at 300 MHz, 2 mm: about 2.15 dBi broadside, nulls along the wire in the
  // E-plane, round in the H-plane, near 70 ohms.
  const YagiModel dipole{300, {{ElementRole::kDriven, 0, 0, 48, 2}}};
  const ModelRun run = RunModel(dipole, {300, 300, 1}, SystemPath());
  ASSERT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  ASSERT_EQ(run.Steps.size(), 1u);
  const SweepStep& step = run.Steps[0];
  EXPECT_NEAR(step.ForwardGainDbi(), 2.15, 0.1);
  EXPECT_NEAR(step.BackGainDbi(), 2.15, 0.1);
  EXPECT_LT(EPlaneDbi(step)[90], -30);
  EXPECT_LT(EPlaneDbi(step)[270], -30);
  for (double gain : HPlaneDbi(step)) EXPECT_NEAR(gain, step.ForwardGainDbi(), 0.01);
  EXPECT_NEAR(step.ImpedanceOhm.real(), 70, 8);
  EXPECT_NEAR(std::abs(step.ImpedanceOhm.imag()), 0, 15);
}

TEST(ModelRun, SweepsTheRulesDesignInOneRunWithFiguresOfSuchAnAntenna) {
  const ModelRun run =
      RunModel(NominalModel(Dimensioned(144.3, 6), 4), {144.3, 146.3, 11}, SystemPath());
  ASSERT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  ASSERT_EQ(run.Steps.size(), 11u);
  EXPECT_NEAR(run.Steps.back().FrequencyMhz, 146.3, 1e-6);
  const SweepStep& first = run.Steps.front();
  EXPECT_DOUBLE_EQ(first.FrequencyMhz, 144.3);
  // A six-element Yagi: 10 to 13 dBi, a clear back, near 50 ohms.
  EXPECT_GE(first.ForwardGainDbi(), 10);
  EXPECT_LE(first.ForwardGainDbi(), 13);
  EXPECT_GT(first.ForwardGainDbi() - first.BackGainDbi(), 15);
  EXPECT_GE(first.ImpedanceOhm.real(), 20);
  EXPECT_LE(first.ImpedanceOhm.real(), 60);
  EXPECT_LT(StandingWaveRatio(first.ImpedanceOhm), 2);
  // Both cuts start forward and are mirror images about the boom.
  EXPECT_DOUBLE_EQ(HPlaneDbi(first)[0], EPlaneDbi(first)[0]);
  EXPECT_NEAR(EPlaneDbi(first)[40], EPlaneDbi(first)[320], 0.02);
  EXPECT_NEAR(HPlaneDbi(first)[40], HPlaneDbi(first)[320], 0.02);
}

TEST(ModelRun, SaysWhatWentWrong) {
  EXPECT_EQ(
      RunModel({144, {{ElementRole::kDriven, 0, 0, 98, 4}}}, {144, 144, 1}, "/nonexistent").Result,
      NecRun::Outcome::kProgramMissing);
}

}  // namespace
}  // namespace parayagi
