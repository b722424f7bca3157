#include "yagi/dialogue/yagi_result_screen.h"

#include <string>
#include <string_view>

#include "dialogue/number_format.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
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

  WriteAt(session, 30, 3, Tr("E r g e b n i s"));
  WriteAt(session, 13, 5,
          Format(Tr("Der %s Element-Yagi für %s MHz hat folgende Werte:"),
                 {FormatInteger(design.ElementCount, 0), FormatReal(design.Frequency, 5, 0)}));
  // Each label is 17 characters long: the colons stand in one column.
  WriteAt(session, 17, 7,
          std::string(Tr("Reflektorlänge : ")) + Centimetres(design.ReflectorLength));
  WriteAt(session, 55, 6, Tr("Abstand"));
  WriteAt(session, 55, 8, "-------");
  WriteAt(session, 17, 8, std::string(Tr("Strahlerlänge  : ")) + Centimetres(design.DrivenLength));
  WriteAt(session, 54, 7, Centimetres(design.ReflectorSpacing));

  const int directors = design.ElementCount - 2;
  for (int i = 1; i <= directors; ++i) {
    WriteAt(session, 17, 8 + i,
            Format(Tr("Direktor %s    : "), {FormatInteger(i, 2)}) +
                Centimetres(design.DirectorLength[i]));
    WriteAt(session, 54, 8 + i, Centimetres(design.DirectorSpacing[i]));
  }
  WriteAt(session, 17, 23,
          Format(Tr("Die Boomlänge beträgt %s m."), {FormatReal(design.BoomLength / 100, 4, 2)}));

  // In the frame's bottom line, over the frame characters.
  design.Answer = static_cast<char>(
      AskKeyQuestion(session, Tr(" Grafische Darstellung ? "), 27, 25, YesNoAnswers()));
  if (UpperKey(static_cast<unsigned char>(design.Answer)) == YesKey()) DrawYagi(session, design);
}

}  // namespace parayagi
