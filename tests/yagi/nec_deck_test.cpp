#include "yagi/nec_deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dimensioned_design.h"
#include "yagi/yagi_design.h"

namespace parayagi {
namespace {

using testing::Dimensioned;

std::vector<std::string> Cards(const std::string& deck) {
  std::vector<std::string> cards;
  std::istringstream in(deck);
  for (std::string card; std::getline(in, card);) cards.push_back(card);
  return cards;
}

TEST(NecDeck, FiveElementsAt144MHzCardByCard) {
  EXPECT_THAT(Cards(NecDeck(Dimensioned(144, 5), 4)),
              ::testing::ElementsAre(
                  "CM parayagi: 5-element Yagi for 144 MHz, boom 1.9000 m",
                  "CM free space; boom along x from the reflector at x = 0, elements along y",
                  "CM element diameter 4 mm; feed at the centre of wire 2",
                  "CM wire 1: reflector, 103.72 cm long at 0.00 cm",
                  "CM wire 2: driven element, 98.78 cm long at 52.08 cm",
                  "CM wire 3: director 1, 93.85 cm long at 93.75 cm",
                  "CM wire 4: director 2, 92.86 cm long at 139.58 cm",
                  "CM wire 5: director 3, 91.87 cm long at 190.00 cm",  //
                  "CE",
                  // Segments near 4.7 cm, as the driven element's 21: 22.05 -> 23, 19.95 -> 19, ...
                  "GW 1 23 0.000000 -0.518620 0 0.000000 0.518620 0 0.002000",
                  "GW 2 21 0.520833 -0.493924 0 0.520833 0.493924 0 0.002000",
                  "GW 3 19 0.937500 -0.469227 0 0.937500 0.469227 0 0.002000",
                  "GW 4 19 1.395833 -0.464288 0 1.395833 0.464288 0 0.002000",
                  "GW 5 19 1.900000 -0.459349 0 1.900000 0.459349 0 0.002000",  //
                  "GE 0",
                  "EX 0 2 11 0 1 0",  // the centre one of the driven element's 21 segments
                  "FR 0 1 0 0 144.000000 0",
                  "RP 0 1 361 1000 90 0 0 1",  //
                  "EN"));
}

TEST(NecDeck, TakesTheElementDiameterAsTheWireRadius) {
  const std::vector<std::string> cards = Cards(NecDeck(Dimensioned(432, 3), 10));
  EXPECT_THAT(cards,
              ::testing::Contains("CM element diameter 10 mm; feed at the centre of wire 2"));
  for (const std::string& card : cards) {
    if (card.starts_with("GW ")) {
      EXPECT_TRUE(card.ends_with(" 0.005000")) << card;
    }
  }
}

struct SegmentCase {
  double length;
  double segment;
  int count;
};

class OddSegmentCountTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(OddSegmentCountTest, IsTheNearestOddCount) {
  const SegmentCase& c = GetParam();
  EXPECT_EQ(OddSegmentCount(c.length, c.segment), c.count);
}

INSTANTIATE_TEST_SUITE_P(Lengths, OddSegmentCountTest,
                         ::testing::Values(SegmentCase{21, 1, 21}, SegmentCase{22.05, 1, 23},
                                           SegmentCase{19.95, 1, 19}, SegmentCase{20.5, 1, 21},
                                           SegmentCase{0.3, 1, 1}, SegmentCase{2.2, 1, 3}));

}  // namespace
}  // namespace parayagi
