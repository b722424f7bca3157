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
  bool MatchAsBuilt = false;  // the network for the elements as they are (a loaded design's)
};

struct TuningContext {
  BandEdges Band;
  std::string PathVariable;
  int ProgressTerminal;  // the terminal behind `err` for a progress line; -1: none
};

// Each part that was asked for: its figures, or the German reason there are none.
struct OptimisedDesign {
  Optimisation Done;
  BandFigures Before;    // the start as the check computed it
  BandEdges SearchBand;  // the check's band widened by the finer model's shift
  bool GoalMet = false;  // ConfirmGoal: on every step of the check and on the finer model
  bool Respaced;         // DL6WU's spacing over the same boom started the search too
};

struct TuningOutcome {
  std::optional<OptimisedDesign> Optimised;
  std::string OptimiseFailure;
  MatchFitting Matched;
  std::optional<ToleranceResult> Tolerance;
  std::string ToleranceFailure;
  bool Failed = false;  // nec2c was missing or failed, or the match cannot be built
};

// Changes `model` and the build as the request asks. Says on `err` what failed.
TuningOutcome RunTuning(const TuningRequest& request, const TuningContext& context,
                        YagiModel& model, YagiBuild& build, std::ostream& err);

// The figures the goal is held against: the gain at the design frequency, the least F/B and
// the greatest SWR over `steps` (through `network` when given, else as the steps have it).
BandFigures BandFiguresOf(double gain_dbi, const std::vector<StepFigures>& steps,
                          const std::optional<FeedMatch>& network = {});

// The optimised antenna meets the goal when the check of the antenna as built (with its match)
// finds it met at every step of the band, and the finer model too; `checked` none: the check
// failed. Sets the outcome's GoalMet and says on `err` when the goal was missed.
void ConfirmGoal(const TuningRequest& request, const std::optional<CheckFigures>& checked,
                 TuningOutcome& outcome, std::ostream& err);

}  // namespace parayagi
