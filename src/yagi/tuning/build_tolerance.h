#pragma once
// How a Yagi behaves as built: a Monte Carlo run of builds whose element lengths and positions
// are off by normal errors, judged in parallel, the same for the same seed; and which element
// matters most, each judged off by one standard deviation alone. The errors are cut off at
// kErrorCutoff standard deviations, and the deviations have their limits, so that no build has
// an element of no length or two elements that meet.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_figures.h"

namespace parayagi {

inline constexpr int kDefaultToleranceBuilds = 200;
inline constexpr double kErrorCutoff = 4;

// The figures of one build, or why there are none. Called from several threads.
using BuildJudge = std::function<Judgement(const YagiModel&)>;

// The largest standard deviations, in mm, for an antenna whose shortest element and closest
// gap between two elements are these: a fifth of the one and a tenth of the other, so that even
// errors at the cutoff leave every element a fifth of the shortest's length and every gap a
// fifth of the closest (two neighbours may move towards each other).
struct ToleranceLimits {
  double LengthSigmaMm;
  double PositionSigmaMm;
};
ToleranceLimits ToleranceLimitsFor(double shortest_element_cm, double closest_gap_cm);

struct ToleranceSettings {
  double LengthSigmaMm;    // standard deviation of each element's length
  double PositionSigmaMm;  // of each element's place on the boom
  int Builds = kDefaultToleranceBuilds;
  std::uint64_t Seed = 1;
  unsigned Workers = 1;
};

struct ToleranceResult {
  int Judged;                // builds with figures
  int Failed;                // builds without: nec2c failed, or the match cannot be built
  int FailedRuns;            // builds whose nec2c run failed
  std::string FirstFailure;  // why the first of them failed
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
