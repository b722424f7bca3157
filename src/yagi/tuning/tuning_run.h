#pragma once
// The `yagi` command's optimiser, build tolerance and 50 ohm match: their options, the check of
// their words, and what they do to the element list and add to the results.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogue/command_refusal.h"
#include "dialogue/command_words.h"
#include "dialogue/results.h"
#include "yagi/tuning/band_judge.h"
#include "yagi/design/yagi_model.h"
#include "yagi/results/yagi_results.h"

namespace parayagi {

const std::vector<CommandOption>& TuningOptions();

struct TuningRequest {
  bool Optimise;
  bool FreeBoom;
  BandGoal Goal;
  int Evaluations;
  std::uint64_t Seed;
  std::optional<double> LengthToleranceMm;  // --tolerance; with it the run
  double PositionToleranceMm;
  std::optional<MatchChoice> Match;
};

// None after a refusal written through `check`.
std::optional<TuningRequest> CheckTuningWords(const CommandWords& words, ArgumentCheck& check);

struct TuningContext {
  BandEdges Band;
  std::string PathVariable;
  bool ShowProgress;  // a progress line on `err`
};

// Optimises and matches `model` (changing it and the build's cut list as they ask), runs the
// tolerance run on the result, and returns the groups for the results. The exit status goes to
// `status` (3 when nec2c is missing or fails or the match cannot be built) with a German line
// on `err`.
std::vector<ResultGroup> RunTuning(const TuningRequest& request, const TuningContext& context,
                                   YagiModel& model, YagiBuild& build, std::ostream& err,
                                   int& status);

}  // namespace parayagi
