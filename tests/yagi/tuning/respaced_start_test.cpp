#include "yagi/tuning/respaced_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "../yagi_nec_support.h"
#include "yagi/design/dl6wu_design.h"

namespace parayagi {
namespace {

using testing::AtDesign;
using testing::CutModel;
using testing::SystemPath;

TEST(Dl6wuLayoutOnBoom, HisSpacingStretchedOverTheSameBoomTheDrivenElementResonant) {
  const YagiModel rules = CutModel(144.3, 15, 6);
  const std::optional<YagiModel> layout = Dl6wuLayoutOnBoom(rules, SystemPath()).Layout;
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->Elements.size(), rules.Elements.size());
  EXPECT_NEAR(layout->Elements.back().PositionCm, rules.Elements.back().PositionCm, 1e-9);
  // From the driven element on, each gap is his, times one stretch.
  const std::vector<YagiElement> his = Dl6wuElements(144.3, 15);
  const double stretch = (layout->Elements[3].PositionCm - layout->Elements[2].PositionCm) /
                         (his[3].PositionCm - his[2].PositionCm);
  EXPECT_GT(stretch, 1.1);  // the rules' boom is the longer
  for (std::size_t i = 2; i < his.size(); ++i) {
    EXPECT_NEAR(layout->Elements[i].PositionCm - layout->Elements[i - 1].PositionCm,
                (his[i].PositionCm - his[i - 1].PositionCm) * stretch, 1e-6)
        << i;
  }
  for (const ModelElement& element : layout->Elements) EXPECT_EQ(element.DiameterMm, 6);
  EXPECT_LT(std::fabs(AtDesign(*layout).ImpedanceOhm.imag()), 1);
}

TEST(Dl6wuLayoutOnBoom, NoneWithoutNec2cOrOnAShortBoom) {
  const RespacedStart missing = Dl6wuLayoutOnBoom(CutModel(144.3, 10, 6), "/nowhere");
  EXPECT_FALSE(missing.Layout);
  EXPECT_EQ(missing.Failure, NeedsNec2c());  // said, never a silent skip
  const RespacedStart short_boom = Dl6wuLayoutOnBoom(CutModel(144.3, 6, 6), SystemPath());
  EXPECT_FALSE(short_boom.Layout);  // 1.2 wavelengths
  EXPECT_TRUE(short_boom.Failure.empty());
  EXPECT_TRUE(Dl6wuLayoutOnBoom(CutModel(144.3, 10, 6), SystemPath()).Layout);  // 2.5
}

}  // namespace
}  // namespace parayagi
