#include "nec/nec_deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nec_test_models.h"

namespace parayagi {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Cards(const std::string& deck) {
  std::vector<std::string> cards;
  std::istringstream in(deck);
  for (std::string card; std::getline(in, card);) cards.push_back(card);
  return cards;
}

TEST(NecDeck, AMonopoleOverGroundWithLoadsAndTwoSweepsCardByCard) {
  // A quarter-wave vertical on a perfect ground at 300 MHz, a 10 ohm resistor at its base,
  // aluminium; the design frequency with the whole pattern, the band with forward and back.
  NecModel model{{"monopole", "over perfect ground"},
                 {{{0, 0, 0}, {0, 0, 0.25}, 0.001, 9}},
                 {{0, 1, {1, 0}}},
                 {SeriesRlcLoad{0, 1, 10, 0, 0}, WireConductivity{3.5e7}},
                 Ground::kPerfect};
  const std::vector<Sweep> sweeps = {{{300, 300, 1}, {91, 1, 0, 0, 1, 0}},
                                     {{290, 310, 5}, {2, 2, 0, 0, 180, 90}}};
  EXPECT_THAT(Cards(NecDeck(model, sweeps)),
              ElementsAre("CM monopole", "CM over perfect ground", "CE",
                          // x and y are never left: a plain 0, as in every deck by hand.
                          "GW 1 9 0 0 0.000000 0 0 0.250000 0.001000", "GE 1", "GN 1",
                          "LD 0 1 1 1 10 0 0", "LD 5 0 0 0 3.5e+07", "EX 0 1 1 0 1 0",
                          "FR 0 1 0 0 300.000000 0.000000", "RP 0 91 1 1000 0 0 1 0",
                          "FR 0 5 0 0 290.000000 5.000000", "RP 0 2 2 1000 0 0 180 90", "EN"));
}

TEST(NecDeck, TakesTheExtendedKernelWhereSegmentsAreShortAgainstTheRadius) {
  // 10 segments of 5 cm on a wire of 1 cm radius: 5 radii, under the thin kernel's 8.
  EXPECT_THAT(Cards(NecDeck(testing::Dipole(0.5, 0.01, 10), testing::AtOneFrequency(300))),
              ::testing::Contains("EK 0"));
  EXPECT_THAT(Cards(NecDeck(testing::Dipole(0.5, 0.001, 11), testing::AtOneFrequency(300))),
              ::testing::Not(::testing::Contains("EK 0")));
}

}  // namespace
}  // namespace parayagi
