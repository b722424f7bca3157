#pragma once
// The optimiser's, the match's and the tolerance run's result groups, in that order.

#include <vector>

#include "dialogue/results.h"
#include "yagi/design/yagi_model.h"
#include "yagi/tuning/tuning_run.h"

namespace parayagi {

// The network's parts as the match's group lists them.
std::vector<Quantity> NetworkQuantities(const FeedMatch& match, double velocity_factor);

// The groups of the parts `request` asked for; `model` is the antenna they ended with, `checked`
// its check (the optimised antenna's figures are the check's).
std::vector<ResultGroup> TuningGroups(const TuningRequest& request, const TuningOutcome& outcome,
                                      const YagiModel& model,
                                      const std::optional<CheckFigures>& checked);

}  // namespace parayagi
