/*
 * Sends the charts that were asked for either to files or to the terminal, one after the other,
 * and stops at the first that fails. A failure comes back as text in the one case and goes to the
 * error stream in the other.
 */
#include "yagi/check/yagi_plot_output.h"

#include <vector>

#include "dialogue/chart_render.h"
#include "dialogue/chart_terminal.h"

namespace parayagi {

std::string WritePlotFiles(const CheckFigures& figures, const PlotRequest& plot) {
  const std::vector<Chart> charts = YagiCharts(figures, plot.Charts);
  std::string failure;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    // The file name is dereferenced unchecked, so callers must have set it.
    const std::string path = i == 0 ? *plot.File : SecondChartPath(*plot.File);
    failure = WriteChartFile(charts[i], path, DefaultChartSize(charts[i]));
    if (!failure.empty()) break;
  }
  // Reached after a failure as well, since the loop breaks rather than returns.
  ReleaseChartFonts();
  return failure;
}

void ShowPlots(const CheckFigures& figures, YagiPlot charts, CommandContext& context) {
  // The results go first; the charts are written past the stream, to its descriptor.
  context.out.flush();
  for (const Chart& chart : YagiCharts(figures, charts)) {
    std::string error;
    if (!ShowChartOnTerminal(chart, context.out_fd, context.graphics, error)) {
      context.err << "parayagi yagi: --plot " << error << '\n';
      return;
    }
  }
}

}  // namespace parayagi
