#include "yagi/dialogue/yagi_result_screen.h"

#include <string>
#include <string_view>

#include "dialogue/number_format.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "yagi/dialogue/yagi_design.h"
#include "yagi/dialogue/yagi_drawing.h"

namespace parayagi {
namespace {

std::string Centimetres(double length) { return FormatReal(length, 5, 1) + " cm"; }

}  // namespace

void ShowYagiResults(Session& session, YagiDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);

  WriteAt(session, 30, 3, "E r g e b n i s");
  WriteAt(session, 13, 5,
          "Der " + FormatInteger(design.ElementCount, 0) + " Element-Yagi für " +
              FormatReal(design.Frequency, 5, 0) + " MHz hat folgende Werte:");
  WriteAt(session, 17, 7, "Reflektorlänge : " + Centimetres(design.ReflectorLength));
  WriteAt(session, 55, 6, "Abstand");
  WriteAt(session, 55, 8, "-------");
  WriteAt(session, 17, 8, "Strahlerlänge  : " + Centimetres(design.DrivenLength));
  WriteAt(session, 54, 7, Centimetres(design.ReflectorSpacing));

  const int directors = design.ElementCount - 2;
  for (int i = 1; i <= directors; ++i) {
    WriteAt(session, 17, 8 + i,
            "Direktor " + FormatInteger(i, 2) + "    : " + Centimetres(design.DirectorLength[i]));
    WriteAt(session, 54, 8 + i, Centimetres(design.DirectorSpacing[i]));
  }
  WriteAt(session, 17, 23,
          "Die Boomlänge beträgt " + FormatReal(design.BoomLength / 100, 4, 2) + " m.");

  // In the frame's bottom line, over the frame characters.
  design.Answer =
      static_cast<char>(AskKeyQuestion(session, " Grafische Darstellung ? ", 27, 25, "JN"));
  if (UpperKey(static_cast<unsigned char>(design.Answer)) == 'J') DrawYagi(session, design);
}

}  // namespace parayagi
