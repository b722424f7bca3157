#pragma once
// Drawing on the build sheet with cairo, in mm from the page's top left corner, y downwards:
// texts in DejaVu Sans, lines and tables, all in black and greys for black-and-white print.

#include <cairo.h>

#include <string>
#include <vector>

namespace parayagi {

enum class Align { kLeft, kCentre, kRight };

struct SheetText {
  double SizeMm = 3;  // the font's size
  Align Anchor = Align::kLeft;
  bool Bold = false;
};

// A table: a heading line, the column titles, and rows of texts, numbers right-aligned.
struct SheetTable {
  std::string Title;
  std::vector<std::string> Columns;
  std::vector<double> WidthsMm;
  std::vector<bool> RightAligned;
  std::vector<std::vector<std::string>> Rows;
};

inline constexpr double kTableRowMm = 4.2;

class SheetPen {
 public:
  // `cairo`'s user space is set to mm.
  explicit SheetPen(cairo_t* cairo);

  // `y` is the text's baseline.
  void Text(double x, double y, const std::string& text, const SheetText& look = {});
  double TextWidth(const std::string& text, const SheetText& look = {});
  void Line(double x0, double y0, double x1, double y1, double width_mm = 0.25,
            bool dashed = false);
  void Box(double x, double y, double width, double height, double grey);  // filled
  void Table(const SheetTable& table, double x, double y);

  cairo_t* Cairo() const { return cairo_; }

 private:
  void Font(const SheetText& look);
  cairo_t* cairo_;
};

double TableHeightMm(const SheetTable& table);

}  // namespace parayagi
