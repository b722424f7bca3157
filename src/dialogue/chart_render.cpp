/*
 * Draws a chart with cairo in two ways: on white paper for files and printing, and as palette
 * numbers for the terminal. Each path first picks its text metrics, has LayOutChart turn the chart
 * into a scene with them, and passes the scene to DrawShapes. The metrics that laid out the scene
 * must also size its texts, or labels outgrow the room kept for them. Texts then part ways: paper
 * uses a cairo font, while the raster sets font bits straight into the framebuffer once cairo's
 * pixels have been converted. File bytes are built whole in memory before WriteChartFile passes
 * them on.
 */
#include "dialogue/chart_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "dialogue/cairo_handles.h"
#include "dialogue/chart_scene.h"
#include "platform/console/cp437.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/raster_pixel.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/pc_palette.h"
#include "platform/process/file_replace.h"

namespace parayagi {
namespace {

using Surface = CairoSurface;
using Context = CairoContext;

// The inks' colours and the strokes' widths of one kind of page.
struct Look {
  Rgb paper;
  std::array<Rgb, 4> inks;  // by Ink
  double thin, thick;
};

// Paper: black text, grey grid, the curves in the PC's blue and red.
Look PaperLook(double line_height) {
  // At the default 800 x 500 a text line is about 18.5 high, which makes thin strokes about 1.0
  // and thick ones about 2.6 wide.
  return {kPcPalette[15],
          {kPcPalette[0], kPcPalette[7], kPcPalette[1], kPcPalette[4]},
          line_height / 18,
          line_height / 7};
}

// The terminal: the dialogue's drawings' black, light grey text, dark grey grid, yellow and
// light cyan curves. Palette numbers, in Ink order.
constexpr std::array<std::uint8_t, 4> kTerminalInks = {7, 8, 14, 11};

Look TerminalLook(int text_scale) {
  return {kPcPalette[0],
          {kPcPalette[kTerminalInks[0]], kPcPalette[kTerminalInks[1]], kPcPalette[kTerminalInks[2]],
           kPcPalette[kTerminalInks[3]]},
          1.0 * text_scale,
          2.0 * text_scale};
}

void SetColour(cairo_t* cairo, Rgb colour) {
  cairo_set_source_rgb(cairo, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
}

// The lines and circles of the scene (its texts are each page's own).
void DrawShapes(cairo_t* cairo, const ChartScene& scene, const Look& look) {
  // cairo_paint fills the whole clip region, so a caller that owns just part of a page must clip
  // to it first, as DrawChartForPrint does.
  SetColour(cairo, look.paper);
  cairo_paint(cairo);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cairo, look.thin);
  // Circles come first and lines follow in the scene's order, so curves lie over the polar rings.
  for (const SceneCircle& circle : scene.circles) {
    cairo_new_path(cairo);
    cairo_arc(cairo, circle.centre.x, circle.centre.y, circle.radius, 0, 2 * std::numbers::pi);
    // The Ink's value is the index: a new Ink needs an entry in both Looks and in kTerminalInks.
    SetColour(cairo, look.inks[static_cast<std::size_t>(circle.ink)]);
    cairo_stroke(cairo);
  }
  for (const SceneLine& line : scene.lines) {
    // A curve may be left with no finite point or a single one, which makes no stroke.
    if (line.points.size() < 2) continue;
    cairo_new_path(cairo);
    cairo_move_to(cairo, line.points.front().x, line.points.front().y);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      cairo_line_to(cairo, line.points[i].x, line.points[i].y);
    }
    const double width = line.thick ? look.thick : look.thin;
    cairo_set_line_width(cairo, width);
    // Dashes grow with the stroke: a thin terminal line at scale 1 gets 4 pixels on and 3 off. The
    // count of 0 for a solid line also clears the dashes of the line before it.
    const std::array<double, 2> dashes = {4 * width, 3 * width};
    cairo_set_dash(cairo, dashes.data(), line.dashed ? 2 : 0, 0);
    SetColour(cairo, look.inks[static_cast<std::size_t>(line.ink)]);
    cairo_stroke(cairo);
  }
  cairo_set_dash(cairo, nullptr, 0, 0);
}

// --- files ----------------------------------------------------------------------------------

TextMetrics FileText(ChartSize size) {
  // A twenty-seventh of the shorter side: 500 gives 18.5 and 600 gives 22.2. Sides under 270 stay
  // at 10 and sides over 1080 at 40.
  const double line_height = std::clamp(std::min(size.width, size.height) / 27.0, 10.0, 40.0);
  return {line_height, line_height * 0.42};
}

void DrawFileTexts(cairo_t* cairo, const ChartScene& scene, const Look& look, double line_height) {
  cairo_select_font_face(cairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // With this font size, the 0.42 line heights that FileText reserves per digit come to about 0.61
  // of the font size.
  cairo_set_font_size(cairo, line_height / 1.45);
  cairo_font_extents_t font;
  cairo_font_extents(cairo, &font);
  for (const SceneText& text : scene.texts) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.utf8.c_str(), &extents);
    double x = text.at.x;
    if (text.align == TextAlign::kMiddle) x -= extents.x_advance / 2;
    if (text.align == TextAlign::kEnd) x -= extents.x_advance;
    // cairo places text by its baseline, while at.y is the middle of the line. With an ascent of
    // 12 and a descent of 3 the baseline goes 4.5 below at.y, leaving 7.5 on either side. The
    // font's extents rather than the text's keep labels level whatever letters they hold.
    cairo_move_to(cairo, x, text.at.y + (font.ascent - font.descent) / 2);
    SetColour(cairo, look.inks[static_cast<std::size_t>(text.ink)]);
    cairo_show_text(cairo, text.utf8.c_str());
  }
}

void DrawOnPaper(cairo_t* cairo, const ChartScene& scene, const Look& look, double line_height) {
  DrawShapes(cairo, scene, look);
  DrawFileTexts(cairo, scene, look, line_height);
}

void DrawFile(cairo_surface_t* surface, const Chart& chart, ChartSize size) {
  const TextMetrics metrics = FileText(size);
  const Context cairo(cairo_create(surface));
  DrawOnPaper(cairo.get(), LayOutChart(chart, size.width, size.height, metrics),
              PaperLook(metrics.line_height), metrics.line_height);
}

// cairo calls this repeatedly with successive pieces of the document, so each is appended;
// `closure` is the vector that ChartFileBytes returns.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// --- the terminal ---------------------------------------------------------------------------

// The palette number of a colour the raster was drawn in; the nearest for any other.
std::uint8_t PaletteNumber(std::uint32_t rgb) {
  const int r = static_cast<int>(rgb >> 16 & 0xFF);
  const int g = static_cast<int>(rgb >> 8 & 0xFF);
  const int b = static_cast<int>(rgb & 0xFF);
  std::uint8_t best = 0;
  int best_distance = 1 << 30;
  for (std::size_t i = 0; i < kPcPalette.size(); ++i) {
    const int dr = r - kPcPalette[i].r, dg = g - kPcPalette[i].g, db = b - kPcPalette[i].b;
    const int distance = dr * dr + dg * dg + db * db;
    // Squared distance, at most 3 * 255 * 255, so the starting value is beyond any real one. An
    // exact match scores 0, and on a tie the lower number stays.
    if (distance < best_distance) {
      best_distance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}

void DrawGlyphs(Framebuffer& framebuffer, int x, int y, const std::string& cp437,
                std::uint8_t colour, int scale) {
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const Glyph8x8& glyph = kFont8x8[static_cast<std::uint8_t>(cp437[i])];
    const long long left = x + 8LL * scale * static_cast<long long>(i);
    for (int row = 0; row < 8 * scale; ++row) {
      for (int column = 0; column < 8 * scale; ++column) {
        // Bit 0x80 is the leftmost column. Dividing by the scale repeats each font bit as a
        // square: at scale 2, columns 0 and 1 both test 0x80. Unset bits write nothing, so the
        // drawing shows through behind the letters.
        if ((glyph[row / scale] & (0x80 >> (column / scale))) != 0) {
          SetPixel(framebuffer, left + column, static_cast<long long>(y) + row, colour);
        }
      }
    }
  }
}

}  // namespace

std::optional<ChartFileKind> ChartFileKindOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means the dot belongs to a directory: "plots.v2/chart" has no
  // extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return ChartFileKind::kPng;
  if (extension == "svg") return ChartFileKind::kSvg;
  if (extension == "pdf") return ChartFileKind::kPdf;
  return std::nullopt;
}

ChartSize DefaultChartSize(const Chart& chart) {
  // The polar page's extra 60 points of height go to the title and legend, so the rings can use
  // nearly the full width.
  return std::holds_alternative<PolarChart>(chart) ? ChartSize{600, 660} : ChartSize{800, 500};
}

namespace {

// A drawn RGB24 image surface as PNG: cairo's own writer compresses at zlib's default level
// with every filter tried, which took half a chart file's time.
std::vector<std::uint8_t> PngOfImage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return {};
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride, which may be larger than four bytes times the width.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];  // 0x00RRGGBB in the machine's byte order
      rgb[at++] = static_cast<std::uint8_t>(pixel >> 16);
      rgb[at++] = static_cast<std::uint8_t>(pixel >> 8);
      rgb[at++] = static_cast<std::uint8_t>(pixel);
    }
  }
  return EncodeRgbPng(width, height, rgb);
}

}  // namespace

std::vector<std::uint8_t> ChartFileBytes(const Chart& chart, ChartFileKind kind, ChartSize size) {
  // Declared before the surface so that it is destroyed after it: a stream surface dropped on an
  // early return may still write into this vector.
  std::vector<std::uint8_t> bytes;
  Surface surface;
  switch (kind) {
    case ChartFileKind::kPng:
      surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
      break;
    case ChartFileKind::kSvg:
      surface.reset(
          cairo_svg_surface_create_for_stream(&AppendBytes, &bytes, size.width, size.height));
      break;
    case ChartFileKind::kPdf:
      surface.reset(
          cairo_pdf_surface_create_for_stream(&AppendBytes, &bytes, size.width, size.height));
      break;
  }
  // On failure cairo returns a surface in an error state rather than null, for example for a
  // negative size, so the status is what tells.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  DrawFile(surface.get(), chart, size);
  if (kind == ChartFileKind::kPng) return PngOfImage(surface.get());
  // Finishing writes the rest of the document through AppendBytes; before it the bytes are
  // incomplete, and a write error shows in the status afterwards.
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  return bytes;
}

std::string WriteChartFile(const Chart& chart, const std::string& path, ChartSize size) {
  const auto kind = ChartFileKindOf(path);
  if (!kind) return Format(Tr("\"%s\" endet nicht auf .png, .svg oder .pdf."), {path});
  const std::vector<std::uint8_t> bytes = ChartFileBytes(chart, *kind, size);
  if (bytes.empty()) return std::string(Tr("Das Diagramm ließ sich nicht zeichnen."));
  const std::string problem = ReplaceFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (problem.empty()) return {};
  return Format(Tr("\"%s\" lässt sich nicht anlegen: %s."), {path, problem});
}

void DrawChartForPrint(cairo_t* cairo, const Chart& chart, ChartSize size) {
  const TextMetrics metrics = FileText(size);
  ChartScene scene = LayOutChart(chart, size.width, size.height, metrics);
  // Works on the finished scene, so the legend's stroke is dashed along with its curve. Curves
  // after the second share its ink and are dashed too.
  for (SceneLine& line : scene.lines) line.dashed = line.dashed || line.ink == Ink::kCurve2;
  Look look = PaperLook(metrics.line_height);
  look.inks[static_cast<std::size_t>(Ink::kCurve1)] = kPcPalette[0];
  look.inks[static_cast<std::size_t>(Ink::kCurve2)] = kPcPalette[0];
  // The clip keeps DrawShapes' paint inside the chart's rectangle, and the restore undoes it
  // together with the colours, font and line settings.
  cairo_save(cairo);
  cairo_rectangle(cairo, 0, 0, size.width, size.height);
  cairo_clip(cairo);
  DrawOnPaper(cairo, scene, look, metrics.line_height);
  cairo_restore(cairo);
}

void ReleaseChartFonts() {
  // cairo's font caches hold fontconfig objects, so cairo has to let go of them before FcFini
  // takes fontconfig down.
  cairo_debug_reset_static_data();
  FcFini();
}

Framebuffer RenderChartRaster(const Chart& chart, int width, int height, int text_scale) {
  Framebuffer framebuffer;
  framebuffer.width = std::max(1, width);
  framebuffer.height = std::max(1, height);
  // Number 0 is the paper of TerminalLook, so the early return below gives a blank page of the
  // right size.
  framebuffer.pixels.assign(static_cast<std::size_t>(framebuffer.width) * framebuffer.height, 0);
  text_scale = std::max(1, text_scale);
  // Digits are exactly as wide as the 8 x 8 glyphs; a line has 4 pixels, times the scale, to
  // spare.
  const TextMetrics metrics{12.0 * text_scale, 8.0 * text_scale};
  const ChartScene scene = LayOutChart(chart, framebuffer.width, framebuffer.height, metrics);
  const Look look = TerminalLook(text_scale);

  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, framebuffer.width, framebuffer.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return framebuffer;
  {
    const Context cairo(cairo_create(surface.get()));
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_NONE);
    // Pixel centres on whole coordinates, so a thin line is one whole pixel wide.
    cairo_translate(cairo.get(), 0.5, 0.5);
    DrawShapes(cairo.get(), scene, look);
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // Neighbouring pixels mostly share a colour, so the palette is searched again just when it
  // changes. The starting pair relies on palette number 0 being black.
  std::uint32_t last_rgb = 0;
  std::uint8_t last_number = 0;
  for (int y = 0; y < framebuffer.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(y) * stride);
    for (int x = 0; x < framebuffer.width; ++x) {
      // The top byte of an RGB24 pixel is unused and may hold anything; left in, it would upset
      // the comparison.
      const std::uint32_t rgb = row[x] & 0xFFFFFF;
      if (rgb != last_rgb) {
        last_rgb = rgb;
        last_number = PaletteNumber(rgb);
      }
      framebuffer.pixels[static_cast<std::size_t>(y) * framebuffer.width + x] = last_number;
    }
  }

  for (const SceneText& text : scene.texts) {
    const std::string cp437 = Cp437(text.utf8);
    // CP437 has one byte per character, so the byte count gives the width: "-30" at scale 2 is 48
    // pixels, and a centred one starts 24 left of its anchor.
    const int text_width = 8 * text_scale * static_cast<int>(cp437.size());
    double x = text.at.x;
    if (text.align == TextAlign::kMiddle) x -= text_width / 2.0;
    if (text.align == TextAlign::kEnd) x -= text_width;
    const int left = static_cast<int>(std::lround(x));
    // Half the glyph height up, since at.y is the middle of the line and DrawGlyphs wants the top.
    const int top = static_cast<int>(std::lround(text.at.y - 4.0 * text_scale));
    const std::uint8_t colour = kTerminalInks[static_cast<std::size_t>(text.ink)];
    DrawGlyphs(framebuffer, left, top, cp437, colour, text_scale);
    framebuffer.texts.push_back({left, top, cp437, colour});
  }
  return framebuffer;
}

}  // namespace parayagi
