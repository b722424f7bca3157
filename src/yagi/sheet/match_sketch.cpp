#include "yagi/sheet/match_sketch.h"

#include <variant>

#include "dialogue/number_format.h"

namespace parayagi {
namespace {

constexpr double kElementMm = 0.9;  // the element's stroke
constexpr double kPartMm = 0.5;
constexpr SheetText kLabel{2.7, Align::kLeft, false};
constexpr SheetText kCentred{2.7, Align::kCentre, false};

std::string Mm(double value) { return GermanNumber(value, 1) + " mm"; }
std::string Cm(double value) { return GermanNumber(value, 1) + " cm"; }

struct Frame {
  double Left, Right, Middle, Element;  // x of the ends and the middle; y of the element
};

// The driven element across the box, broken at the feed or not.
void Element(SheetPen& pen, const Frame& f, bool gap) {
  const double half_gap = gap ? 1.5 : 0;
  pen.Line(f.Left, f.Element, f.Middle - half_gap, f.Element, kElementMm);
  pen.Line(f.Middle + half_gap, f.Element, f.Right, f.Element, kElementMm);
}

// The coax from `y` downwards at `x`.
void Coax(SheetPen& pen, double x, double y) {
  pen.Line(x, y, x, y + 5, kPartMm);
  pen.Text(x + 2, y + 5, "50-Ω-Koax", kLabel);
}

// A two-wire piece hanging from the feed gap, `length` mm long, `gap` mm wide, closed at the
// bottom or not.
void Legs(SheetPen& pen, const Frame& f, double length, double gap, bool closed) {
  pen.Line(f.Middle - gap / 2, f.Element, f.Middle - gap / 2, f.Element + length, kPartMm);
  pen.Line(f.Middle + gap / 2, f.Element, f.Middle + gap / 2, f.Element + length, kPartMm);
  if (closed) {
    pen.Line(f.Middle - gap / 2, f.Element + length, f.Middle + gap / 2, f.Element + length,
             kPartMm);
  }
}

struct Sketch {
  SheetPen& pen;
  Frame f;

  void operator()(const FoldedDipoleMatch& m) const {
    const double top = f.Element - 9;
    pen.Line(f.Left, top, f.Right, top, kElementMm);
    pen.Line(f.Left, top, f.Left, f.Element, kElementMm);
    pen.Line(f.Right, top, f.Right, f.Element, kElementMm);
    Element(pen, f, true);
    pen.Text(f.Left + 2, top - 2, "Ø " + Mm(m.OtherDiameterMm), kLabel);
    pen.Text(f.Left + 2, f.Element + 4, "Ø " + Mm(m.FedDiameterMm) + " (gespeist)", kLabel);
    pen.Line(f.Right - 8, top, f.Right - 8, f.Element, kPartMm, true);
    pen.Text(f.Right - 10, (top + f.Element) / 2 + 1, "Abstand " + Mm(m.SpacingMm),
             {2.7, Align::kRight, false});
    // Both terminals into the balun, the coax from it.
    pen.Line(f.Middle - 1.5, f.Element, f.Middle, f.Element + 7, kPartMm);
    pen.Line(f.Middle + 1.5, f.Element, f.Middle, f.Element + 7, kPartMm);
    pen.Text(f.Middle + 3, f.Element + 7, "λ/2-Umwegleitung (4:1) " + Cm(m.BalunLengthCm), kLabel);
    Coax(pen, f.Middle, f.Element + 7);
  }
  void operator()(const HairpinMatch& m) const {
    Element(pen, f, true);
    Legs(pen, f, 18, 6, true);
    pen.Text(f.Middle + 6, f.Element + 8, "Haarnadel " + Cm(m.LengthCm) + " lang", kLabel);
    pen.Text(f.Middle + 6, f.Element + 12, "Schenkel " + Mm(m.SpacingMm) + " auseinander", kLabel);
    pen.Text(f.Middle + 6, f.Element + 16, GermanNumber(m.InductanceNh, 1) + " nH", kLabel);
    pen.Line(f.Middle - 12, f.Element + 24, f.Middle - 3, f.Element + 2, kPartMm);
    Coax(pen, f.Middle - 12, f.Element + 24);
  }
  void operator()(const GammaMatch& m) const {
    Element(pen, f, false);
    const double rod = f.Element + 6;
    const double end = f.Middle + (f.Right - f.Middle) * 0.7;
    pen.Line(f.Middle, rod, end, rod, kPartMm + 0.2);
    pen.Line(end, rod, end, f.Element, kPartMm);
    pen.Text(end + 1.5, rod - 1.5, "Kurzschluss", kLabel);
    pen.Text((f.Middle + end) / 2, rod + 4,
             "Gamma-Stab " + Cm(m.RodLengthCm) + ", Ø " + Mm(m.RodDiameterMm), kCentred);
    pen.Text((f.Middle + end) / 2, rod + 8, "Abstand zum Element " + Mm(m.SpacingMm), kCentred);
    // The series capacitor between the rod and the coax.
    pen.Line(f.Middle, rod, f.Middle, rod + 11, kPartMm);
    pen.Line(f.Middle - 3, rod + 11, f.Middle + 3, rod + 11, kPartMm + 0.2);
    pen.Line(f.Middle - 3, rod + 12.5, f.Middle + 3, rod + 12.5, kPartMm + 0.2);
    pen.Text(f.Middle - 5, rod + 13, GermanNumber(m.CapacitancePf, 1) + " pF",
             {2.7, Align::kRight, false});
    Coax(pen, f.Middle, rod + 12.5);
  }
  void operator()(const QuarterWaveMatch& m) const {
    Element(pen, f, true);
    Legs(pen, f, 20, 3, false);
    pen.Text(f.Middle + 4, f.Element + 9, "λ/4-Leitung " + Cm(m.LengthCm), kLabel);
    pen.Text(f.Middle + 4, f.Element + 13, GermanNumber(m.LineImpedanceOhm, 1) + " Ω", kLabel);
    Coax(pen, f.Middle, f.Element + 20);
  }
};

}  // namespace

void DrawMatchSketch(SheetPen& pen, const FeedMatch& match, double x, double y, double width) {
  const Frame frame{x + 4, x + width - 4, x + width / 2, y + 14};
  std::visit(Sketch{pen, frame}, match.Network);
}

}  // namespace parayagi
