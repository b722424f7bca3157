#include "yagi/sheet/sheet_pen.h"

#include <array>
#include <numeric>

namespace parayagi {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kTitleGapMm = 5;

}  // namespace

SheetPen::SheetPen(cairo_t* cairo) : cairo_(cairo) {
  cairo_scale(cairo_, kPointsPerMm, kPointsPerMm);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
}

void SheetPen::Font(const SheetText& look) {
  cairo_select_font_face(cairo_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         look.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo_, look.SizeMm);
}

double SheetPen::TextWidth(const std::string& text, const SheetText& look) {
  Font(look);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo_, text.c_str(), &extents);
  return extents.x_advance;
}

void SheetPen::Text(double x, double y, const std::string& text, const SheetText& look) {
  const double width = TextWidth(text, look);
  if (look.Anchor == Align::kCentre) x -= width / 2;
  if (look.Anchor == Align::kRight) x -= width;
  cairo_set_source_rgb(cairo_, 0, 0, 0);
  cairo_move_to(cairo_, x, y);
  cairo_show_text(cairo_, text.c_str());
}

void SheetPen::Line(double x0, double y0, double x1, double y1, double width_mm, bool dashed) {
  const std::array<double, 2> dashes = {1.2, 0.8};
  cairo_set_source_rgb(cairo_, 0, 0, 0);
  cairo_set_line_width(cairo_, width_mm);
  cairo_set_dash(cairo_, dashes.data(), dashed ? 2 : 0, 0);
  cairo_move_to(cairo_, x0, y0);
  cairo_line_to(cairo_, x1, y1);
  cairo_stroke(cairo_);
  cairo_set_dash(cairo_, nullptr, 0, 0);
}

void SheetPen::Box(double x, double y, double width, double height, double grey) {
  cairo_set_source_rgb(cairo_, grey, grey, grey);
  cairo_rectangle(cairo_, x, y, width, height);
  cairo_fill(cairo_);
}

double TableHeightMm(const SheetTable& table) {
  return kTitleGapMm + kTableRowMm * static_cast<double>(table.Rows.size() + 1) + 1;
}

void SheetPen::Table(const SheetTable& table, double x, double y) {
  const double width = std::accumulate(table.WidthsMm.begin(), table.WidthsMm.end(), 0.0);
  Text(x, y + 3.5, table.Title, {3.4, Align::kLeft, true});
  y += kTitleGapMm;
  const auto row = [&](const std::vector<std::string>& cells, double baseline, bool bold) {
    double left = x;
    for (std::size_t i = 0; i < cells.size() && i < table.WidthsMm.size(); ++i) {
      const bool right = table.RightAligned[i];
      Text(right ? left + table.WidthsMm[i] - 1 : left + 1, baseline, cells[i],
           {2.9, right ? Align::kRight : Align::kLeft, bold});
      left += table.WidthsMm[i];
    }
  };
  row(table.Columns, y + kTableRowMm - 1.2, true);
  Line(x, y + kTableRowMm, x + width, y + kTableRowMm, 0.3);
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const double top = y + kTableRowMm * static_cast<double>(i + 1);
    // Every other row shaded, to read across.
    if (i % 2 == 1) Box(x, top, width, kTableRowMm, 0.9);
    row(table.Rows[i], top + kTableRowMm - 1.2, false);
  }
  const double bottom = y + kTableRowMm * static_cast<double>(table.Rows.size() + 1);
  Line(x, bottom, x + width, bottom, 0.3);
}

}  // namespace parayagi
