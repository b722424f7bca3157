#include "yagi/check/design_check.h"

#include <algorithm>
#include <array>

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
  return {frequency_mhz * (1 - kOtherwise), frequency_mhz * (1 + kOtherwise)};
}

std::vector<Sweep> CheckSweeps(const YagiModel& model, const BandEdges& band) {
  return {{{model.FrequencyMhz, model.FrequencyMhz, 1}, kYagiCuts},
          {{band.LowMhz, band.HighMhz, kCheckSteps}, kYagiLobeCuts}};
}

std::string CheckDeck(const YagiModel& model, const BandEdges& band) {
  return NecDeck(NecModelOf(model), CheckSweeps(model, band));
}

DesignCheck CheckDesign(const YagiModel& model, const BandEdges& band,
                        const std::optional<FeedMatch>& match, std::string_view path_variable) {
  DesignCheck check{NecRun::Outcome::kAnalysed,
                    {},
                    band,
                    ValidityOf(model, std::max(band.HighMhz, model.FrequencyMhz)),
                    std::nullopt,
                    {},
                    {},
                    0};
  // The finer model needs forward and back alone: its figures are held against the check's.
  const NecModel finer = NecModelOf(model, kFinerSegmentsPerWavelength);
  std::vector<Sweep> finer_sweeps = CheckSweeps(model, band);
  for (Sweep& sweep : finer_sweeps) sweep.Cuts = kYagiForwardBackCuts;
  std::array<ModelRun, 2> runs;
  try {
    RunInParallel(runs.size(), static_cast<unsigned>(runs.size()), [&](std::size_t i) {
      runs[i] = i == 0 ? RunNecModel(NecModelOf(model), CheckSweeps(model, band), path_variable)
                       : RunNecModel(finer, finer_sweeps, path_variable);
    });
  } catch (const EndingDuringRuns& ending) {
    check.Result = NecRun::Outcome::kInterrupted;
    check.Signal = ending.signal;
    return check;
  }
  const ModelRun& run = runs[0];
  check.Result = run.Result;
  check.Problem = run.Problem;
  check.Signal = run.Signal;
  if (run.Result != NecRun::Outcome::kAnalysed) return check;
  const std::vector<SweepStep> band_steps(run.Steps.begin() + 1, run.Steps.end());
  check.Figures = CheckFiguresOf(run.Steps.front(), band_steps, match);
  if (runs[1].Result == NecRun::Outcome::kAnalysed) {
    std::vector<int> segments;
    for (const Wire& wire : finer.Wires) segments.push_back(wire.Segments);
    check.Figures->Finer =
        ConvergenceOf(*check.Figures, runs[1].Steps, match, kFinerSegmentsPerWavelength, segments);
  } else {
    check.FinerProblem = runs[1].Problem;
  }
  check.Findings = VerdictOf(*check.Figures, check.Validity);
  return check;
}

}  // namespace parayagi
