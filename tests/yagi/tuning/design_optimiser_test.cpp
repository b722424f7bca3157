#include "yagi/tuning/design_optimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace parayagi {
namespace {

using Point = std::vector<double>;

// Gain 20 - sum (x_i - 1)^2, F/B 25 - 10 x_0 (20 dB wants x_0 <= 0.5), SWR 1 + x_1^2 (1.5
// wants |x_1| <= sqrt 0.5): the best within the goal is x_0 = 0.5, x_1 = 0.7071, the rest 1,
// with 20 - 0.25 - 0.0858 = 19.664 dBi. The start, all zeros, meets the goal with 14 dBi.
std::optional<BandFigures> Bowl(const Point& x) {
  double gain = 20;
  for (double value : x) gain -= (value - 1) * (value - 1);
  return BandFigures{gain, 25 - 10 * x[0], 1 + x[1] * x[1]};
}
constexpr double kBowlBest = 19.6642;

SearchBox Box(std::size_t n) { return {Point(n, -2.0), Point(n, 3.0)}; }

TEST(DifferentialEvolution, ReachesTheBestWithinTheGoal) {
  const std::optional<SearchResult> result =
      DifferentialEvolution(Bowl, {Point(6, 0.0)}, Box(6), {}, {3000, 7, 4});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->MeetsGoal);
  EXPECT_GE(result->Figures.FrontToBackDb, 20);
  EXPECT_LE(result->Figures.Swr, 1.5);
  EXPECT_NEAR(result->Figures.GainDbi, kBowlBest, 0.05);
  EXPECT_NEAR(result->StartFigures.GainDbi, 14, 1e-12);
  EXPECT_EQ(result->Evaluations, 3000);
}

TEST(DifferentialEvolution, SameSeedSameResultWhateverTheThreadsAndTheirOrder) {
  // Each judge takes a time of its own, so the runs end in another order on every count of
  // threads.
  std::atomic<unsigned> calls{0};
  const DesignJudge uneven = [&](const Point& x) {
    std::this_thread::sleep_for(std::chrono::microseconds(100 * (calls++ * 7919 % 13)));
    return Judgement(Bowl(x));
  };
  const SearchBox box = Box(5);
  const auto one = DifferentialEvolution(uneven, {Point(5, 0.0)}, box, {}, {300, 11, 1});
  ASSERT_TRUE(one);
  for (const unsigned workers : {4u, 15u}) {
    const auto many = DifferentialEvolution(uneven, {Point(5, 0.0)}, box, {}, {300, 11, workers});
    ASSERT_TRUE(many);
    EXPECT_EQ(one->Best, many->Best) << workers;
    EXPECT_EQ(one->Figures.GainDbi, many->Figures.GainDbi) << workers;
  }
  const auto other = DifferentialEvolution(Bowl, {Point(5, 0.0)}, box, {}, {300, 12, 8});
  ASSERT_TRUE(other);
  EXPECT_NE(one->Best, other->Best);
}

TEST(DifferentialEvolution, ARunThatHangsDoesNotHoldUpTheOthers) {
  // The same seed makes the same designs whatever the threads, so a run on one worker tells
  // which is the 30th. While that one hangs, the other worker judges the 15 after it (before or
  // after the hang began, as the threads fall): a search that waited for it, as a generation
  // (of 8 here) waits for its slowest, would never get them.
  std::vector<Point> order;
  const DesignJudge record = [&](const Point& x) {
    order.push_back(x);
    return Judgement(Bowl(x));
  };
  ASSERT_TRUE(DifferentialEvolution(record, {Point(6, 0.0)}, Box(6), {}, {1000, 3, 1}));
  ASSERT_EQ(order.size(), 1000u);
  const Point hanging = order[29];
  const std::vector<Point> after(order.begin() + 30, order.begin() + 45);

  std::mutex lock;
  std::condition_variable changed;
  std::vector<bool> judged(after.size(), false);
  bool hung = false;
  bool held_up = false;
  const DesignJudge judge = [&](const Point& x) {
    std::unique_lock<std::mutex> hold(lock);
    if (x == hanging && !hung) {
      hung = true;
      held_up = !changed.wait_for(hold, std::chrono::seconds(20), [&] {
        return std::all_of(judged.begin(), judged.end(), [](bool done) { return done; });
      });
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (x == after[i]) judged[i] = true;
    }
    changed.notify_all();
    return Judgement(Bowl(x));
  };
  ASSERT_TRUE(DifferentialEvolution(judge, {Point(6, 0.0)}, Box(6), {}, {1000, 3, 2}));
  EXPECT_TRUE(hung);
  EXPECT_FALSE(held_up);
}

TEST(DifferentialEvolution, FailedRunsAreCountedWithTheFirstReason) {
  std::atomic<int> calls{0};
  const DesignJudge judge = [&](const Point& x) -> Judgement {
    if (x[0] > 1.5) return {std::nullopt, "nec2c endete mit Status 1"};
    if (x[0] < -1.5) return {};  // no figures, and no failure: a match that cannot be built
    ++calls;
    return Bowl(x);
  };
  const auto result = DifferentialEvolution(judge, {Point(3, 1.6)}, Box(3), {}, {200, 2, 4});
  ASSERT_TRUE(result);
  EXPECT_GE(result->FailedRuns, 1);  // the start itself
  EXPECT_LE(result->FailedRuns, 200 - calls);
  EXPECT_EQ(result->FirstFailure, "nec2c endete mit Status 1");
  EXPECT_EQ(DifferentialEvolution(Bowl, {Point(3, 0.0)}, Box(3), {}, {100, 2, 4})->FailedRuns, 0);
}

TEST(DifferentialEvolution, FindsTheGoalFromAStartThatMissesIt) {
  // The start has F/B 5 dB and SWR 5; the unconstrained best (all ones) misses the goal too.
  const Point start{2, 2, 0, 0};
  const auto result = DifferentialEvolution(Bowl, {start}, Box(4), {}, {1500, 3, 4});
  ASSERT_TRUE(result);
  EXPECT_FALSE(GoalShortfall(result->StartFigures, {}) == 0);
  EXPECT_TRUE(result->MeetsGoal);
  EXPECT_NEAR(result->Figures.GainDbi, kBowlBest, 0.05);
}

// Two hills: 10 dBi at the origin, 15 dBi at x = (2.5, 2.5, 2.5); the goal met everywhere.
std::optional<BandFigures> TwoHills(const Point& x) {
  double near = 0;
  double far = 0;
  for (double value : x) {
    near += value * value;
    far += (value - 2.5) * (value - 2.5);
  }
  return BandFigures{std::max(10 - 4 * near, 15 - 4 * far), 25, 1};
}

TEST(DifferentialEvolution, AFurtherStartLeadsToTheHigherHill) {
  const SearchBox box = Box(3);
  const auto alone = DifferentialEvolution(TwoHills, {Point(3, 0.0)}, box, {}, {200, 4, 4});
  const auto both =
      DifferentialEvolution(TwoHills, {Point(3, 0.0), Point(3, 2.2)}, box, {}, {200, 4, 4});
  ASSERT_TRUE(alone && both);
  EXPECT_LT(alone->Figures.GainDbi, 10.01);
  EXPECT_GT(both->Figures.GainDbi, 14.9);
  // The result is still measured against the first start.
  EXPECT_DOUBLE_EQ(both->StartFigures.GainDbi, 10);
}

TEST(DifferentialEvolution, KeepsToTheBudgetAndTheBoxAndJudgesInParallel) {
  std::atomic<int> calls{0};
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  std::atomic<bool> outside{false};
  const SearchBox box = Box(3);
  const DesignJudge judge = [&](const Point& x) -> Judgement {
    ++calls;
    const int now = ++running;
    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (x[j] < box.Low[j] || x[j] > box.High[j]) outside = true;
    }
    --running;
    if (x[2] > 2.5) return {std::nullopt, "nec2c scheiterte"};  // as on some shapes
    return Bowl(x);
  };
  const auto result = DifferentialEvolution(judge, {Point(3, 0.0)}, box, {}, {101, 5, 4});
  ASSERT_TRUE(result);
  EXPECT_EQ(calls, 101);
  EXPECT_EQ(result->Evaluations, 101);
  EXPECT_FALSE(outside);
  EXPECT_GT(most, 1);
}

TEST(DifferentialEvolution, NothingWhenNothingCanBeJudged) {
  const DesignJudge never = [](const Point&) { return Judgement(); };
  EXPECT_FALSE(DifferentialEvolution(never, {Point(3, 0.0)}, Box(3), {}, {50, 1, 2}));
}

TEST(DifferentialEvolution, BeatsRandomSearchOnTheSameBudget) {
  const SearchBox box = Box(10);
  const auto evolved = DifferentialEvolution(Bowl, {Point(10, 0.0)}, box, {}, {800, 1, 4});
  const auto random = RandomSearch(Bowl, Point(10, 0.0), box, {}, {800, 1, 4});
  ASSERT_TRUE(evolved && random);
  EXPECT_EQ(random->Evaluations, 800);
  EXPECT_GT(evolved->Figures.GainDbi, random->Figures.GainDbi);
}

TEST(BandGoal, OneThatMeetsItBeatsMoreGainThatDoesNot) {
  const BandGoal goal{20, 1.5};
  const BandFigures meets{12, 21, 1.4};
  const BandFigures louder{14, 19, 1.4};
  EXPECT_TRUE(Better(meets, louder, goal));
  EXPECT_TRUE(Better(BandFigures{13, 20, 1.5}, meets, goal));
  EXPECT_TRUE(Better(BandFigures{10, 19.5, 1.5}, louder, goal)) << "misses by less";
  EXPECT_DOUBLE_EQ(GoalShortfall({0, 18, 1.6}, goal), 2 + 20 * 0.1);
  EXPECT_TRUE(std::isinf(GoalShortfall({NAN, NAN, NAN}, goal)));
}

}  // namespace
}  // namespace parayagi
