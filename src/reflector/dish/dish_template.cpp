/*
 * Lays out half of a parabola's section in millimetres and renders it through cairo, as one SVG
 * sheet or as a PDF tiled over A4. PlanTemplate sizes the sheet, places the caption, picks the
 * tiling and runs DrawSheet with a dry pen on each tile to find the pages that hold something.
 * WriteTemplate later runs the same DrawSheet on the finished plan, collects the document in a
 * string and passes that to ReplaceFile. Sheet coordinates are shared by both passes, so a change
 * to DrawSheet affects the choice of pages as well as their content.
 */
#include "reflector/dish/dish_template.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "dialogue/cairo_handles.h"
#include "dialogue/chart_render.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/file_replace.h"
#include "reflector/dish/printed_number.h"

namespace parayagi {
namespace {

constexpr double kMarginMm = 15;
constexpr double kBelowVertexMm = 12;  // the radius scale's figures
constexpr double kFocusReachMm = 100;
// An inch is 25.4 mm or 72 points, so the 210 mm side of an A4 page becomes about 595.28 points.
constexpr double kPointsPerMm = 72 / 25.4;
// The curve's chords keep within a micrometre of it: a chord of horizontal extent h sags by
// at most h^2 / 16f, the curvature being largest, 1 / 2f, at the vertex.
constexpr double kChordSagMm = 0.001;
constexpr double kScaleBarMm = 100;
constexpr const char* kFont = "DejaVu Sans";

constexpr double kA4ShortMm = 210;
constexpr double kA4LongMm = 297;
// Taken off both ends of each side, this leaves a window of 190 x 277 mm on a portrait page.
constexpr double kPageMarginMm = 10;
// Neighbouring windows share this strip, so they advance by 180 mm across a portrait page and by
// 267 mm down it.
constexpr double kOverlapMm = 10;

// Lengths in mm, alternately drawn and skipped: a dash of 4, a gap of 1.5, a short dash of 1, a
// gap of 1.5.
constexpr double kAxisDash[] = {4, 1.5, 1, 1.5};
constexpr double kOverlapDash[] = {2, 2};

// The parabola z = r^2 / 4f, with the focal length turned from cm into mm. For r = 500 mm and f =
// 40 cm this gives 250000 / 1600 = 156.25 mm.
double DepthMm(const TemplateFigures& figures, double r_mm) {
  return r_mm * r_mm / (4 * figures.FocalLengthCm * 10);
}

// An area on the sheet, in mm.
struct Box {
  double left, top, right, bottom;
  // Edges that merely touch count as meeting, so something lying exactly on a border belongs to
  // the windows on both sides.
  bool Meets(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

// Draws on `cr` what reaches into `window` and nothing else, so that a page holds only its own
// part of the sheet; counts what it drew. A dry pen only counts: whether a page has anything
// on it.
class SheetPen {
 public:
  SheetPen(cairo_t* cr, Box window, bool dry) : cr_(cr), window_(window), dry_(dry) {
    // Chosen for a dry pen too, because Text measures with this font to decide whether it reaches
    // the window.
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }

  const Box& Window() const { return window_; }
  int Drawn() const { return drawn_; }

  void Width(double mm) {
    // Remembered even when dry: Path widens its box by half of it, and the dry pass has to count
    // the same strokes that the drawing pass makes.
    width_ = mm;
    if (!dry_) cairo_set_line_width(cr_, mm);
  }
  void Colour(double r, double g, double b) {
    if (!dry_) cairo_set_source_rgb(cr_, r, g, b);
  }
  void Dash(const double* dashes, int count) {
    if (!dry_) cairo_set_dash(cr_, dashes, count, 0);
  }

  void Line(double x0, double y0, double x1, double y1) { Path({{x0, y0}, {x1, y1}}); }

  // Tests the bounding box of the whole path, not its single segments. A long slanting path can
  // therefore count for a window it passes by, which is why DrawSheet hands over only the curve's
  // chords near the window.
  void Path(const std::vector<std::pair<double, double>>& points) {
    if (points.size() < 2) return;
    Box box{points[0].first, points[0].second, points[0].first, points[0].second};
    for (const auto& [x, y] : points) {
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
    const double half = width_ / 2;
    if (!Box{box.left - half, box.top - half, box.right + half, box.bottom + half}.Meets(window_)) {
      return;
    }
    ++drawn_;
    if (dry_) return;
    cairo_move_to(cr_, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) {
      cairo_line_to(cr_, points[i].first, points[i].second);
    }
    cairo_stroke(cr_);
  }

  // `text` from (x, y) on its baseline.
  void Text(double x, double y, double size_mm, const std::string& text) {
    // Set before the dry check, since the extents below depend on it.
    cairo_set_font_size(cr_, size_mm);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    const Box box{x + extents.x_bearing, y + extents.y_bearing,
                  x + extents.x_bearing + extents.width, y + extents.y_bearing + extents.height};
    if (!box.Meets(window_)) return;
    ++drawn_;
    if (dry_) return;
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, text.c_str());
  }

 private:
  // Borrowed: the pen neither references nor destroys the context, which must outlive it.
  cairo_t* cr_;
  Box window_;
  bool dry_;
  double width_ = 0;
  // Paths and texts that met the window, counted the same way by a dry pen and a drawing one.
  int drawn_ = 0;
};

// The caption's lines: text, size and baseline below the block's top, in mm.
struct CaptionLine {
  std::string text;
  double size_mm;
  double baseline_mm;
};

struct Caption {
  std::vector<CaptionLine> lines;
  // The bar's ticks point upwards from here, into the gap left below the last line of figures.
  double bar_mm;  // the scale bar's height below the block's top
  double height_mm;
};

// Builds the block from the top down, each later part placed from the baseline before it. With the
// focus on the sheet the bar lies at 17.5 + 9 = 26.5 mm and the height is 33.5 mm; the extra focus
// line makes that 32 and 39 mm.
Caption CaptionOf(const TemplateFigures& figures, bool focus_on_sheet) {
  // Half the diameter in cm times 10 is the radius in mm, hence the factor 5: 100 cm gives 500 mm.
  const double rim_depth_cm = DepthMm(figures, figures.DiameterCm * 5) / 10;
  Caption caption;
  caption.lines.push_back({std::string(Tr("Parabolspiegel: Rippenschablone 1:1")), 5, 5});
  caption.lines.push_back(
      {Format(
           Tr("Durchmesser %s cm   Brennweite %s cm   f/D %s"),
           {PrintedNumber("%.1f", figures.DiameterCm), PrintedNumber("%.2f", figures.FocalLengthCm),
            PrintedNumber("%.3f", figures.FocalLengthCm / figures.DiameterCm)}),
       3.5, 12});
  caption.lines.push_back(
      {Format(Tr("Tiefe %s cm   Frequenz %s MHz"),
              {PrintedNumber("%.2f", rim_depth_cm), PrintedNumber("%.0f", figures.FrequencyMhz)}),
       3.5, 17.5});
  if (!focus_on_sheet) {
    caption.lines.push_back({Format(Tr("Brennpunkt %s cm über dem Scheitel (nicht auf dem Blatt)"),
                                    {PrintedNumber("%.1f", figures.FocalLengthCm)}),
                             3.5, 23});
  }
  caption.bar_mm = caption.lines.back().baseline_mm + 9;
  caption.lines.push_back(
      {std::string(Tr("10 cm: Maßstab des Ausdrucks hier prüfen")), 3.5, caption.bar_mm + 5.5});
  caption.height_mm = caption.lines.back().baseline_mm + 1.5;
  return caption;
}

// The rightmost ink of any line, but at least the scale bar's length. The context must be
// unscaled, so that its units can be read as millimetres.
double CaptionWidthMm(cairo_t* cr, const Caption& caption) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  double width = kScaleBarMm;
  for (const CaptionLine& line : caption.lines) {
    cairo_set_font_size(cr, line.size_mm);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.text.c_str(), &extents);
    width = std::max(width, extents.x_bearing + extents.width);
  }
  return width;
}

// The sag formula solved for the chord's extent: f = 400 mm gives sqrt(16 * 400 * 0.001), about
// 2.53 mm.
double ChordMm(const TemplateFigures& figures) {
  return std::sqrt(16 * figures.FocalLengthCm * 10 * kChordSagMm);
}

// The sheet as its window shows it.
void DrawSheet(SheetPen& pen, const TemplateFigures& figures, const TemplateSheet& sheet) {
  const double x0 = sheet.VertexXMm;
  const double y0 = sheet.VertexYMm;
  const double radius = figures.DiameterCm * 5;
  const double rim_depth = DepthMm(figures, radius);
  const double focal = figures.FocalLengthCm * 10;
  const Box& window = pen.Window();
  pen.Colour(0, 0, 0);

  // The vertex's tangent with a tick every cm, longer every 5, figures every 10; only those
  // in the window are looked at.
  pen.Width(0.2);
  pen.Line(x0, y0, x0 + radius, y0);
  // Two ticks of slack on either side let in figures that are wider than their tick's place. With
  // the vertex at 15 mm and a window from 180 to 370 mm, ticks 14 to 37 are tried.
  const long long first_cm = std::max(0LL, static_cast<long long>((window.left - x0) / 10) - 2);
  // The tiny addition keeps the tick at the rim when the division lands just below a whole number.
  const double last_cm = std::min(radius / 10 + 1e-10, (window.right - x0) / 10 + 2);
  for (long long cm = first_cm; static_cast<double>(cm) <= last_cm; ++cm) {
    const double x = x0 + static_cast<double>(cm) * 10;
    pen.Line(x, y0, x, y0 + (cm % 5 == 0 ? 4 : 2));
    if (cm % 10 == 0) pen.Text(x - 1.5, y0 + 8, 3, std::to_string(cm));
  }
  // The axis, up to the focus when it is on the sheet.
  pen.Dash(kAxisDash, 4);
  // Starts at the lower end of the zero tick and ends 5 mm above the focus, or level with the rim
  // when the focus is left out.
  pen.Line(x0, y0 + 4, x0, sheet.FocusOnSheet ? y0 - focal - 5 : y0 - rim_depth);
  pen.Dash(nullptr, 0);
  pen.Text(x0 + 1.5, y0 - 2, 3, std::string(Tr("Achse")));
  if (sheet.FocusOnSheet) {
    pen.Line(x0 - 4, y0 - focal, x0 + 4, y0 - focal);
    pen.Text(x0 + 2, y0 - focal - 2, 3.5, std::string(Tr("Brennpunkt")));
  }
  // The rim.
  pen.Line(x0 + radius, y0, x0 + radius, y0 - rim_depth - 4);
  pen.Text(x0 + radius - 9, y0 - rim_depth - 5, 3, std::string(Tr("Rand")));

  // The curve, in chords: those whose radii reach into the window across and along the axis.
  pen.Colour(0, 0, 1);
  pen.Width(0.3);
  // Wider than half the stroke, so a curve running along the window's edge isn't dropped.
  const double margin = 1;
  const double from_x = std::max(0.0, window.left - margin - x0);
  const double to_x = std::min(radius, window.right + margin - x0);
  // Depth grows as y falls, so the window's bottom edge gives the smallest depth in view and its
  // top edge the largest.
  const double from_depth = std::max(0.0, y0 - window.bottom - margin);
  const double to_depth = y0 - window.top + margin;
  // Radii follow from depths by r = sqrt(4 f z): at f = 400 mm a depth of 100 mm is reached at r =
  // 400 mm. The stricter of the two limits holds.
  const double from_r = std::max(from_x, std::sqrt(4 * focal * from_depth));
  // A window wholly below the vertex has a negative depth limit; -1 leaves the range empty and
  // avoids the root of a negative number.
  const double to_r = to_depth < 0 ? -1 : std::min(to_x, std::sqrt(4 * focal * to_depth));
  if (from_r <= to_r) {
    // The chords divide the whole radius and not the window's part, so adjoining pages use the
    // same corner points and their curves coincide in the overlap. A radius of 500 mm at f = 400
    // mm takes 198 chords.
    const long long chords =
        std::max(1LL, static_cast<long long>(std::ceil(radius / ChordMm(figures))));
    const double chord = radius / static_cast<double>(chords);
    // Rounded outwards to whole chords, so that the curve runs past the window's edge instead of
    // stopping inside it.
    const long long first = std::max(0LL, static_cast<long long>(std::floor(from_r / chord)));
    const long long last = std::min(chords, static_cast<long long>(std::ceil(to_r / chord)));
    std::vector<std::pair<double, double>> points;
    for (long long i = first; i <= last; ++i) {
      // The last point takes the radius itself, free of the rounding in chord * chords.
      const double r = i == chords ? radius : chord * static_cast<double>(i);
      points.emplace_back(x0 + r, y0 - DepthMm(figures, r));
    }
    pen.Path(points);
  }
  pen.Colour(0, 0, 0);

  // The caption block.
  const Caption caption = CaptionOf(figures, sheet.FocusOnSheet);
  const double left = sheet.CaptionXMm;
  const double top = sheet.CaptionYMm;
  for (const CaptionLine& line : caption.lines) {
    // Sizes and baselines come from CaptionOf, the same source RoughSheet takes the block's height
    // from, so the text stays within the space planned for it.
    pen.Text(left, top + line.baseline_mm, line.size_mm, line.text);
  }
  const double bar = top + caption.bar_mm;
  pen.Width(0.4);
  pen.Line(left, bar, left + kScaleBarMm, bar);
  for (int cm = 0; cm <= 10; ++cm) {
    pen.Line(left + cm * 10, bar, left + cm * 10, bar - (cm % 5 == 0 ? 4 : 2));
  }
}

// The sheet's size from the figures alone, the caption's width still unknown.
TemplateSheet RoughSheet(const TemplateFigures& figures) {
  // For D = 100 cm and f = 40 cm the rim is 156.25 mm deep and the focus 243.75 mm above it, so
  // the focus is left out. The vertex then lies at y = 181.25, the caption at 193.25, and the
  // sheet measures 540 x 247.25 mm.
  const double radius = figures.DiameterCm * 5;
  const double rim_depth = DepthMm(figures, radius);
  const double focal = figures.FocalLengthCm * 10;
  // Also true when the focus lies below the rim, where the difference is negative; the larger of
  // the two heights then sets the space above the vertex.
  const bool focus_on_sheet = focal - rim_depth < kFocusReachMm;
  const double top = std::max(rim_depth + 10, focus_on_sheet ? focal + 10 : 0.0);
  TemplateSheet sheet{};
  sheet.FocusOnSheet = focus_on_sheet;
  sheet.VertexXMm = kMarginMm;
  sheet.VertexYMm = kMarginMm + top;
  sheet.CaptionXMm = kMarginMm;
  sheet.CaptionYMm = sheet.VertexYMm + kBelowVertexMm;
  sheet.CaptionHeightMm = CaptionOf(figures, focus_on_sheet).height_mm;
  sheet.WidthMm = 2 * kMarginMm + radius + 10;
  sheet.HeightMm = sheet.CaptionYMm + sheet.CaptionHeightMm + kMarginMm;
  return sheet;
}

// Only enlarges the sheet, so calling it again after each move of the caption can't cut off the
// curve.
void FitCaption(TemplateSheet& sheet) {
  sheet.WidthMm = std::max(sheet.WidthMm, sheet.CaptionXMm + sheet.CaptionWidthMm + kMarginMm);
  sheet.HeightMm = std::max(sheet.HeightMm, sheet.CaptionYMm + sheet.CaptionHeightMm + kMarginMm);
}

// Tiles along one side: windows of `window` that overlap by kOverlapMm.
long long TilesAlong(double length, double window) {
  if (length <= window) return 1;
  // n tiles cover n steps plus one overlap. A length of 540 mm on windows of 190 mm needs (540 -
  // 10) / 180 = 2.94, so 3 tiles.
  return static_cast<long long>(std::ceil((length - kOverlapMm) / (window - kOverlapMm)));
}

double WindowWidth(const PageTiling& tiling) {
  return (tiling.Landscape ? kA4LongMm : kA4ShortMm) - 2 * kPageMarginMm;
}
double WindowHeight(const PageTiling& tiling) {
  return (tiling.Landscape ? kA4ShortMm : kA4LongMm) - 2 * kPageMarginMm;
}

// Whichever way round needs fewer pages.
PageTiling TileOnA4(const TemplateSheet& sheet) {
  const double short_window = kA4ShortMm - 2 * kPageMarginMm;
  const double long_window = kA4LongMm - 2 * kPageMarginMm;
  const PageTiling portrait{false, TilesAlong(sheet.WidthMm, short_window),
                            TilesAlong(sheet.HeightMm, long_window)};
  const PageTiling landscape{true, TilesAlong(sheet.WidthMm, long_window),
                             TilesAlong(sheet.HeightMm, short_window)};
  // A tie goes to portrait. A sheet of 540 x 247.25 mm takes 3 x 1 portrait pages against 2 x 2
  // landscape ones, so portrait wins.
  return landscape.Columns * landscape.Rows < portrait.Columns * portrait.Rows ? landscape
                                                                               : portrait;
}

// Where a block of `length` starting at `start` lies on tiles of `window` overlapping by
// kOverlapMm, `tiles` of them: moved on to the next tile when it would run across the dashed
// line where the next page begins, or when it starts in the strip two pages share.
double OnOneTile(double start, double length, double window, long long tiles) {
  const double step = window - kOverlapMm;
  // With windows of 190 mm the step is 180: a start at 185 falls in tile 1, whose own part begins
  // at 190, and moves there. A block from 100 to 200 crosses 180 and moves to 190 as well.
  const long long tile = static_cast<long long>(std::floor(start / step));
  const double own_from = static_cast<double>(tile) * step + (tile > 0 ? kOverlapMm : 0);
  if (start < own_from) return own_from;
  // The last tile has no successor to share a strip with, so its whole window is usable.
  const double own_to = tile + 1 >= tiles ? static_cast<double>(tile) * step + window
                                          : static_cast<double>(tile + 1) * step;
  if (start + length > own_to) return static_cast<double>(tile + 1) * step + kOverlapMm;
  return start;
}

Box TileWindow(const PageTiling& tiling, long long row, long long col) {
  const double w = WindowWidth(tiling);
  const double h = WindowHeight(tiling);
  const double left = static_cast<double>(col) * (w - kOverlapMm);
  const double top = static_cast<double>(row) * (h - kOverlapMm);
  return {left, top, left + w, top + h};
}

// Serves only for text extents and for the dry pens, which put nothing on it, so a single pixel is
// enough.
CairoSurface MeasuringSurface() {
  return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
}

// Cairo calls this with each piece of the document; `closure` is the string given when the surface
// was created, which must live until the surface is finished.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void DrawPdfPage(cairo_t* cr, const TemplatePlan& plan, long long row, long long col,
                 std::size_t number) {
  const PageTiling& tiling = plan.Tiling;
  const double window_w = WindowWidth(tiling);
  const double window_h = WindowHeight(tiling);
  const double page_w = window_w + 2 * kPageMarginMm;
  const double page_h = window_h + 2 * kPageMarginMm;
  const Box window = TileWindow(tiling, row, col);
  cairo_save(cr);
  // The clip is set in page coordinates before the shift that brings the window's top left corner
  // to the page margin. Saving and restoring keeps both away from the marks below, which reach
  // into the margins.
  cairo_rectangle(cr, kPageMarginMm, kPageMarginMm, window_w, window_h);
  cairo_clip(cr);
  cairo_translate(cr, kPageMarginMm - window.left, kPageMarginMm - window.top);
  SheetPen pen(cr, window, false);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  DrawSheet(pen, plan.Figures, plan.Sheet);
  cairo_restore(cr);
  if (tiling.Columns * tiling.Rows == 1) return;
  // Dashed lines where the next page's window begins: glue its edge onto them.
  cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
  cairo_set_line_width(cr, 0.2);
  cairo_set_dash(cr, kOverlapDash, 2, 0);
  // On a portrait page this is x = 190 mm, or 180 mm into the window, exactly where the next
  // column's window starts.
  const double right = kPageMarginMm + window_w - kOverlapMm;
  const double bottom = kPageMarginMm + window_h - kOverlapMm;
  if (col + 1 < tiling.Columns) {
    cairo_move_to(cr, right, kPageMarginMm / 2);
    cairo_line_to(cr, right, page_h - kPageMarginMm / 2);
    cairo_stroke(cr);
  }
  if (row + 1 < tiling.Rows) {
    cairo_move_to(cr, kPageMarginMm / 2, bottom);
    cairo_line_to(cr, page_w - kPageMarginMm / 2, bottom);
    cairo_stroke(cr);
  }
  // Back to a solid line for the frame, the edge that is laid on the neighbour's dashes.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_rectangle(cr, kPageMarginMm, kPageMarginMm, window_w, window_h);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 3);
  cairo_move_to(cr, kPageMarginMm, page_h - kPageMarginMm / 3);
  const std::string text =
      Format(Tr("Blatt Zeile %s, Spalte %s (%s von %s): Rahmen des nächsten Blatts auf die "
                "gestrichelte Linie legen"),
             {std::to_string(row + 1), std::to_string(col + 1), std::to_string(number),
              std::to_string(plan.Pages.size())});
  cairo_show_text(cr, text.c_str());
}

std::string Drawn(const TemplatePlan& plan, std::string& bytes) {
  const TemplateSheet& sheet = plan.Sheet;
  CairoSurface surface;
  if (plan.Kind == TemplateKind::kSvg) {
    surface.reset(
        cairo_svg_surface_create_for_stream(&AppendBytes, &bytes, sheet.WidthMm, sheet.HeightMm));
    // With millimetres as the document's unit, one user unit of the drawing is one millimetre.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
  } else {
    const double page_w = WindowWidth(plan.Tiling) + 2 * kPageMarginMm;
    const double page_h = WindowHeight(plan.Tiling) + 2 * kPageMarginMm;
    surface.reset(cairo_pdf_surface_create_for_stream(&AppendBytes, &bytes, page_w * kPointsPerMm,
                                                      page_h * kPointsPerMm));
  }
  {
    // The block ends the context's life before the surface is finished.
    const CairoContext cr(cairo_create(surface.get()));
    if (plan.Kind == TemplateKind::kSvg) {
      SheetPen pen(cr.get(), {0, 0, sheet.WidthMm, sheet.HeightMm}, false);
      cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
      DrawSheet(pen, plan.Figures, sheet);
    } else {
      // Set once for the document: showing a page leaves the transformation in place, and
      // DrawPdfPage restores its own shift.
      cairo_scale(cr.get(), kPointsPerMm, kPointsPerMm);
      std::size_t number = 0;
      for (const auto& [row, col] : plan.Pages) {
        DrawPdfPage(cr.get(), plan, row, col, ++number);
        cairo_show_page(cr.get());
      }
    }
  }
  // Finishing sends the rest of the document through AppendBytes, so `bytes` is complete only
  // afterwards, and the status is read after it to catch a failure there too.
  cairo_surface_finish(surface.get());
  const cairo_status_t status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) return {};
  return std::string(status == CAIRO_STATUS_NO_MEMORY ? Tr("kein Speicher mehr frei")
                                                      : Tr("cairo scheiterte"));
}

std::string Metres(double mm) { return PrintedNumber("%.1f m", mm / 1000); }

}  // namespace

std::variant<TemplatePlan, std::string> PlanTemplate(const TemplateFigures& figures,
                                                     TemplateKind kind) {
  TemplateSheet sheet = RoughSheet(figures);
  // Checked on the figures alone, before any work; the caption adds at most a few cm.
  if (!(sheet.WidthMm <= kLargestSheetMm && sheet.HeightMm <= kLargestSheetMm)) {
    return Format(Tr("hätte ein Blatt von %s × %s; mehr als %s auf einer Seite zeichnet parayagi "
                     "nicht."),
                  {Metres(sheet.WidthMm), Metres(sheet.HeightMm), Metres(kLargestSheetMm)});
  }
  // One tile and one page, as SVG needs it; the PDF branch replaces both.
  TemplatePlan plan{figures, kind, sheet, {false, 1, 1}, {{0, 0}}};
  {
    const CairoSurface measuring = MeasuringSurface();
    const CairoContext cr(cairo_create(measuring.get()));
    sheet.CaptionWidthMm = CaptionWidthMm(cr.get(), CaptionOf(figures, sheet.FocusOnSheet));
    FitCaption(sheet);
    if (kind == TemplateKind::kPdf) {
      // The caption on one page: moving it may change the tiling, which may move it again.
      for (int round = 0; round < 4; ++round) {
        const PageTiling tiling = TileOnA4(sheet);
        const double x =
            OnOneTile(sheet.CaptionXMm, sheet.CaptionWidthMm, WindowWidth(tiling), tiling.Columns);
        const double y =
            OnOneTile(sheet.CaptionYMm, sheet.CaptionHeightMm, WindowHeight(tiling), tiling.Rows);
        if (x == sheet.CaptionXMm && y == sheet.CaptionYMm) break;
        sheet.CaptionXMm = x;
        sheet.CaptionYMm = y;
        FitCaption(sheet);
      }
      // Tiled afresh, because the last round may have moved the caption and enlarged the sheet.
      plan.Tiling = TileOnA4(sheet);
      // Each page looked at only within the limit; beyond it, refused below.
      plan.Pages.clear();
      if (plan.Tiling.Columns * plan.Tiling.Rows <= kMostTemplatePages) {
        for (long long row = 0; row < plan.Tiling.Rows; ++row) {
          for (long long col = 0; col < plan.Tiling.Columns; ++col) {
            // A new pen for each tile, so its count starts at zero.
            SheetPen dry(cr.get(), TileWindow(plan.Tiling, row, col), true);
            DrawSheet(dry, figures, sheet);
            if (dry.Drawn() > 0) plan.Pages.emplace_back(row, col);
          }
        }
      }
    }
  }
  // The plan still holds the rough sheet; the measured caption and its moves were made on the
  // local copy.
  plan.Sheet = sheet;
  ReleaseChartFonts();
  // The limit applies to the whole grid, blank tiles included, and not to the pages that would be
  // printed.
  if (plan.Tiling.Columns * plan.Tiling.Rows > kMostTemplatePages) {
    return Format(Tr("läge auf %s × %s A4-Seiten, mehr als %s; als .svg geht es auf ein Blatt."),
                  {std::to_string(plan.Tiling.Columns), std::to_string(plan.Tiling.Rows),
                   std::to_string(kMostTemplatePages)});
  }
  return plan;
}

std::string WriteTemplate(const std::string& path, const TemplatePlan& plan) {
  std::string bytes;
  const std::string drawing = Drawn(plan, bytes);
  // Ahead of the check, so the fonts are given back after a failed drawing too.
  ReleaseChartFonts();
  if (!drawing.empty()) {
    return Format(Tr("Die Schablone %s ließ sich nicht zeichnen: %s."), {path, drawing});
  }
  const std::string failure = ReplaceFile(path, bytes);
  if (!failure.empty()) {
    return Format(Tr("Die Schablone %s ließ sich nicht schreiben: %s."), {path, failure});
  }
  return {};
}

}  // namespace parayagi
