/*
 * Checks the NEC card deck written for a Yagi model and the figures that tell whether such a model
 * stays within its limits. Cards splits a deck into lines, so a test can compare all of it or look
 * for single cards. Models come from NominalModel, or are written out by hand where a test needs
 * an unusual shape. The last suite tests the odd segment count on its own.
 */
#include "yagi/design/yagi_deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../dimensioned_design.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {
namespace {

using testing::Dimensioned;

// The newline that ends a deck adds no empty card, since getline then finds nothing more to read;
// a blank line inside the deck would show up as one.
std::vector<std::string> Cards(const std::string& deck) {
  std::vector<std::string> cards;
  std::istringstream in(deck);
  for (std::string card; std::getline(in, card);) cards.push_back(card);
  return cards;
}

TEST(ModelDeck, ThreeElementsAt144MHzCardByCard) {
  const YagiModel model = NominalModel(Dimensioned(144, 3), 4);
  // GW cards are in metres and run from -half to +half: 103.72 cm becomes -0.518620 to 0.518620,
  // and 4 mm of thickness a radius of 0.002. The FR step is (146 - 144) / (11 - 1) = 0.2 MHz.
  EXPECT_THAT(Cards(ModelDeck(model, {144, 146, 11})),
              ::testing::ElementsAre(
                  "CM parayagi: 3-element Yagi for 144 MHz",
                  "CM free space; boom along z from the reflector at z = 0, elements along x",
                  "CM feed at the centre of wire 2",
                  "CM wire 1: reflector, 103.72 cm long, 4 mm thick at 0.00 cm",
                  "CM wire 2: driven element, 98.78 cm long, 4 mm thick at 52.08 cm",
                  "CM wire 3: director 1, 93.85 cm long, 4 mm thick at 93.75 cm",  //
                  "CE",
                  // lambda / 30 = 6.94 cm: 14.9 -> 15, 14.2 -> 15, 13.5 -> 13 segments.
                  "GW 1 15 -0.518620 0 0.000000 0.518620 0 0.000000 0.002000",
                  "GW 2 15 -0.493924 0 0.520833 0.493924 0 0.520833 0.002000",
                  "GW 3 13 -0.469227 0 0.937500 0.469227 0 0.937500 0.002000",  //
                  "GE 0",
                  "EX 0 2 8 0 1 0",  // the centre one of the driven element's 15
                  "FR 0 11 0 0 144.000000 0.200000",
                  "RP 0 361 2 1000 0 0 1 90",  //
                  "EN"));
}

TEST(ModelDeck, EachElementKeepsItsOwnDiameterAndTheFeedFollowsTheDrivenElement) {
  // The driven element comes first here, so a feed tied to wire 2 would fail. Its 33 cm over
  // lambda / 30 = 2.31 cm make 14.3, hence 15 segments with the centre at 8.
  YagiModel model{432,
                  {{ElementRole::kDriven, 0, 0, 33, 6},
                   {ElementRole::kReflector, 0, 17, 35, 8},
                   {ElementRole::kDirector, 1, 30, 31, 4}}};
  const std::vector<std::string> cards = Cards(ModelDeck(model, {432, 432, 1}));
  EXPECT_THAT(cards, ::testing::Contains(::testing::EndsWith(" 0.003000")));
  EXPECT_THAT(cards, ::testing::Contains(::testing::EndsWith(" 0.004000")));
  EXPECT_THAT(cards, ::testing::Contains(::testing::EndsWith(" 0.002000")));
  EXPECT_THAT(cards, ::testing::Contains("EX 0 1 8 0 1 0"));
  // A single frequency leaves no interval to divide the range by; the step is written as 0.
  EXPECT_THAT(cards, ::testing::Contains("FR 0 1 0 0 432.000000 0.000000"));
}

TEST(ModelValidity, ThinElementsOn2mNeedNoExtendedKernel) {
  const YagiModel model = NominalModel(Dimensioned(144.3, 10), 4);
  const ModelValidity validity = ValidityOf(model, 146);
  EXPECT_FALSE(validity.ExtendedKernel);
  EXPECT_THAT(validity.Exceeded, ::testing::IsEmpty());
  EXPECT_GT(validity.MinSegmentToRadius, 8);
  EXPECT_THAT(ModelDeck(model, {144, 146, 11}), ::testing::Not(::testing::HasSubstr("EK")));
}

TEST(ModelValidity, FourMillimetresOn23cmTakeTheExtendedKernel) {
  // d / lambda = 0.017: lambda / 30 segments are 3.6 radii.
  const YagiModel model = NominalModel(Dimensioned(1296, 15), 4);
  const ModelValidity validity = ValidityOf(model, 1300);
  EXPECT_TRUE(validity.ExtendedKernel);
  EXPECT_THAT(validity.Exceeded, ::testing::IsEmpty());
  EXPECT_GT(validity.MinSegmentToRadius, 2);
  EXPECT_LT(validity.MinSegmentToRadius, 8);
  EXPECT_THAT(Cards(ModelDeck(model, {1240, 1300, 11})), ::testing::Contains("EK 0"));
}

TEST(ModelValidity, NamesEachLimitATooThickElementCrosses) {
  // 12 mm at 1296 MHz: 2 pi a / lambda = 0.16.
  const ModelValidity thick = ValidityOf(NominalModel(Dimensioned(1296, 6), 12), 1300);
  // Contains, not ElementsAre: segments of about 0.77 cm are also only some 1.3 radii long, so
  // another limit may be listed too.
  EXPECT_THAT(thick.Exceeded, ::testing::Contains(ModelLimit::kElementTooThick));
  EXPECT_NEAR(thick.MaxCircumferenceToWavelength, 3.14159 * 1.2 / (29979.2458 / 1300), 1e-4);

  // 2 cm over 0.77 cm is 2.6, hence 3 segments of 0.67 cm, which is 1.9 radii of 0.35 cm: just
  // short enough to cross this one limit.
  const ModelValidity stubby = ValidityOf({1296, {{ElementRole::kDriven, 0, 0, 2, 7}}}, 1296);
  EXPECT_THAT(stubby.Segments, ::testing::ElementsAre(3));
  EXPECT_THAT(stubby.Exceeded, ::testing::ElementsAre(ModelLimit::kSegmentTooShort));

  // Segments of lambda / 30 at the design frequency are too long for a sweep up to four times it.
  const ModelValidity coarse = ValidityOf({100, {{ElementRole::kDriven, 0, 0, 600, 1}}}, 400);
  // Segments of about 10 cm are 0.13 of the 75 cm wavelength at 400 MHz.
  EXPECT_THAT(coarse.Exceeded, ::testing::ElementsAre(ModelLimit::kSegmentTooLong));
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
