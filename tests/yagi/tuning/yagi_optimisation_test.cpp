#include "yagi/tuning/yagi_optimisation.h"

#include <gtest/gtest.h>

#include "../yagi_nec_support.h"
#include "yagi/design/feed_match.h"

namespace parayagi {
namespace {

using testing::CutModel;
using testing::SystemPath;

// A 3-element Yagi cannot hold 20 dB F/B over the whole 2 m band; this goal it can.
constexpr BandGoal kGoal{12, 2.0};
const JudgeSettings kJudging{{144, 146}, std::nullopt, 4};

TEST(OptimiseModel, ThreeElementsGainMoreWithinTheGoalTheSameForTheSameSeed) {
  const YagiModel start = CutModel(144.3, 3, 6);
  const auto first = OptimiseModel(start, {}, false, kGoal, kJudging, 60, 5, SystemPath());
  ASSERT_TRUE(first);
  const SearchResult& search = first->Search;
  EXPECT_EQ(search.Evaluations, 60);
  EXPECT_TRUE(search.MeetsGoal);
  EXPECT_GE(search.Figures.FrontToBackDb, kGoal.MinFrontToBackDb);
  EXPECT_LE(search.Figures.Swr, kGoal.MaxSwr);
  if (GoalShortfall(search.StartFigures, kGoal) == 0) {
    EXPECT_GT(search.Figures.GainDbi, search.StartFigures.GainDbi);
  }
  // The boom is kept: the reflector and the last element stay where they were.
  EXPECT_EQ(first->Tuned.Elements.front().PositionCm, 0);
  EXPECT_EQ(first->Tuned.Elements.back().PositionCm, start.Elements.back().PositionCm);

  // The judge's figures are those of nec2c on the tuned list.
  const auto again = JudgeByNec(first->Tuned, 144, 146, std::nullopt, SystemPath());
  ASSERT_TRUE(again);
  EXPECT_NEAR(again->GainDbi, search.Figures.GainDbi, 1e-9);

  const auto second =
      OptimiseModel(start, {}, false, kGoal, {{144, 146}, std::nullopt, 2}, 60, 5, SystemPath());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Search.Best, search.Best);
}

TEST(OptimiseModel, WithAMatchTheSwrIsThroughTheNetwork) {
  // The quarter-wave line is designed anew for each candidate; the SWR the optimiser held is
  // the one through the line of the result, not the bare feed's.
  const YagiModel start = CutModel(144.3, 3, 6);
  const MatchChoice line{MatchKind::kQuarterWave};
  const auto result =
      OptimiseModel(start, {}, false, kGoal, {{144, 146}, line, 4}, 40, 2, SystemPath());
  ASSERT_TRUE(result);
  const auto matched = JudgeByNec(result->Tuned, 144, 146, line, SystemPath());
  const auto bare = JudgeByNec(result->Tuned, 144, 146, std::nullopt, SystemPath());
  ASSERT_TRUE(matched && bare);
  EXPECT_NEAR(matched->Swr, result->Search.Figures.Swr, 1e-9);
  EXPECT_NE(matched->Swr, bare->Swr);
}

TEST(OptimiseModel, NothingWithoutNec2c) {
  EXPECT_FALSE(OptimiseModel(CutModel(144.3, 3, 6), {}, false, kGoal, kJudging, 20, 1, "/nowhere"));
}

TEST(ToleranceOfModel, TwoHundredBuildsOfASixElementYagi) {
  const YagiModel design = CutModel(144.3, 6, 6);
  const auto result = ToleranceOfModel(design, kJudging, 2, 2, 1, SystemPath());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Judged, 200);
  const auto nominal = JudgeByNec(design, 144, 146, std::nullopt, SystemPath());
  ASSERT_TRUE(nominal);
  // Errors of 2 mm cost a little gain at the 5th percentile, and no more than a dB.
  EXPECT_LT(result->GainDbiP5, nominal->GainDbi);
  EXPECT_GT(result->GainDbiP5, nominal->GainDbi - 1);
  EXPECT_GE(result->SwrP95, 1);
  EXPECT_LT(result->MostSensitiveElement, design.Elements.size());
}

TEST(ProgressLine, SaysHowFarAndWhatIsBest) {
  EXPECT_EQ(ProgressLine({300, 1500, {15.234, 21.46, 1.412}, true, 10, 40.2}),
            "Optimierung: 300/1500 Rechnungen, bester Entwurf 15,23 dBi, V/R 21,5 dB, SWR 1,41, "
            "noch etwa 41 s");
  EXPECT_NE(ProgressLine({30, 1500, {15, 9, 3}, false, 1, 50}).find("Ziel noch verfehlt"),
            std::string::npos);
}

}  // namespace
}  // namespace parayagi
