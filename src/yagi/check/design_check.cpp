#include "yagi/check/design_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "yagi/design/yagi_run.h"

namespace parayagi {
namespace {

// The bands, and how much of the two widest a Yagi is checked over: 23 cm and 13 cm are
// wider than a long Yagi holds its figures, so the part round the design frequency is taken.
struct AmateurBand {
  BandEdges Edges;
  double CheckedMhz;  // 0: all of it
};
constexpr std::array<AmateurBand, 5> kAmateurBands = {
    {{{50, 52}, 0}, {{144, 146}, 0}, {{430, 440}, 0}, {{1240, 1300}, 10}, {{2300, 2450}, 20}}};
constexpr double kOtherwise = 0.01;

}  // namespace

BandEdges DefaultBand(double frequency_mhz) {
  for (const AmateurBand& band : kAmateurBands) {
    const BandEdges& edges = band.Edges;
    if (frequency_mhz < edges.LowMhz || frequency_mhz > edges.HighMhz) continue;
    if (band.CheckedMhz == 0) return edges;
    // Centred on the design frequency, moved inside the band at its edges.
    const double low = std::clamp(frequency_mhz - band.CheckedMhz / 2, edges.LowMhz,
                                  edges.HighMhz - band.CheckedMhz);
    return {low, low + band.CheckedMhz};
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
