// The helix feed against its targets, beyond the one case of the test suite: every turn count
// at 2.4 GHz with its match, and the helix chosen for a range of wanted widths, both senses and
// other bands. Each figure is nec2c's, checked against nec2c's own output for the deck the
// program writes, read here with sscanf.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "feeds/helix_deck.h"
#include "feeds/helix_run.h"
#include "nec/antenna_figures.h"
#include "nec/nec_deck.h"

namespace parayagi::bench {
namespace {

std::string Path() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

// nec2c run by hand on the deck: the gain and axial ratio of the first pattern row (theta 0).
struct Raw {
  double gain_dbi, axial_ratio;
};

Raw ByHand(const HelixDesign& design) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("helix-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string in = (dir / "helix.nec").string();
  const std::string out = (dir / "helix.out").string();
  std::ofstream(in) << NecDeck(HelixModel(design), HelixSweeps(design));
  const std::string command = "nec2c -i " + in + " -o " + out + " > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "nec2c failed on %s\n", in.c_str());
    std::exit(3);
  }
  std::ifstream file(out);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  std::istringstream pattern(text.substr(text.find("RADIATION PATTERNS")));
  std::string line;
  for (int i = 0; i < 6; ++i) std::getline(pattern, line);
  Raw raw{};
  double theta = 0, phi = 0, vertical = 0, horizontal = 0;
  std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf", &theta, &phi, &vertical, &horizontal,
              &raw.gain_dbi, &raw.axial_ratio);
  return raw;
}

int failures = 0;

const char* Judged(bool pass) {
  if (!pass) ++failures;
  return pass ? "pass" : "FAIL";
}

void EveryTurnCount() {
  std::printf(
      "The helix at 2400 MHz, right-hand, every turn count (nec2c on the program's deck)\n");
  std::printf("%5s %7s %6s %6s %6s %5s %14s %6s %6s %5s  %s\n", "turns", "dBi", "-3dB", "-10dB",
              "AR dB", "F/B", "Z ohm", "Z1", "l mm", "SWR", "AR <= 2 dB, SWR <= 1.5");
  for (int turns = kFewestHelixTurns; turns <= kMostHelixTurns; ++turns) {
    const HelixDesign design = DesignHelix(2400, turns, HelixSense::kRight);
    const ModelRun run = RunNecModel(HelixModel(design), HelixSweeps(design), Path());
    if (run.Result != NecRun::Outcome::kAnalysed) {
      std::fprintf(stderr, "nec2c: %s\n", run.Problem.c_str());
      std::exit(3);
    }
    const std::optional<HelixFigures> f = HelixFiguresOf(run.Steps.front(), design);
    if (!f) {
      std::printf("%5d no -10 dB width: FAIL\n", turns);
      ++failures;
      continue;
    }
    const std::optional<SeriesSection> match = MatchingSection(f->ImpedanceOhm, 50);
    const double swr = match ? StandingWaveRatio(ThroughLine(f->ImpedanceOhm, match->ImpedanceOhm,
                                                             match->ElectricalLengthDeg))
                             : HUGE_VAL;
    std::printf("%5d %7.2f %6.1f %6.1f %6.2f %5.1f %7.1f%+6.1fj %6.1f %6.1f %5.2f  %s\n", turns,
                f->GainDbi, f->BeamWidth3DbDeg, f->BeamWidth10DbDeg, f->AxialRatioDb,
                f->FrontToBackDb, f->ImpedanceOhm.real(), f->ImpedanceOhm.imag(),
                match ? match->ImpedanceOhm : 0,
                match ? match->ElectricalLengthDeg / 360 * design.WavelengthMm : 0, swr,
                Judged(f->AxialRatioDb <= 2 && swr <= 1.5));
  }
}

void ChosenHelices() {
  std::printf("\nThe helix chosen for the width a dish wants, against nec2c by hand\n");
  std::printf("%8s %5s %7s %5s %7s %7s %7s %6s %6s %7s  %s\n", "MHz", "sense", "wanted", "turns",
              "-10dB", "dBi", "by hand", "AR dB", "SWR", "centre", "0.1 dB, AR <= 2, SWR <= 1.5");
  struct Case {
    double mhz;
    HelixSense sense;
    double wanted;
  };
  const Case cases[] = {
      {2400, HelixSense::kRight, 50},  {2400, HelixSense::kRight, 60},
      {2400, HelixSense::kRight, 70},  {2400, HelixSense::kRight, 80},
      {2400, HelixSense::kRight, 90},  {2400, HelixSense::kRight, 100},
      {2400, HelixSense::kLeft, 75},   {1296, HelixSense::kRight, 75},
      {3400, HelixSense::kLeft, 85},   {5760, HelixSense::kRight, 65},
      {10368, HelixSense::kRight, 75},
  };
  for (const Case& c : cases) {
    const HelixFeed feed = DesignHelixFeed(c.mhz, c.sense, c.wanted, Path());
    if (feed.Result != NecRun::Outcome::kAnalysed) {
      std::fprintf(stderr, "nec2c: %s\n", feed.Problem.c_str());
      std::exit(3);
    }
    const Raw raw = ByHand(feed.Design);
    const bool sense = feed.Figures.Sense == RadiatedSense(c.sense);
    const bool pass = std::fabs(raw.gain_dbi - feed.Figures.GainDbi) <= 0.1 &&
                      std::fabs(AxialRatioDb(raw.axial_ratio) - feed.Figures.AxialRatioDb) <= 0.1 &&
                      feed.Figures.AxialRatioDb <= 2 && feed.Match && feed.MatchedSwr <= 1.5 &&
                      sense;
    std::printf("%8g %5s %7.1f %5d %7.1f %7.2f %7.2f %6.2f %6.2f %5.0fmm  %s\n", c.mhz,
                c.sense == HelixSense::kRight ? "right" : "left", c.wanted, feed.Design.Turns,
                feed.Figures.BeamWidth10DbDeg, feed.Figures.GainDbi, raw.gain_dbi,
                feed.Figures.AxialRatioDb, feed.MatchedSwr, feed.Figures.PhaseCentreMm,
                Judged(pass));
  }
}

}  // namespace
}  // namespace parayagi::bench

int main() {
  parayagi::bench::EveryTurnCount();
  parayagi::bench::ChosenHelices();
  std::printf("\n%s\n", parayagi::bench::failures == 0 ? "every helix meets its targets"
                                                       : "some helix misses its targets");
  return parayagi::bench::failures == 0 ? 0 : 1;
}
