#include "yagi/dialogue/yagi_drawing.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "dialogue/graphics_canvas.h"
#include "dialogue/number_format.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/graphics/graphics_library.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {

constexpr int kElementStep = 40;  // virtual units between element lines
constexpr int kElementTop = 15;
constexpr int kElementBottom = 74;
constexpr int kBoomY = 44;
constexpr int kNameY = 77;
constexpr int kNameOffset = 70;  // a director's name starts 10 units left of its line

// One-column table up to this many elements; beyond, directors 7 on stand in second columns
// (which stay empty for fewer).
constexpr int kOneColumnElements = 8;
constexpr int kFirstColumnDirectors = 6;

// The value texts, cut to the fields that hold them.
std::string Length6(double cm) { return FormatReal(cm, 5, 1, 6); }
std::string Length5(double cm) { return FormatReal(cm, 5, 1, 5); }
std::string Number(int j) { return FormatInteger(j, 2, 2); }

// Texts are joined part by part (GCC 12 warns falsely on a literal + std::string at -O3).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace

void DrawYagi(Session& session, const YagiDesign& design) {
  OpenCanvas(session);
  GraphicsLibrary& graphics = session.graphics;
  const GraphicsCanvas& canvas = session.canvas;
  auto x_of = [&](int x) { return ToDevice(x, canvas.XScale); };
  auto y_of = [&](int y) { return ToDevice(y, canvas.YScale); };
  auto text = [&](int x, int y, std::initializer_list<std::string_view> utf8) {
    graphics.OutTextXY(x_of(x), y_of(y), Cp437(Joined(utf8)));
  };
  const int n = design.ElementCount;
  const int element_step = x_of(kElementStep);

  text(248, 8, {Tr("U K W - Y A G I")});

  // Each element one device pixel shorter at each end than the one before, whatever the scale.
  graphics.SetLineStyle(kSolid, 0, kNormalWidth);
  for (int k = 1; k <= n; ++k) {
    graphics.Line(k * element_step, y_of(kElementTop) + k, k * element_step,
                  y_of(kElementBottom) - k);
  }
  graphics.SetLineStyle(kSolid, 0, kThickWidth);
  graphics.Line(x_of(40), y_of(kBoomY), n * element_step, y_of(kBoomY));
  graphics.Line(x_of(80), y_of(16), x_of(80), y_of(73));  // the driven element

  // The driven element is "S" (Strahler), in English "DE".
  text(36, kNameY, {Tr("R    S")});
  for (int j = 1; j <= n - 2; ++j) {
    graphics.OutTextXY(x_of(kElementStep * j) + x_of(kNameOffset), y_of(kNameY),
                       Cp437(Joined({"D", FormatInteger(j, 0, 2)})));
  }

  text(40, 88, {Tr("Längen (cm)")});
  text(320, 88, {Tr("Abstände (cm)")});
  text(40, 104, {"R   = ", Length6(design.ReflectorLength)});
  text(40, 112, {Tr("S   = "), Length6(design.DrivenLength)});
  text(320, 104, {Tr("R   - S   = "), Length6(design.ReflectorSpacing)});
  text(320, 112, {"  * * * * * * *"});
  text(320, 120, {Tr("S   - D 1 = "), Length5(design.DirectorSpacing[1])});

  graphics.SetLineStyle(kSolid, 0, kNormalWidth);
  graphics.Line(x_of(280), y_of(112), x_of(280), y_of(170));

  auto length_row = [&](int x, int y, int j) {
    text(x, y, {"D", Number(j), " = ", Length5(design.DirectorLength[j])});
  };
  auto spacing_row = [&](int x, int y, int j) {
    text(x, y, {"D", Number(j - 1), " - D", Number(j), " = ", Length5(design.DirectorSpacing[j])});
  };
  const int first_column_directors = n <= kOneColumnElements ? n - 2 : kFirstColumnDirectors;
  for (int j = 1; j <= first_column_directors; ++j) length_row(40, 8 * (j + 14), j);
  for (int j = 2; j <= first_column_directors; ++j) spacing_row(320, 8 * (j + 14), j);
  for (int j = kFirstColumnDirectors + 1; j <= n - 2; ++j) {
    length_row(160, 8 * (j + 6), j);
    spacing_row(480, 8 * (j + 6), j);
  }

  text(200, 182, {Format(Tr("Boomlänge = %s m"), {FormatReal(design.BoomLength / 100, 4, 2, 6)})});
  text(80, 190, {Tr("Beliebige Taste")});

  session.console.GetKey();
  graphics.CloseGraph();
}

}  // namespace parayagi
