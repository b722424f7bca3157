#pragma once
// What the yagi command writes of the antenna as built besides its results: the design file
// (--save) and the build sheet (--sheet).

#include <optional>
#include <string>

#include "dialogue/results.h"
#include "yagi/check/design_check.h"
#include "yagi/design/drilling_plan.h"
#include "yagi/design/yagi_build.h"
#include "yagi/results/yagi_results.h"
#include "yagi/tuning/tuning_run.h"

namespace parayagi {

struct BuiltAntenna {
  const YagiBuild& Build;
  const YagiModel& Model;
  const BandEdges& Band;
  const DrillingPlan& Drilling;
  const TuningRequest& Tuning;
  const TuningOutcome& Tuned;
  std::string Name;     // the heading of the sheet
  std::string Program;  // name and version
};

// Each empty when written, else the German reason, for after the option.
std::string SaveDesign(const std::string& path, const BuiltAntenna& antenna);
std::string WriteSheet(const std::string& path, const BuiltAntenna& antenna, const Results& results,
                       const std::optional<CheckOutcome>& check);

}  // namespace parayagi
