#include "yagi/tuning/design_tuning.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>

namespace parayagi {
namespace {

YagiModel FourElements() {
  return {144.3,
          {{ElementRole::kReflector, 0, 0, 103, 6},
           {ElementRole::kDriven, 0, 40, 98, 6},
           {ElementRole::kDirector, 1, 70, 94, 6},
           {ElementRole::kDirector, 2, 130, 92, 6}}};
}

TEST(DesignTuning, TheStartsVariablesGiveTheStartBack) {
  for (const bool free_boom : {false, true}) {
    const Tuning tuning{FourElements(), free_boom};
    const YagiModel back = TunedModel(tuning, TuningVariables(tuning));
    for (std::size_t i = 0; i < back.Elements.size(); ++i) {
      EXPECT_DOUBLE_EQ(back.Elements[i].LengthCm, tuning.Start.Elements[i].LengthCm) << i;
      EXPECT_NEAR(back.Elements[i].PositionCm, tuning.Start.Elements[i].PositionCm, 1e-9) << i;
    }
  }
}

// Anywhere in the box: the reflector at 0, the elements in their order and apart, the boom
// kept unless it may change, and then as long as the gaps.
TEST(DesignTuning, EveryPointInTheBoxIsABuildableAntenna) {
  std::mt19937 random(7);
  for (const bool free_boom : {false, true}) {
    const Tuning tuning{FourElements(), free_boom};
    const SearchBox box = TuningBox(tuning);
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<double> x(box.Low.size());
      for (std::size_t j = 0; j < x.size(); ++j) {
        // The corners too: every third trial puts each variable on a wall.
        const double u = std::uniform_real_distribution<double>(0, 1)(random);
        const double t = trial % 3 == 0 ? (u < 0.5 ? 0.0 : 1.0) : u;
        x[j] = box.Low[j] + t * (box.High[j] - box.Low[j]);
      }
      const YagiModel model = TunedModel(tuning, x);
      EXPECT_EQ(model.Elements.front().PositionCm, 0);
      double gaps = 0;
      for (std::size_t i = 1; i < model.Elements.size(); ++i) {
        EXPECT_GT(model.Elements[i].PositionCm - model.Elements[i - 1].PositionCm, 5);
        gaps += x[model.Elements.size() + i - 1];
      }
      if (free_boom) {
        EXPECT_NEAR(model.Elements.back().PositionCm, gaps, 1e-9);
      } else {
        EXPECT_EQ(model.Elements.back().PositionCm, 130);
      }
    }
  }
}

}  // namespace
}  // namespace parayagi
