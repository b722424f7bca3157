#include "yagi/design/drilling_plan.h"

#include <gtest/gtest.h>

namespace parayagi {
namespace {

// Reflector at 0, driven element at 40 cm, a director at 85 cm; 6, 10 and 5 mm thick.
const YagiModel kModel{144.3,
                       {{ElementRole::kReflector, 0, 0, 104, 6},
                        {ElementRole::kDriven, 0, 40, 99, 10},
                        {ElementRole::kDirector, 1, 85, 94, 5}}};

TEST(DrillingPlan, HolesFromTheRearEndAndAsWideAsTheMountingNeeds) {
  const struct {
    std::optional<Boom> OnBoom;
    double Holes[3];  // mm: reflector, driven element, director
  } cases[] = {
      {std::nullopt, {6, 10, 5}},                         // a wooden boom
      {Boom{20, BoomMounting::kThrough}, {6, 14, 5}},     // the feed gap insulated
      {Boom{20, BoomMounting::kInsulated}, {10, 14, 9}},  // every element in a sleeve
      {Boom{20, BoomMounting::kAbove}, {4.5, 4.5, 4.5}},  // the holders' screws
  };
  for (const auto& c : cases) {
    const DrillingPlan plan = PlanDrilling(kModel, c.OnBoom, false, 25);
    ASSERT_EQ(plan.Holes.size(), 3u);
    EXPECT_EQ(plan.BoomLengthMm, 900);
    const double from_rear[] = {25, 425, 875};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(plan.Holes[i].FromRearEndMm, from_rear[i]);
      EXPECT_DOUBLE_EQ(plan.Holes[i].DiameterMm, c.Holes[i]);
    }
    EXPECT_FALSE(plan.Holes[0].FromPreviousMm);
    EXPECT_DOUBLE_EQ(*plan.Holes[2].FromPreviousMm, 450);
  }
  // A gamma-fed driven element has no gap: bonded through the boom like the others.
  EXPECT_DOUBLE_EQ(
      PlanDrilling(kModel, Boom{20, BoomMounting::kThrough}, true, 25).Holes[1].DiameterMm, 10);
}

}  // namespace
}  // namespace parayagi
