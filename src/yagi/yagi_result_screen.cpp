#include "yagi/yagi_result_screen.h"

#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "shell/number_format.h"
#include "shell/screen_conventions.h"
#include "shell/session.h"
#include "yagi/yagi_design.h"
#include "yagi/yagi_drawing.h"

namespace parayagi {
namespace {

void WriteAt(Console& console, int column, int line, std::string_view utf8) {
  console.MoveCursor(column, line);
  console.WriteText(Cp437(utf8));
}

std::string Centimetres(double length) { return FormatReal(length, 5, 1) + " cm"; }

}  // namespace

void ShowYagiResults(Session& session, YagiDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);

  WriteAt(console, 30, 3, "E r g e b n i s");
  WriteAt(console, 13, 5,
          "Der " + FormatInteger(design.ElementCount, 0) + " Element-Yagi für " +
              FormatReal(design.Frequency, 5, 0) + " MHz hat folgende Werte:");
  WriteAt(console, 17, 7, "Reflektorlänge : " + Centimetres(design.ReflectorLength));
  WriteAt(console, 55, 6, "Abstand");
  WriteAt(console, 55, 8, "-------");
  WriteAt(console, 17, 8, "Strahlerlänge  : " + Centimetres(design.DrivenLength));
  WriteAt(console, 54, 7, Centimetres(design.ReflectorSpacing));

  const int directors = design.ElementCount - 2;
  for (int i = 1; i <= directors; ++i) {
    WriteAt(console, 17, 8 + i,
            "Direktor " + FormatInteger(i, 2) + "    : " + Centimetres(design.DirectorLength[i]));
    WriteAt(console, 54, 8 + i, Centimetres(design.DirectorSpacing[i]));
  }
  WriteAt(console, 17, 23,
          "Die Boomlänge beträgt " + FormatReal(design.BoomLength / 100, 4, 2) + " m.");

  // In the frame's bottom line, over the frame characters.
  design.Answer =
      static_cast<char>(AskKeyQuestion(session, " Grafische Darstellung ? ", 27, 25, "JN"));
  if (UpperKey(static_cast<unsigned char>(design.Answer)) == 'J') DrawYagi(session, design);
}

}  // namespace parayagi
