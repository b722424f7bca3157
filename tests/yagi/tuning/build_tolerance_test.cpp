#include "yagi/tuning/build_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parayagi {
namespace {

// Three elements 100 cm long at 0, 40 and 80 cm, 4 mm thick.
YagiModel Design() {
  return {144.3,
          {{ElementRole::kReflector, 0, 0, 100, 4},
           {ElementRole::kDriven, 0, 40, 100, 4},
           {ElementRole::kDirector, 1, 80, 100, 4}}};
}

// Linear in the errors with known answers: the director's length sets the gain (-2 dB per cm)
// and the SWR (+0.1 per cm), the driven element's position the F/B (+3 dB per cm).
std::optional<BandFigures> Linear(const YagiModel& model) {
  const double director = model.Elements[2].LengthCm - 100;
  const double driven = model.Elements[1].PositionCm - 40;
  return BandFigures{10 - 2 * director, 25 + 3 * driven, 1.2 + 0.1 * director};
}

TEST(Tolerance, PercentilesAndTheMostSensitiveElementOfAKnownSpread) {
  // 1 mm = 0.1 cm errors: gain ~ N(10, 0.2), F/B ~ N(25, 0.3), SWR ~ N(1.2, 0.01); the normal
  // 5th and 95th percentiles lie 1.6449 standard deviations out: 9.6710, 24.5065, 1.21645.
  // Over 4000 builds a sample percentile strays about 0.035 standard deviations.
  const auto result = RunTolerance(Design(), Linear, {1, 1, 4000, 42, 4});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Judged, 4000);
  EXPECT_EQ(result->Failed, 0);
  EXPECT_NEAR(result->GainDbiP5, 9.6710, 0.2 * 0.15);
  EXPECT_NEAR(result->FrontToBackDbP5, 24.5065, 0.3 * 0.15);
  EXPECT_NEAR(result->SwrP95, 1.21645, 0.01 * 0.15);
  // Each element alone off by 1 mm: the director's length moves the gain by 0.2 dB and the
  // SWR by 0.01 (as much as 0.2 dB), the driven element's place the F/B by 0.3 dB; the
  // reflector nothing.
  EXPECT_EQ(result->MostSensitiveElement, 2u);
  EXPECT_NEAR(result->Sensitivity[2], 0.4, 1e-9);
  EXPECT_NEAR(result->Sensitivity[1], 0.3, 1e-9);
  EXPECT_NEAR(result->Sensitivity[0], 0, 1e-9);
}

TEST(Tolerance, TheMostSensitiveElementIsTheSameForEverySeedAndNoneWithoutErrors) {
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    const auto result = RunTolerance(Design(), Linear, {1, 0, 50, seed, 4});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->MostSensitiveElement, 2u) << seed;
  }
  // With position errors alone the driven element's place matters most.
  EXPECT_EQ(RunTolerance(Design(), Linear, {0, 1, 50, 1, 4})->MostSensitiveElement, 1u);
  const auto exact = RunTolerance(Design(), Linear, {0, 0, 50, 1, 4});
  ASSERT_TRUE(exact);
  EXPECT_FALSE(exact->MostSensitiveElement);
}

TEST(Tolerance, SameSeedSameBuildsWhateverTheThreads) {
  const auto one = RunTolerance(Design(), Linear, {2, 3, 200, 9, 1});
  const auto many = RunTolerance(Design(), Linear, {2, 3, 200, 9, 8});
  const auto other = RunTolerance(Design(), Linear, {2, 3, 200, 10, 8});
  ASSERT_TRUE(one && many && other);
  EXPECT_EQ(one->GainDbiP5, many->GainDbiP5);
  EXPECT_EQ(one->SwrP95, many->SwrP95);
  EXPECT_EQ(one->Sensitivity, many->Sensitivity);
  EXPECT_NE(one->GainDbiP5, other->GainDbiP5);
}

TEST(Tolerance, BuildsThatCannotBeJudgedAreCountedApart) {
  const BuildJudge some = [](const YagiModel& model) -> std::optional<BandFigures> {
    if (model.Elements[0].LengthCm > 100) return std::nullopt;  // about half of them
    return Linear(model);
  };
  const auto result = RunTolerance(Design(), some, {1, 0, 400, 3, 4});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Judged + result->Failed, 400);
  EXPECT_GT(result->Failed, 150);
  EXPECT_GT(result->Judged, 150);
  const BuildJudge none = [](const YagiModel&) { return std::optional<BandFigures>(); };
  EXPECT_FALSE(RunTolerance(Design(), none, {1, 0, 200, 3, 4}));
}

TEST(Percentile, InterpolatesBetweenOrderStatistics) {
  // Five values: the p-quantile lies at rank 1 + 4p, so 5 % at 1.2 and 95 % at 4.8.
  EXPECT_DOUBLE_EQ(Percentile({5, 3, 1, 4, 2}, 0.05), 1.2);
  EXPECT_DOUBLE_EQ(Percentile({5, 3, 1, 4, 2}, 0.95), 4.8);
  EXPECT_DOUBLE_EQ(Percentile({5, 3, 1, 4, 2}, 0.5), 3);
  EXPECT_DOUBLE_EQ(Percentile({7}, 0.05), 7);
}

}  // namespace
}  // namespace parayagi
