#pragma once
// The optimiser and the tolerance run on an element list, with nec2c as the judge over the
// band: most forward gain with F/B and SWR (after the match, if one is asked) held across it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "yagi/tuning/band_judge.h"
#include "yagi/tuning/build_tolerance.h"
#include "yagi/check/design_check.h"
#include "yagi/tuning/design_optimiser.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

// Under a minute on two cores for 15 elements: 21 s where a judge's run takes some 35 ms, 53 s
// on a machine half as fast. Twice the runs gain 0.1 to 0.2 dB there but would not keep to it.
inline constexpr int kDefaultEvaluations = 1200;
inline constexpr std::uint64_t kDefaultSeed = 1;

struct JudgeSettings {
  BandEdges Band;
  std::optional<MatchChoice> Match;
  unsigned Workers;
};

struct Optimisation {
  YagiModel Tuned;
  SearchResult Search;
};

// From `start`, with `more_starts` (as many elements each) seeding the search beside it. None
// when nec2c could not judge a single candidate.
std::optional<Optimisation> OptimiseModel(const YagiModel& start,
                                          const std::vector<YagiModel>& more_starts, bool free_boom,
                                          const BandGoal& goal, const JudgeSettings& judging,
                                          int evaluations, std::uint64_t seed,
                                          std::string_view path_variable,
                                          const SearchListener& listener = {});

std::optional<ToleranceResult> ToleranceOfModel(const YagiModel& design,
                                                const JudgeSettings& judging,
                                                double length_sigma_mm, double position_sigma_mm,
                                                std::uint64_t seed, std::string_view path_variable);

// One German line of how far the optimiser is: evaluations, the best's figures, time left.
std::string ProgressLine(const SearchProgress& progress);

}  // namespace parayagi
