#include "yagi/nec_output_parse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "yagi/yagi_analysis.h"

namespace parayagi {
namespace {

// nec2c's output for yagi_3_144.nec: the deck of `parayagi yagi --frequency 144 --elements 3`
// with the pattern cut to four directions.
std::string Fixture() {
  std::ifstream in(PARAYAGI_SOURCE_DIR "/tests/yagi/fixtures/yagi_3_144.out", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ParseNecOutput, ReadsFeedImpedanceAndHorizontalGains) {
  const std::optional<NecFigures> figures = ParseNecOutput(Fixture(), 2);
  ASSERT_TRUE(figures);
  EXPECT_DOUBLE_EQ(figures->FeedImpedanceOhm.real(), 29.028);
  EXPECT_DOUBLE_EQ(figures->FeedImpedanceOhm.imag(), 19.898);
  EXPECT_DOUBLE_EQ(figures->ForwardGainDbi, 8.99);
  EXPECT_DOUBLE_EQ(figures->BackGainDbi, -2.74);
}

TEST(ParseNecOutput, RefusesOutputWithoutTheFeedOrThePattern) {
  const std::string output = Fixture();
  EXPECT_FALSE(ParseNecOutput(output, 1)) << "wire 1 is not fed";
  EXPECT_FALSE(ParseNecOutput(output.substr(0, output.find("RADIATION PATTERNS")), 2));
  EXPECT_FALSE(ParseNecOutput(output.substr(0, output.find("ANTENNA INPUT PARAMETERS")), 2));
  // The table heading without its rows, as a run that stopped there leaves it.
  const std::size_t back = output.find("   90.00    180.00");
  EXPECT_FALSE(ParseNecOutput(output.substr(0, back), 2));
  EXPECT_FALSE(ParseNecOutput("", 2));
}

TEST(AnalysisOf, GivesFrontToBackAndSwrAgainstFiftyOhms) {
  const YagiAnalysis matched = AnalysisOf({10, -10, {50, 0}});
  EXPECT_DOUBLE_EQ(matched.GainDbi, 10);
  EXPECT_DOUBLE_EQ(matched.FrontToBackDb, 20);
  EXPECT_DOUBLE_EQ(matched.Swr50, 1);
  EXPECT_DOUBLE_EQ(AnalysisOf({0, 0, {25, 0}}).Swr50, 2);
  EXPECT_DOUBLE_EQ(AnalysisOf({0, 0, {100, 0}}).Swr50, 2);
  // |(z - 50) / (z + 50)| for 50 + j50 is 1 / sqrt(5).
  const double reflection = 1 / std::sqrt(5.0);
  EXPECT_NEAR(AnalysisOf({0, 0, {50, 50}}).Swr50, (1 + reflection) / (1 - reflection), 1e-12);
  EXPECT_TRUE(std::isinf(AnalysisOf({0, 0, {0, 30}}).Swr50)) << "a pure reactance";
}

}  // namespace
}  // namespace parayagi
