#include "reflector/dish/dish_template.h"

#include "dialogue/chart_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace parayagi {
namespace {

constexpr double kMarginMm = 15;
constexpr double kBelowVertexMm = 12;  // the radius scale's figures
constexpr double kLabelBlockMm = 48;   // four lines of labels and the scale bar
constexpr double kLabelWidthMm = 150;
constexpr double kFocusReachMm = 100;
constexpr double kCurveStepMm = 0.5;
constexpr double kPointsPerMm = 72 / 25.4;

constexpr double kA4ShortMm = 210;
constexpr double kA4LongMm = 297;
constexpr double kPageMarginMm = 10;
constexpr double kOverlapMm = 10;

constexpr double kAxisDash[] = {4, 1.5, 1, 1.5};
constexpr double kOverlapDash[] = {2, 2};

double DepthMm(const TemplateFigures& figures, double r_mm) {
  return r_mm * r_mm / (4 * figures.FocalLengthCm * 10);
}

std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void Text(cairo_t* cr, double x, double y, double size_mm, const std::string& text) {
  cairo_set_font_size(cr, size_mm);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// The sheet in mm, drawn from its top left corner.
void DrawSheet(cairo_t* cr, const TemplateFigures& figures, const TemplateSheet& sheet) {
  const double x0 = sheet.VertexXMm;
  const double y0 = sheet.VertexYMm;
  const double radius = figures.DiameterCm * 5;
  const double rim_depth = DepthMm(figures, radius);
  const double focal = figures.FocalLengthCm * 10;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_source_rgb(cr, 0, 0, 0);

  // The vertex's tangent with a tick every cm, longer every 5, figures every 10.
  cairo_set_line_width(cr, 0.2);
  Line(cr, x0, y0, x0 + radius, y0);
  for (int cm = 0; cm * 10 <= radius + 1e-9; ++cm) {
    const double x = x0 + cm * 10;
    Line(cr, x, y0, x, y0 + (cm % 5 == 0 ? 4 : 2));
    if (cm % 10 == 0) Text(cr, x - 1.5, y0 + 8, 3, std::to_string(cm));
  }
  // The axis, up to the focus when it is on the sheet.
  cairo_set_dash(cr, kAxisDash, 4, 0);
  Line(cr, x0, y0 + 4, x0, sheet.FocusOnSheet ? y0 - focal - 5 : y0 - rim_depth);
  cairo_set_dash(cr, nullptr, 0, 0);
  Text(cr, x0 + 1.5, y0 - 2, 3, "Achse");
  if (sheet.FocusOnSheet) {
    Line(cr, x0 - 4, y0 - focal, x0 + 4, y0 - focal);
    Text(cr, x0 + 2, y0 - focal - 2, 3.5, "Brennpunkt");
  }
  // The rim.
  Line(cr, x0 + radius, y0, x0 + radius, y0 - rim_depth - 4);
  Text(cr, x0 + radius - 9, y0 - rim_depth - 5, 3, "Rand");

  // The curve, in chords of half a millimetre (a chord's sag stays below a micrometre).
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_set_line_width(cr, 0.3);
  const int chords = std::max(1, static_cast<int>(std::ceil(radius / kCurveStepMm)));
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i <= chords; ++i) {
    const double r = radius * i / chords;
    cairo_line_to(cr, x0 + r, y0 - DepthMm(figures, r));
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);

  // Labels and the scale bar below the vertex.
  const double left = kMarginMm;
  double y = y0 + kBelowVertexMm + 6;
  Text(cr, left, y, 5, "Parabolspiegel: Rippenschablone 1:1");
  y += 7;
  Text(cr, left, y, 3.5,
       "Durchmesser " + Printed("%.1f cm", figures.DiameterCm) + "   Brennweite " +
           Printed("%.2f cm", figures.FocalLengthCm) + "   f/D " +
           Printed("%.3f", figures.FocalLengthCm / figures.DiameterCm));
  y += 5.5;
  std::string depth_line = "Tiefe " + Printed("%.2f cm", rim_depth / 10) + "   Frequenz " +
                           Printed("%.0f MHz", figures.FrequencyMhz);
  if (!sheet.FocusOnSheet) {
    depth_line += "   Brennpunkt " + Printed("%.1f cm", figures.FocalLengthCm) +
                  " über dem Scheitel (nicht auf dem Blatt)";
  }
  Text(cr, left, y, 3.5, depth_line);
  y += 9;
  cairo_set_line_width(cr, 0.4);
  Line(cr, left, y, left + 100, y);
  for (int cm = 0; cm <= 10; ++cm) {
    Line(cr, left + cm * 10, y, left + cm * 10, y - (cm % 5 == 0 ? 4 : 2));
  }
  Text(cr, left + 103, y, 3.5, "10 cm: Maßstab des Ausdrucks hier prüfen");
}

cairo_status_t Finished(cairo_surface_t* surface) {
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  ReleaseChartFonts();
  return status;
}

std::string CairoFailure(cairo_status_t status, const std::string& path) {
  return "Die Schablone " + path + " ließ sich nicht schreiben (" + cairo_status_to_string(status) +
         ").";
}

// Tiles along one side: windows of `window` that overlap by kOverlapMm.
int TilesAlong(double length, double window) {
  if (length <= window) return 1;
  return static_cast<int>(std::ceil((length - kOverlapMm) / (window - kOverlapMm)));
}

}  // namespace

TemplateSheet LayOutTemplate(const TemplateFigures& figures) {
  const double radius = figures.DiameterCm * 5;
  const double rim_depth = DepthMm(figures, radius);
  const double focal = figures.FocalLengthCm * 10;
  const bool focus_on_sheet = focal - rim_depth < kFocusReachMm;
  const double top = std::max(rim_depth + 10, focus_on_sheet ? focal + 10 : 0.0);
  return {.WidthMm = 2 * kMarginMm + std::max(radius + 10, kLabelWidthMm),
          .HeightMm = kMarginMm + top + kBelowVertexMm + kLabelBlockMm + kMarginMm,
          .VertexXMm = kMarginMm,
          .VertexYMm = kMarginMm + top,
          .FocusOnSheet = focus_on_sheet};
}

PageTiling TileOnA4(const TemplateSheet& sheet) {
  const double short_window = kA4ShortMm - 2 * kPageMarginMm;
  const double long_window = kA4LongMm - 2 * kPageMarginMm;
  const PageTiling portrait{false, TilesAlong(sheet.WidthMm, short_window),
                            TilesAlong(sheet.HeightMm, long_window)};
  const PageTiling landscape{true, TilesAlong(sheet.WidthMm, long_window),
                             TilesAlong(sheet.HeightMm, short_window)};
  return landscape.Columns * landscape.Rows < portrait.Columns * portrait.Rows ? landscape
                                                                               : portrait;
}

std::string WriteTemplateSvg(const std::string& path, const TemplateFigures& figures) {
  const TemplateSheet sheet = LayOutTemplate(figures);
  // With millimetres as the document's unit, one user unit of the drawing is one millimetre.
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), sheet.WidthMm, sheet.HeightMm);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
  cairo_t* cr = cairo_create(surface);
  DrawSheet(cr, figures, sheet);
  cairo_destroy(cr);
  const cairo_status_t status = Finished(surface);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : CairoFailure(status, path);
}

std::string WriteTemplatePdf(const std::string& path, const TemplateFigures& figures) {
  const TemplateSheet sheet = LayOutTemplate(figures);
  const PageTiling tiling = TileOnA4(sheet);
  const double page_w = tiling.Landscape ? kA4LongMm : kA4ShortMm;
  const double page_h = tiling.Landscape ? kA4ShortMm : kA4LongMm;
  const double window_w = page_w - 2 * kPageMarginMm;
  const double window_h = page_h - 2 * kPageMarginMm;
  cairo_surface_t* surface =
      cairo_pdf_surface_create(path.c_str(), page_w * kPointsPerMm, page_h * kPointsPerMm);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  const int pages = tiling.Columns * tiling.Rows;
  for (int row = 0; row < tiling.Rows; ++row) {
    for (int col = 0; col < tiling.Columns; ++col) {
      const double sheet_x = col * (window_w - kOverlapMm);
      const double sheet_y = row * (window_h - kOverlapMm);
      cairo_save(cr);
      cairo_rectangle(cr, kPageMarginMm, kPageMarginMm, window_w, window_h);
      cairo_clip(cr);
      cairo_translate(cr, kPageMarginMm - sheet_x, kPageMarginMm - sheet_y);
      DrawSheet(cr, figures, sheet);
      cairo_restore(cr);
      if (pages > 1) {
        // Dashed lines where the next page's window begins: glue its edge onto them.
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
        cairo_set_line_width(cr, 0.2);
        cairo_set_dash(cr, kOverlapDash, 2, 0);
        const double right = kPageMarginMm + window_w - kOverlapMm;
        const double bottom = kPageMarginMm + window_h - kOverlapMm;
        if (col + 1 < tiling.Columns) {
          Line(cr, right, kPageMarginMm / 2, right, page_h - kPageMarginMm / 2);
        }
        if (row + 1 < tiling.Rows) {
          Line(cr, kPageMarginMm / 2, bottom, page_w - kPageMarginMm / 2, bottom);
        }
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_rectangle(cr, kPageMarginMm, kPageMarginMm, window_w, window_h);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        Text(cr, kPageMarginMm, page_h - kPageMarginMm / 3, 3,
             "Blatt Zeile " + std::to_string(row + 1) + ", Spalte " + std::to_string(col + 1) +
                 " (" + std::to_string(row * tiling.Columns + col + 1) + " von " +
                 std::to_string(pages) +
                 "): Rahmen des nächsten Blatts auf die gestrichelte Linie legen");
      }
      cairo_show_page(cr);
    }
  }
  cairo_destroy(cr);
  const cairo_status_t status = Finished(surface);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : CairoFailure(status, path);
}

}  // namespace parayagi
