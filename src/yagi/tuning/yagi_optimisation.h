#pragma once
// The optimiser and the tolerance run on an element list, with nec2c as the judge over the
// band: most forward gain with F/B and SWR (after the match, if one is asked) held across it.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "yagi/check/design_check.h"
#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_judge.h"
#include "yagi/tuning/build_tolerance.h"
#include "yagi/tuning/design_optimiser.h"

namespace parayagi {

// Under a minute on two cores for 15 elements: 21 s where a judge's run takes some 35 ms, 53 s
// on a machine half as fast. Twice the runs gain 0.1 to 0.2 dB there but would not keep to it.
inline constexpr int kDefaultEvaluations = 1200;
inline constexpr std::uint64_t kDefaultSeed = 1;

// Beyond this share of its runs failing, the optimiser or the tolerance run has failed too
// (status 3): the search lost a twentieth of its budget, or the percentiles a twentieth of their
// builds. Fewer are said in a warning.
inline constexpr double kMostFailedShare = 0.05;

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

// Says on `err` how many of `runs` runs of nec2c failed for `option`, and why the first did;
// nothing when none did. True when more than kMostFailedShare of them did.
bool SayFailedRuns(std::ostream& err, std::string_view option, int failed, int runs,
                   const std::string& first_failure);

// One line (as spoken) of how far the optimiser is: evaluations, the best's figures, the runs that
// failed, time left; shorter forms as the width asks, never more than `columns` - 1 characters
// (the last column would wrap on some terminals).
std::string ProgressLine(const SearchProgress& progress, int columns);

// The line written over itself on `err`, at the width the terminal behind `terminal_fd` has
// at each moment (80 columns when it does not say), at most ten times a second.
SearchListener ProgressOnTerminal(std::ostream& err, int terminal_fd);

}  // namespace parayagi
