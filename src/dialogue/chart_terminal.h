#pragma once
// A chart shown on the terminal a command writes to, through the program's picture presenters,
// scaled to the terminal's cells.

#include <string>
#include <string_view>

#include "dialogue/chart_model.h"
#include "dialogue/terminal_picture.h"

namespace parayagi {

// The cells a chart takes: at most 100 columns, and at least one line fewer than the window
// so the command's prompt stays in sight; a polar chart about as high as wide, curves against
// frequency wider than high.
CellArea ChartCells(const Chart& chart, const TerminalView& view);

// The bytes that show the chart below the cursor on a terminal as `view` describes it.
std::string ChartTerminalBytes(const Chart& chart, const TerminalView& view);

// Shows the chart below the cursor on the terminal of `out_fd` (standard output), the
// presentation chosen by `graphics` (the PARAYAGI_GRAPHICS setting) as the dialogue chooses
// it. When `out_fd` is no terminal nothing is written to it, and false comes back with the
// reason in the language spoken, for the command to write to standard error after its option's
// name.
bool ShowChartOnTerminal(const Chart& chart, int out_fd, std::string_view graphics,
                         std::string& error);

}  // namespace parayagi
