#include "yagi/check/design_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "yagi/design/yagi_run.h"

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

DesignCheck CheckDesign(const YagiModel& model, const BandEdges& band,
                        std::string_view path_variable) {
  const std::vector<FrequencySweep> sweeps = {{model.FrequencyMhz, model.FrequencyMhz, 1},
                                              {band.LowMhz, band.HighMhz, kCheckSteps}};
  DesignCheck check{NecRun::Outcome::kAnalysed,
                    {},
                    band,
                    ValidityOf(model, std::max(band.HighMhz, model.FrequencyMhz)),
                    std::nullopt,
                    {}};
  const ModelRun run = RunModel(model, sweeps, path_variable);
  check.Result = run.Result;
  check.Problem = run.Problem;
  check.Signal = run.Signal;
  if (run.Result != NecRun::Outcome::kAnalysed) return check;
  const std::vector<SweepStep> band_steps(run.Steps.begin() + 1, run.Steps.end());
  check.Figures = CheckFiguresOf(run.Steps.front(), band_steps);
  check.Findings = VerdictOf(*check.Figures, check.Validity);
  return check;
}

}  // namespace parayagi
