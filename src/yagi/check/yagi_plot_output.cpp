#include "yagi/check/yagi_plot_output.h"

#include <vector>

#include "dialogue/chart_render.h"
#include "dialogue/chart_terminal.h"

namespace parayagi {

bool PlotWords(const CommandWords& words, ArgumentCheck& check, std::optional<PlotRequest>& plot) {
  const std::optional<std::string> name = words.Word("--plot");
  const std::optional<std::string> file = words.Word("--plot-file");
  if (!name && !file) return true;
  std::optional<YagiPlot> charts = YagiPlot::kAll;
  if (name) charts = YagiPlotByName(*name);
  if (!charts) {
    return check.Refuse("--plot", "\"" + *name + "\" gibt es nicht (pattern, swr oder all).");
  }
  if (file && !ChartFileKindOf(*file)) {
    return check.Refuse("--plot-file", "\"" + *file + "\" endet nicht auf .png, .svg oder .pdf.");
  }
  plot = PlotRequest{*charts, file};
  return true;
}

std::string WritePlotFiles(const CheckFigures& figures, const PlotRequest& plot) {
  const std::vector<Chart> charts = YagiCharts(figures, plot.Charts);
  std::string failure;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    const std::string path = i == 0 ? *plot.File : SecondChartPath(*plot.File);
    failure = WriteChartFile(charts[i], path, DefaultChartSize(charts[i]));
    if (!failure.empty()) break;
  }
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
