#include "dialogue/chart_terminal.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogue/chart_render.h"
#include "platform/graphics/kitty_presenter.h"
#include "platform/language/translation.h"
#include "platform/process/fd_write.h"

namespace parayagi {
namespace {

constexpr int kMostColumns = 100;

// The braille presenter shows 2 x 4 dots a cell whatever its pixels: its raster has the
// 8 x 16 cells the 8 x 8 font's texts fit.
CellArea RasterCells(const TerminalView& view) {
  CellArea cells;
  if (view.presentation != Presentation::kSymbols) {
    cells.cell_width = std::max(1, view.cell_width);
    cells.cell_height = std::max(1, view.cell_height);
  }
  return cells;
}

}  // namespace

CellArea ChartCells(const Chart& chart, const TerminalView& view) {
  const ChartSize shape = DefaultChartSize(chart);
  const double height_per_width = static_cast<double>(shape.height) / shape.width;
  // Pixels of the window, not of the raster: what the eye sees as square.
  const double cell_width = std::max(1, view.cell_width);
  const double cell_height = std::max(1, view.cell_height);
  CellArea area = RasterCells(view);
  area.columns = std::clamp(view.columns, 1, kMostColumns);
  area.lines = std::max(
      1, static_cast<int>(std::lround(area.columns * cell_width * height_per_width / cell_height)));
  const int most_lines = std::max(1, view.lines - 1);
  if (area.lines > most_lines) {
    area.lines = most_lines;
    area.columns = std::clamp(
        static_cast<int>(std::lround(area.lines * cell_height / height_per_width / cell_width)), 1,
        area.columns);
  }
  return area;
}

std::string ChartTerminalBytes(const Chart& chart, const TerminalView& view) {
  const CellArea area = ChartCells(chart, view);
  const Framebuffer raster =
      RenderChartRaster(chart, area.columns * area.cell_width, area.lines * area.cell_height,
                        std::max(1, area.cell_width / 8));
  // Each chart stays where it was shown, also when another follows it.
  const std::unique_ptr<Presenter> presenter = view.presentation == Presentation::kKitty
                                                   ? std::make_unique<KittyPresenter>(true)
                                                   : MakePresenter(view.presentation);
  return PictureBelowCursor(*presenter, raster, area);
}

bool ShowChartOnTerminal(const Chart& chart, int out_fd, std::string_view graphics,
                         std::string& error) {
  const auto view = ExamineTerminal(out_fd, graphics);
  if (!view) {
    error =
        Tr("zeigt Diagramme nur im Terminal; die Ausgabe geht in eine Datei oder Pipe. "
           "--plot-file DATEI schreibt sie als PNG, SVG oder PDF.");
    return false;
  }
  if (!WriteAllTo(out_fd, ChartTerminalBytes(chart, *view))) {
    error = Tr("ließ sich nicht ins Terminal schreiben.");
    return false;
  }
  return true;
}

}  // namespace parayagi
