/*
 * Shows the results and turns the user's key presses into a ResultsEnd for the caller.
 * ShowProfileTable lists the rows and, on yes, hands over to ShowGain and passes its result on, so
 * a further calculation is reported only from the gain screen. Both store the latest answer in the
 * design, where the second question overwrites the first.
 */
#include "reflector/dialogue/reflector_result_screens.h"

#include <string>

#include "dialogue/number_format.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "reflector/dialogue/reflector_profile_rows.h"

namespace parayagi {
namespace {

// Yes or no, upper case, asked in the frame's bottom line.
char AskYesNo(Session& session, std::string_view question, int column) {
  return static_cast<char>(UpperKey(AskKeyQuestion(session, question, column, 25, YesNoAnswers())));
}

}  // namespace

ResultsEnd ShowProfileTable(Session& session, ReflectorDesign& design) {
  Console& console = session.console;
  // Inside the entry screen's frame, which stays with everything above the table.
  console.SetWindow(2, 2, 78, 23);
  WriteAt(session, 1, 10, Tr(kProfileHeading));
  console.WriteText("\r\n");
  const int last_row = LastProfileRow(design);
  for (int row = 0; row <= last_row; ++row) {
    console.WriteText(ProfileRowText(design.Profile[static_cast<std::size_t>(row)], row));
    if (EndsProfileLine(row)) console.WriteText("\r\n");
  }
  console.SetWindow(1, 1, 80, 25);
  design.Answer = AskYesNo(session, Tr(" Soll der Gewinn berechnet werden (J/N) ? "), 19);
  if (design.Answer == YesKey()) return ShowGain(session, design);
  return ResultsEnd::kDone;
}

ResultsEnd ShowGain(Session& session, ReflectorDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
  WriteUnderlined(session, 20, 3, Tr("Gewinn und Öffnungswinkel des Reflektors"));
  WriteAt(session, 8, 9,
          Format(Tr("Der Gewinn beträgt: %s dB gegenüber einem isotropen Strahler."),
                 {FormatReal(design.Gain, 3, 1)}));
  WriteAt(session, 8, 11,
          Format(Tr("Die Strahlungskeule hat eine Öffnungswinkel von %s Grad"),
                 {FormatReal(design.BeamWidth, 4, 1)}));
  design.Answer = AskYesNo(session, Tr("    Noch eine Berechnung (J/N)?     "), 22);
  return design.Answer == YesKey() ? ResultsEnd::kFurtherCalculation : ResultsEnd::kDone;
}

}  // namespace parayagi
