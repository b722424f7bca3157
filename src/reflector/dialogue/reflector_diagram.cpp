#include "reflector/dialogue/reflector_diagram.h"

#include <array>
#include <string_view>

#include "dialogue/graphics_canvas.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/graphics/graphics_library.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The words are marked for the catalogue; every label is shown in the language spoken.
struct Label {
  int x, y;
  std::string_view utf8;
};

struct Segment {
  int x1, y1, x2, y2;
};

constexpr std::array<Label, 9> kLegend = {{
    {160, 8, N_("Entwurf eines Parabol-Reflektors")},
    {320, 24, N_("Definition der verwendeten Terme:")},
    {320, 40, N_("Y= Reflektor - Radius")},
    {320, 48, N_("Z= Reflektor -\"Tiefe\" bei Punkt Y")},
    {320, 56, N_("F= Brennpunkt des Entwurfs")},
    {320, 64, "*******************************"},
    {320, 72, N_("* ACHTUNG: F,Y sind in Meter  *")},
    {320, 80, N_("*          Z ist in cm        *")},
    {320, 88, "*******************************"},
}};

// The aperture dimension with its gap for "2Y", and the vertex line with its ticks.
constexpr std::array<Segment, 8> kDimensionMarks = {{
    {31, 48, 31, 92},
    {31, 104, 31, 146},
    {26, 48, 36, 48},
    {26, 146, 36, 146},
    {66, 48, 66, 146},
    {61, 48, 71, 48},
    {56, 97, 76, 97},
    {61, 146, 71, 146},
}};

constexpr std::array<Label, 4> kMarkLabels = {{
    {88, 46, "--Z--"},
    {216, 96, N_("Brennpunkt")},
    {160, 112, " F "},
    {24, 96, "2Y"},
}};

constexpr int kFocusX = 165;
constexpr int kAxisY = 97;

// The four arms around the focal point, leaving a gap about the dot.
constexpr std::array<Segment, 4> kFocusArms = {{
    {151, 97, 160, 97},
    {171, 97, 180, 97},
    {165, 103, 165, 100},
    {165, 91, 165, 94},
}};

constexpr int kAxisFirstDot = 72;
constexpr int kAxisDotStep = 4;

// The dish: the left part of an ellipse, from the upper rim through the vertex to the lower.
constexpr int kDishCentreX = 189;
constexpr int kDishStart = 110;
constexpr int kDishEnd = 250;
constexpr int kDishRadiusX = 123;
constexpr int kDishRadiusY = 52;

constexpr std::array<Label, 2> kClosingTexts = {{
    {40, 168, N_("Der Maßstab ist übertrieben")},
    {80, 184, N_("Beliebige Taste zum Fortfahren ...")},
}};

}  // namespace

void DrawReflectorDiagram(Session& session) {
  OpenCanvas(session);
  GraphicsLibrary& graphics = session.graphics;
  const GraphicsCanvas& canvas = session.canvas;
  auto x_of = [&](int x) { return ToDevice(x, canvas.XScale); };
  auto y_of = [&](int y) { return ToDevice(y, canvas.YScale); };
  auto write = [&](const auto& labels) {
    for (const Label& label : labels)
      graphics.OutTextXY(x_of(label.x), y_of(label.y), Cp437(Tr(label.utf8)));
  };
  auto draw = [&](const auto& segments) {
    for (const Segment& s : segments) graphics.Line(x_of(s.x1), y_of(s.y1), x_of(s.x2), y_of(s.y2));
  };

  write(kLegend);
  graphics.SetLineStyle(kSolid, 0, kNormalWidth);
  draw(kDimensionMarks);
  write(kMarkLabels);

  graphics.PutPixel(x_of(kFocusX), y_of(kAxisY), canvas.DrawColour);
  draw(kFocusArms);
  for (int x = kAxisFirstDot; x < kFocusX; x += kAxisDotStep) {
    graphics.PutPixel(x_of(x), y_of(kAxisY), canvas.DrawColour);
  }
  graphics.Ellipse(x_of(kDishCentreX), y_of(kAxisY), kDishStart, kDishEnd, x_of(kDishRadiusX),
                   y_of(kDishRadiusY));

  write(kClosingTexts);
  session.console.GetKey();
  graphics.CloseGraph();
}

}  // namespace parayagi
