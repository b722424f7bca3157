#include "nec/wire_segments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace parayagi {
namespace {

using ::testing::ElementsAre;

TEST(WireSegments, OddCountsNearAThirtiethOfAWavelengthFewerOnThickWires) {
  EXPECT_EQ(SegmentsFor(50, 0.1, 100), 15);  // 15.0 segments of 3.33
  EXPECT_EQ(SegmentsFor(47, 0.1, 100), 15);  // 14.1: the nearest odd count
  EXPECT_EQ(SegmentsFor(50, 1.5, 100), 15);  // 3.33 against 2 radii of 3: still enough
  EXPECT_EQ(SegmentsFor(50, 2, 100), 11);    // 4.55 is the first at 2 radii or more
  EXPECT_EQ(SegmentsFor(50, 100, 100), 3);   // never fewer than 3
  EXPECT_EQ(SegmentsFor(1, 0.001, 100), 1);  // a stub: one segment
  // Twice the density: twice the segments, odd, where the radius allows.
  EXPECT_EQ(SegmentsFor(50, 0.1, 100, 60), 31);  // 30.0: halfway, the odd count above
  EXPECT_EQ(SegmentsFor(50, 1, 100, 60), 25);    // 2 radii of 1 allow at most 25
}

TEST(WireSegments, ValidityNamesEveryLimitAWireCrosses) {
  // 1 cm radius at 300 MHz: 2 pi a / lambda = 0.063; at 600 MHz 0.126, too thick; one
  // segment of 0.5 m is 0.5 wavelength there, too long; 50 radii are fine.
  const std::vector<Wire> wires = {{{0, 0, 0}, {0.5, 0, 0}, 0.01, 1}};
  EXPECT_THAT(ValidityOf(wires, 300).Exceeded, ElementsAre(ModelLimit::kSegmentTooLong));
  EXPECT_THAT(ValidityOf(wires, 600).Exceeded,
              ElementsAre(ModelLimit::kElementTooThick, ModelLimit::kSegmentTooLong));
  const std::vector<Wire> stubby = {{{0, 0, 0}, {0.01, 0, 0}, 0.01, 1}};
  EXPECT_THAT(ValidityOf(stubby, 30).Exceeded, ElementsAre(ModelLimit::kSegmentTooShort));
}

}  // namespace
}  // namespace parayagi
