#pragma once
// What the optimiser, the 50 ohm match and the tolerance run do to a Yagi, in that order: the
// element list optimised, the network fitted to the optimised antenna, the tolerance of the
// result; the build's cut list follows every change.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "yagi/check/design_check.h"
#include "yagi/design/yagi_build.h"
#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_judge.h"
#include "yagi/tuning/match_fitting.h"
#include "yagi/tuning/yagi_optimisation.h"

namespace parayagi {

struct TuningRequest {
  bool Optimise;
  bool FreeBoom;
  BandGoal Goal;
  int Evaluations;
  std::uint64_t Seed;
  std::optional<double> LengthToleranceMm;  // with it the tolerance run
  double PositionToleranceMm;
  std::optional<MatchChoice> Match;
};

struct TuningContext {
  BandEdges Band;
  std::string PathVariable;
  int ProgressTerminal;  // the terminal behind `err` for a progress line; -1: none
};

// Each part that was asked for: its figures, or the German reason there are none.
struct OptimisedDesign {
  Optimisation Done;
  bool GoalMet;   // the search's 5 steps and the check's 11 agree
  bool Respaced;  // DL6WU's spacing over the same boom started the search too
};

struct TuningOutcome {
  std::optional<OptimisedDesign> Optimised;
  std::string OptimiseFailure;
  MatchFitting Matched;
  std::optional<ToleranceResult> Tolerance;
  std::string ToleranceFailure;
  bool Failed = false;  // nec2c was missing or failed, or the match cannot be built
};

// Changes `model` and the build as the request asks. Says on `err` what failed, and that the
// goal was missed.
TuningOutcome RunTuning(const TuningRequest& request, const TuningContext& context,
                        YagiModel& model, YagiBuild& build, std::ostream& err);

}  // namespace parayagi
