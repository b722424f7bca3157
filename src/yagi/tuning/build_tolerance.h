#pragma once
// How a Yagi behaves as built: a Monte Carlo run of builds whose element lengths and positions
// are off by normal errors, judged in parallel, the same for the same seed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "yagi/tuning/band_figures.h"
#include "yagi/design/yagi_model.h"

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
  // Per element, in the model's order: the share of the variance of gain, F/B and SWR (summed
  // over the three) that this element's errors explain, by linear regression on them.
  std::vector<double> Sensitivity;
  std::size_t MostSensitiveElement;  // index into the model's elements
};

// None when fewer than two builds could be judged.
std::optional<ToleranceResult> RunTolerance(const YagiModel& design, const BuildJudge& judge,
                                            const ToleranceSettings& settings);

// The p-quantile (0..1) with linear interpolation between order statistics (Hyndman and Fan's
// type 7, as spreadsheets and R compute it). `values` must not be empty.
double Percentile(std::vector<double> values, double p);

}  // namespace parayagi
