#pragma once
// The design check's charts asked for: which of them, and whether they go to the terminal
// below the results or to files.

#include <optional>
#include <string>

#include "dialogue/command_words.h"
#include "yagi/check/check_figures.h"
#include "yagi/check/yagi_charts.h"

namespace parayagi {

struct PlotRequest {
  YagiPlot Charts;                  // all when only --plot-file is given
  std::optional<std::string> File;  // to files instead of the terminal
};

// The charts to `plot.File`, the second of two to SecondChartPath. Empty on success, else the
// reason as spoken, for after the option's name.
std::string WritePlotFiles(const CheckFigures& figures, const PlotRequest& plot);

// The charts on the terminal of the context's output, one below the other. When that is no
// terminal, or takes no more, one line on the context's error stream and nothing written.
void ShowPlots(const CheckFigures& figures, YagiPlot charts, CommandContext& context);

}  // namespace parayagi
