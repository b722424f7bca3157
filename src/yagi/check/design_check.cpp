/*
 * Plans the solver runs of a check, carries them out in parallel and gathers their results into
 * figures and a verdict. The first run is the model itself, the rest share out the frequencies of
 * a finer model. Both put the design frequency first and the band's steps after it in ascending
 * order, and CheckDesign relies on that order when it splits and joins the steps. A failed first
 * run ends the check, a failed finer run only costs the comparison.
 */
#include "yagi/check/design_check.h"

#include <algorithm>
#include <array>
#include <utility>

#include "nec/nec_deck.h"
#include "nec/parallel_runs.h"

namespace parayagi {
namespace {

constexpr std::array<BandEdges, 5> kAmateurBands = {
    {{50, 52}, {144, 146}, {430, 440}, {1240, 1300}, {2300, 2450}}};
constexpr double kOtherwise = 0.01;

}  // namespace

BandEdges DefaultBand(double frequency_mhz) {
  for (const BandEdges& band : kAmateurBands) {
    if (frequency_mhz >= band.LowMhz && frequency_mhz <= band.HighMhz) return band;
  }
  // 100 MHz lies in none of the bands and gives 99 to 101 MHz.
  return {frequency_mhz * (1 - kOtherwise), frequency_mhz * (1 + kOtherwise)};
}

std::vector<Sweep> CheckSweeps(const YagiModel& model, const BandEdges& band) {
  // The design frequency is a sweep of a single step and must stay first: CheckDesign takes the
  // first step of the run for it.
  return {{{model.FrequencyMhz, model.FrequencyMhz, 1}, kYagiCuts},
          {{band.LowMhz, band.HighMhz, kCheckSteps}, kYagiLobeCuts}};
}

std::string CheckDeck(const YagiModel& model, const BandEdges& band) {
  return NecDeck(NecModelOf(model), CheckSweeps(model, band));
}

std::vector<CheckRun> CheckRuns(const YagiModel& model, const BandEdges& band) {
  std::vector<CheckRun> runs = {{NecModelOf(model), CheckSweeps(model, band)}};
  // The finer model's frequencies, the design's first, in kFinerRuns runs of a few each.
  const NecModel finer = NecModelOf(model, kFinerSegmentsPerWavelength);
  // Eleven steps have ten gaps between them, so 144 to 146 MHz goes in steps of 0.2 MHz.
  const double step = (band.HighMhz - band.LowMhz) / (kCheckSteps - 1);
  const auto band_step = [&](int i) { return band.LowMhz + i * step; };
  const int total = kCheckSteps + 1;
  int first = 0;  // counting the design frequency as 0, the band's steps from 1
  for (int k = 0; k < kFinerRuns; ++k) {
    // Integer shares that together cover the total exactly. With 12 frequencies and 4 runs the
    // ends are 3, 6, 9 and 12: the first run gets the design frequency and band steps 1 and 2, the
    // second band steps 3 to 5.
    const int end = total * (k + 1) / kFinerRuns;
    // With more runs than frequencies some shares would be empty; they make no run.
    if (end <= first) continue;
    CheckRun run{finer, {}};
    const int from = std::max(first, 1);
    if (first == 0) {
      run.Sweeps.push_back({{model.FrequencyMhz, model.FrequencyMhz, 1}, kYagiForwardBackCuts});
    }
    if (end > from) {
      // Band steps count from 1 here but band_step from 0, and end is exclusive, hence from - 1
      // and end - 2. For from = 3 and end = 6 that is band_step(2) to band_step(4), 3 steps.
      run.Sweeps.push_back(
          {{band_step(from - 1), band_step(end - 2), end - from}, kYagiForwardBackCuts});
    }
    runs.push_back(std::move(run));
    first = end;
  }
  return runs;
}

DesignCheck CheckDesign(const YagiModel& model, const BandEdges& band,
                        const std::optional<FeedMatch>& match, std::string_view path_variable) {
  // Validity is taken at the highest frequency run, where the wavelength is shortest and the
  // elements are thickest measured in it.
  DesignCheck check{NecRun::Outcome::kAnalysed,
                    {},
                    band,
                    ValidityOf(model, std::max(band.HighMhz, model.FrequencyMhz)),
                    std::nullopt,
                    {},
                    {},
                    0};
  const std::vector<CheckRun> runs = CheckRuns(model, band);
  // Sized beforehand, so each parallel run writes to its own element and the vector never moves.
  std::vector<ModelRun> done(runs.size());
  try {
    RunInParallel(runs.size(), CoreCount(), [&](std::size_t i) {
      done[i] = RunNecModel(runs[i].Model, runs[i].Sweeps, path_variable);
    });
  } catch (const EndingDuringRuns& ending) {
    check.Result = NecRun::Outcome::kInterrupted;
    check.Signal = ending.signal;
    return check;
  }
  const ModelRun& run = done.front();
  check.Result = run.Result;
  check.Problem = run.Problem;
  check.Signal = run.Signal;
  if (run.Result != NecRun::Outcome::kAnalysed) return check;
  const std::vector<SweepStep> band_steps(run.Steps.begin() + 1, run.Steps.end());
  check.Figures = CheckFiguresOf(run.Steps.front(), band_steps, match);
  std::vector<SweepStep> finer_steps;
  for (std::size_t i = 1; i < done.size(); ++i) {
    // The comparison needs every finer frequency, so one failed run drops them all; the coarse
    // figures stay.
    if (done[i].Result != NecRun::Outcome::kAnalysed) {
      check.FinerProblem = done[i].Problem;
      break;
    }
    finer_steps.insert(finer_steps.end(), done[i].Steps.begin(), done[i].Steps.end());
  }
  if (check.FinerProblem.empty()) {
    std::vector<int> segments;
    // All finer runs hold the same model, so the first of them can stand for its segment counts.
    for (const Wire& wire : runs[1].Model.Wires) segments.push_back(wire.Segments);
    check.Figures->Finer =
        ConvergenceOf(*check.Figures, finer_steps, match, kFinerSegmentsPerWavelength, segments);
  }
  // Comes after Finer is set, because the convergence warnings are drawn from it.
  check.Findings = VerdictOf(*check.Figures, check.Validity);
  return check;
}

}  // namespace parayagi
