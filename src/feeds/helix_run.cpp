/*
 * Finds the number of turns whose -10 dB width comes nearest to what the dish wants, by analysing
 * every permitted helix. The designs run in parallel, each into its own slot, and are then judged
 * in order of turns. HelixFiguresOf reduces a run to figures, or to none when the pattern does not
 * yield them. The winner alone gets a matching section to the cable. A signal during the runs
 * leaves as an exception for the caller to handle.
 */
#include "feeds/helix_run.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "feeds/helix_deck.h"
#include "nec/antenna_figures.h"
#include "nec/parallel_runs.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr double kCableOhm = 50;

// One cut without a width voids the mean, as an average over the rest would hide a lopsided beam.
// The step must hold at least one cut.
std::optional<double> MeanOfCuts(const SweepStep& step, double below_db) {
  double sum = 0;
  for (const PatternCut& cut : step.Cuts) {
    const std::optional<double> width = WidthBelowForwardDeg(cut, below_db);
    if (!width) return std::nullopt;
    sum += *width;
  }
  return sum / static_cast<double>(step.Cuts.size());
}

}  // namespace

std::optional<HelixFigures> HelixFiguresOf(const SweepStep& step, const HelixDesign& design) {
  const std::optional<double> three = MeanOfCuts(step, 3);
  const std::optional<double> ten = MeanOfCuts(step, 10);
  if (!three || !ten) return std::nullopt;
  const PatternCut& first = step.Cuts.front();
  double centre = 0;
  for (const PatternCut& cut : step.Cuts) {
    // Half the -10 dB width limits the fit to the main lobe: a 100 degree beam is used out to 50
    // degrees from the axis.
    const std::optional<double> z =
        PhaseCentreM(cut, *ten / 2, design.WavelengthMm / 1000, RadiatedSense(design.Sense));
    if (!z) return std::nullopt;
    centre += *z * 1000 / static_cast<double>(step.Cuts.size());
  }
  // The sweep starts at theta 0, so the front entries of the first cut are the values on the axis.
  return HelixFigures{
      .GainDbi = step.ForwardGainDbi(),
      .BeamWidth3DbDeg = *three,
      .BeamWidth10DbDeg = *ten,
      .AxialRatioDb = AxialRatioDb(first.AxialRatio.front()),
      .Sense = first.Sense.front(),
      .FrontToBackDb = step.ForwardGainDbi() - step.BackGainDbi(),
      .ImpedanceOhm = step.ImpedanceOhm,
      .PhaseCentreMm = centre,
  };
}

HelixFeed DesignHelixFeed(double frequency_mhz, HelixSense sense, double wanted_10db_deg,
                          std::string_view path_variable) {
  const int count = kMostHelixTurns - kFewestHelixTurns + 1;
  // Sized before the runs start, so each thread writes its own element and the vector never moves.
  std::vector<ModelRun> runs(static_cast<std::size_t>(count));
  std::vector<HelixDesign> designs;
  for (int turns = kFewestHelixTurns; turns <= kMostHelixTurns; ++turns) {
    designs.push_back(DesignHelix(frequency_mhz, turns, sense));
  }
  RunInParallel(designs.size(), CoreCount(), [&](std::size_t i) {
    runs[i] = RunNecModel(HelixModel(designs[i]), HelixSweeps(designs[i]), path_variable);
  });

  HelixFeed feed{};
  feed.WantedBeamWidth10DbDeg = wanted_10db_deg;
  std::optional<std::size_t> nearest;
  std::vector<std::optional<HelixFigures>> figures(designs.size());
  for (std::size_t i = 0; i < designs.size(); ++i) {
    // One failed run fails the whole design, since the best helix might have been the one lost.
    if (runs[i].Result != NecRun::Outcome::kAnalysed) {
      feed.Result = runs[i].Result;
      feed.Problem = runs[i].Problem;
      feed.Design = designs[i];
      return feed;
    }
    figures[i] = HelixFiguresOf(runs[i].Steps.front(), designs[i]);
    if (!figures[i]) continue;
    const auto miss = [&](std::size_t k) {
      return std::fabs(figures[k]->BeamWidth10DbDeg - wanted_10db_deg);
    };
    // The strict comparison keeps the earlier design on a tie: wanting 100 degrees, 110 and 90
    // miss equally and the helix with fewer turns stays.
    if (!nearest || miss(i) < miss(*nearest)) nearest = i;
  }
  if (!nearest) {
    feed.Result = NecRun::Outcome::kFailed;
    feed.Problem = Tr("das Diagramm der Wendel fällt in nec2c nicht um 10 dB ab");
    feed.Design = designs.front();
    return feed;
  }
  feed.Result = NecRun::Outcome::kAnalysed;
  feed.Design = designs[*nearest];
  feed.Figures = *figures[*nearest];
  const auto width_of = [&](std::size_t k) {
    return figures[k] ? figures[k]->BeamWidth10DbDeg : wanted_10db_deg;
  };
  // Being at the end of the range is not enough: if 3 turns give 90 degrees, a wish for 110 sets
  // the flag and one for 88 does not.
  feed.WidestTaken = *nearest == 0 && wanted_10db_deg > width_of(0);
  feed.NarrowestTaken =
      *nearest == designs.size() - 1 && wanted_10db_deg < width_of(designs.size() - 1);
  feed.Match = MatchingSection(feed.Figures.ImpedanceOhm, kCableOhm);
  if (feed.Match) {
    // The impedance is carried through the section found, so the SWR is a computed result and not
    // an assumed 1.
    feed.MatchedSwr =
        StandingWaveRatio(ThroughLine(feed.Figures.ImpedanceOhm, feed.Match->ImpedanceOhm,
                                      feed.Match->ElectricalLengthDeg),
                          kCableOhm);
    feed.MatchTubeDiameterMm =
        AirCoaxTubeDiameter(feed.Match->ImpedanceOhm, feed.Design.WireDiameterMm);
    // 360 electrical degrees are one wavelength, unshortened in air: 90 degrees at 125 mm make
    // 31.25 mm.
    feed.MatchLengthMm = feed.Match->ElectricalLengthDeg / 360 * feed.Design.WavelengthMm;
  }
  return feed;
}

}  // namespace parayagi
