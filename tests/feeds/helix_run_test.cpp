// The helix for a dish through nec2c: the turns it picks for the width asked, and its figures
// against nec2c's own output for the deck the program writes, read here without the engine's
// parser.
#include "feeds/helix_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "feeds/helix_deck.h"
#include "nec/antenna_figures.h"
#include "nec/nec_deck.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

std::string Nec2c() {
  std::stringstream path(testing::SystemPath());
  for (std::string dir; std::getline(path, dir, ':');) {
    if (std::filesystem::exists(dir + "/nec2c")) return dir + "/nec2c";
  }
  return "nec2c";
}

// nec2c's output of the deck: the impedance and the first pattern row (theta 0, phi 0).
struct RawFigures {
  double resistance, reactance, gain_dbi, axial_ratio;
  std::string sense;
};

RawFigures RunByHand(const std::string& deck) {
  const testing::TemporaryDirectory dir("helix-run");
  const std::string in = (dir.Path() / "helix.nec").string();
  const std::string out = (dir.Path() / "helix.out").string();
  std::ofstream(in) << deck;
  const testing::ProgramRun run = testing::RunWithPipes({Nec2c(), "-i", in, "-o", out}, false);
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream file(out);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  RawFigures raw{};
  std::istringstream input(text.substr(text.find("ANTENNA INPUT PARAMETERS")));
  std::string line;
  for (int i = 0; i < 4; ++i) std::getline(input, line);
  std::istringstream row(line);
  double skip = 0;
  for (int i = 0; i < 6; ++i) row >> skip;
  row >> raw.resistance >> raw.reactance;
  std::istringstream pattern(text.substr(text.find("RADIATION PATTERNS")));
  for (int i = 0; i < 6; ++i) std::getline(pattern, line);
  std::istringstream first(line);
  double theta = 0, phi = 0, vertical = 0, horizontal = 0, tilt = 0;
  first >> theta >> phi >> vertical >> horizontal >> raw.gain_dbi >> raw.axial_ratio >> tilt >>
      raw.sense;
  EXPECT_EQ(theta, 0);
  EXPECT_EQ(phi, 0);
  return raw;
}

// The uplink helix for an offset dish that wants 75 degrees at -10 dB.
TEST(HelixRun, TheUplinkHelixIsNec2csAndMeetsTheTargets) {
  const HelixFeed feed = DesignHelixFeed(2400, HelixSense::kRight, 75, testing::SystemPath());
  ASSERT_EQ(feed.Result, NecRun::Outcome::kAnalysed) << feed.Problem;
  EXPECT_EQ(feed.Design.Turns, 7);
  EXPECT_NEAR(feed.Figures.BeamWidth10DbDeg, 75, 4);
  EXPECT_FALSE(feed.WidestTaken || feed.NarrowestTaken);
  const RawFigures raw = RunByHand(NecDeck(HelixModel(feed.Design), HelixSweeps(feed.Design)));
  EXPECT_NEAR(feed.Figures.GainDbi, raw.gain_dbi, 0.1);
  EXPECT_NEAR(feed.Figures.AxialRatioDb, -20 * std::log10(raw.axial_ratio), 0.1);
  EXPECT_EQ(raw.sense, "RIGHT");
  EXPECT_EQ(feed.Figures.Sense, Polarisation::kRight);
  EXPECT_NEAR(feed.Figures.ImpedanceOhm.real(), raw.resistance, 0.1);
  EXPECT_NEAR(feed.Figures.ImpedanceOhm.imag(), raw.reactance, 0.1);
  // At its design frequency: circular within 2 dB, and matched within 1.5.
  EXPECT_LE(feed.Figures.AxialRatioDb, 2);
  ASSERT_TRUE(feed.Match);
  EXPECT_LE(feed.MatchedSwr, 1.5);
  EXPECT_NEAR(feed.MatchedSwr, 1, 1e-6);
  // The beam comes from inside the winding, not from the plate or beyond the end.
  EXPECT_GT(feed.Figures.PhaseCentreMm, feed.Design.PinHeightMm);
  EXPECT_LT(feed.Figures.PhaseCentreMm, feed.Design.LengthMm);
  EXPECT_GT(feed.Figures.FrontToBackDb, 10);
}

TEST(HelixRun, WoundTheOtherWayItIsLeftHand) {
  const HelixDesign helix = DesignHelix(2400, 5, HelixSense::kLeft);
  const ModelRun run = RunNecModel(HelixModel(helix), HelixSweeps(helix), testing::SystemPath());
  ASSERT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  const std::optional<HelixFigures> figures = HelixFiguresOf(run.Steps.front(), helix);
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->Sense, Polarisation::kLeft);
  EXPECT_LE(figures->AxialRatioDb, 2);
}

TEST(HelixRun, WithoutNec2cNothingIsDesigned) {
  const HelixFeed feed = DesignHelixFeed(2400, HelixSense::kRight, 75, "/nonexistent");
  EXPECT_EQ(feed.Result, NecRun::Outcome::kProgramMissing);
}

}  // namespace
}  // namespace parayagi
