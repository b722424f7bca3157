#pragma once
// Drawing a chart with cairo: as a PNG, SVG or PDF file for print, and as a raster of PC
// palette colours for the terminal's picture presenters.

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/chart_model.h"
#include "platform/graphics/framebuffer.h"

namespace parayagi {

enum class ChartFileKind { kPng, kSvg, kPdf };

// By the name's extension (.png, .svg, .pdf, in any case); nothing for any other.
std::optional<ChartFileKind> ChartFileKindOf(std::string_view path);

struct ChartSize {
  int width, height;  // pixels in a PNG, points (1/72 inch) on an SVG or PDF page
};

// The size a chart file gets unless asked otherwise: square enough for a polar pattern, wide
// for curves against frequency.
ChartSize DefaultChartSize(const Chart& chart);

// The file's bytes on white paper; empty when cairo failed.
std::vector<std::uint8_t> ChartFileBytes(const Chart& chart, ChartFileKind kind, ChartSize size);

// Writes the chart to `path`, its kind by the extension, drawn whole before the file is
// replaced (ReplaceFile), so a failure leaves what was there. Empty on success, else the reason
// in the language spoken, for the command to put after its option's name.
std::string WriteChartFile(const Chart& chart, const std::string& path, ChartSize size);

// The chart for a printed page, drawn on `cairo` from its origin over `size` in its user units:
// black on white, the grid grey and the second curve dashed, so that it reads printed in black
// and white. What is drawn around it stays as it was.
void DrawChartForPrint(cairo_t* cairo, const Chart& chart, ChartSize size);

// cairo and fontconfig keep the fonts they found for the life of the process; a command that
// has written its chart files and ends gives them back, so a leak checker sees no leak. No
// cairo object may be alive.
void ReleaseChartFonts();

// The chart for the terminal: width x height pixels of PC palette colours on black, drawn
// without anti-aliasing so every pixel is one of the palette's. Texts are in the program's
// 8 x 8 font at `text_scale` times its size, and listed with their positions as well, so that
// the braille presenter writes them as characters.
Framebuffer RenderChartRaster(const Chart& chart, int width, int height, int text_scale);

}  // namespace parayagi
