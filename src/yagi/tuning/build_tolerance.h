#pragma once
// How a Yagi behaves as built: a Monte Carlo run of builds whose element lengths and positions
// are off by normal errors, judged in parallel, the same for the same seed; and which element
// matters most, each judged off by one standard deviation alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_figures.h"

namespace parayagi {

inline constexpr int kDefaultToleranceBuilds = 200;

// The figures of one build; none when they could not be had. Called from several threads.
using BuildJudge = std::function<std::optional<BandFigures>(const YagiModel&)>;

struct ToleranceSettings {
  double LengthSigmaMm;    // standard deviation of each element's length
  double PositionSigmaMm;  // of each element's place on the boom
  int Builds = kDefaultToleranceBuilds;
  std::uint64_t Seed = 1;
  unsigned Workers = 1;
};

struct ToleranceResult {
  int Judged;  // builds with figures
  int Failed;  // builds nec2c could not judge
  double GainDbiP5;
  double FrontToBackDbP5;  // of each build's least F/B across the band
  double SwrP95;           // of each build's greatest SWR across the band
  // Per element, in the model's order: the most the figures move when this element alone is
  // off by one standard deviation, longer or shorter, further or nearer, a dB of gain or F/B
  // weighing as 0.05 of SWR (as the optimiser weighs them). No noise of other elements and no
  // seed in it: the same element for every seed.
  std::vector<double> Sensitivity;
  std::optional<std::size_t> MostSensitiveElement;  // none when no element moves anything
};

// None when fewer than two builds could be judged.
std::optional<ToleranceResult> RunTolerance(const YagiModel& design, const BuildJudge& judge,
                                            const ToleranceSettings& settings);

// The p-quantile (0..1) with linear interpolation between order statistics (Hyndman and Fan's
// type 7, as spreadsheets and R compute it). `values` must not be empty.
double Percentile(std::vector<double> values, double p);

}  // namespace parayagi
