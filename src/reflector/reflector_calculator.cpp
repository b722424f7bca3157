#include "reflector/reflector_calculator.h"

#include <string_view>

#include "dialogue/entries.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/translation.h"
#include "reflector/dialogue/reflector_diagram.h"
#include "reflector/dialogue/reflector_entry_checks.h"
#include "reflector/dialogue/reflector_report.h"
#include "reflector/dialogue/reflector_result_screens.h"

namespace parayagi {
namespace {

double AskValue(Session& session, int line, std::string_view prompt, const RealCheck& check) {
  WriteAt(session, 10, line, prompt);
  const double value = ReadRealEntry(session, check);
  DiscardLine(session);
  return value;
}

void ReadEntries(Session& session, ReflectorDesign& design) {
  Console& console = session.console;
  console.SetWindow(1, 1, 80, 25);
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
  WriteUnderlined(session, 15, 2, Tr("Berechnung der Werte eines Parabol-Reflektors"));
  design.Diameter = AskValue(session, 5, Tr("Durchmesser des Reflektors in Meter (max. 2 m): "),
                             CheckReflectorDiameter);
  const double diameter = design.Diameter;
  design.FocalLength = AskValue(
      session, 6, Tr("Brennweite des Reflektors  in Meter: "),
      [diameter](double metres) { return CheckReflectorFocalLengthFor(metres, diameter); });
  design.Frequency =
      AskValue(session, 7, Tr("Welche Arbeits-Frequenz (MHz)? "), CheckReflectorFrequency);
}

// The screen's key is "S" in both languages, the printer's "D" (Drucker), in English "P".
constexpr int kScreenKey = 'S';
int PrinterKey() { return CurrentLanguage() == Language::kEnglish ? 'P' : 'D'; }

// The screen's or the printer's key, from the first character of a typed line; the rest of
// the line is dropped.
int AskOutputChoice(Session& session) {
  for (;;) {
    WriteAt(session, 10, 9, Tr("Ergebnis auf den Schirm (S) oder auf den Drucker (D)? "));
    const int choice = UpperKey(ReadCharEntry(session));
    DiscardLine(session);
    if (choice == kScreenKey || choice == PrinterKey()) return choice;
  }
}

// Entries, computation and results of one calculation.
ResultsEnd RunCalculation(Session& session, ReflectorDesign& design) {
  ReadEntries(session, design);
  ComputeReflector(design);
  if (AskOutputChoice(session) == kScreenKey) return ShowProfileTable(session, design);
  PrintReflectorReport(session, design);
  return ResultsEnd::kDone;
}

void AskDiagram(Session& session, ReflectorDesign& design) {
  session.console.SetWindow(1, 1, 80, 25);
  design.Answer = static_cast<char>(UpperKey(
      AskKeyQuestion(session, Tr(" Grafische Darstellung (J/N)? "), 25, 25, YesNoAnswers())));
  if (design.Answer == YesKey()) DrawReflectorDiagram(session);
}

// The final prompt box; any key but yes and no draws it again.
bool AskFurtherCalculation(Session& session, ReflectorDesign& design) {
  for (;;) {
    PrepareFullScreenBox(session);
    const int key = AskPromptBox(session, Tr(" Noch eine Berechnung (J/N)? "), 5);
    if (key == YesKey() || key == kNoKey) {
      design.Answer = static_cast<char>(key);
      return key == YesKey();
    }
  }
}

}  // namespace

void RunReflectorCalculator(Session& session) {
  DrawReflectorDiagram(session);
  ReflectorDesign design{};
  CalculateReflector(session, design);
}

void CalculateReflector(Session& session, ReflectorDesign& design) {
  // A further calculation from the gain screen leaves the one that asked for it waiting before
  // its diagram question; a count of them is all the waiting needs, as they hold no state of
  // their own. A further calculation from the final prompt box takes the place of the one
  // that asked, which has nothing left to do.
  long waiting = 0;
  for (;;) {
    if (RunCalculation(session, design) == ResultsEnd::kFurtherCalculation) {
      ++waiting;
      continue;
    }
    for (;;) {
      AskDiagram(session, design);
      if (AskFurtherCalculation(session, design)) break;
      if (waiting == 0) return;
      --waiting;  // the most recent waiting calculation goes on with its diagram question
    }
  }
}

}  // namespace parayagi
