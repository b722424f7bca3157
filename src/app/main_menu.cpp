#include "app/main_menu.h"

#include <string>

#include "app/calculators.h"
#include "dialogue/entries.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/program_ending.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

void DrawMenu(Session& session) {
  Console& console = session.console;
  console.SetWindow(1, 1, 80, 25);
  console.ClearWindow();
  console.SetForeground(11);
  DrawFrame(session, 1, 1, 79, 25);
  for (const Calculator& calculator : Calculators()) {
    if (calculator.dialogue == nullptr) continue;
    WriteAt(session, 20, 1 + 2 * calculator.menu_digit,
            std::to_string(calculator.menu_digit) + "   " + std::string(Tr(calculator.menu_text)));
  }
  WriteAt(session, 20, 7, Tr("0   Programmende"));
  WriteAt(session, 20, 10, Tr("Gib bitte die Ziffer ein : "));
}

// The exit box; yes ("J", in English "Y") clears the screen to white on black and answers
// true: the program ends with status 0.
bool AskExit(Session& session) {
  Console& console = session.console;
  PrepareFullScreenBox(session);
  if (AskPromptBox(session, Tr(" Programm beenden ? "), 9) != YesKey()) return false;
  console.SetWindow(1, 1, 80, 25);
  console.SetBackground(0);
  console.SetForeground(15);
  console.ClearWindow();
  return true;
}

}  // namespace

int RunMainMenu(Session& session) {
  InitColourScheme(session);
  for (;;) {
    DrawMenu(session);
    const std::int16_t choice = ReadIntegerEntry(session);
    DiscardLine(session);
    if (choice == 0) return 1;
    for (const Calculator& calculator : Calculators()) {
      if (calculator.dialogue != nullptr && calculator.menu_digit == choice) {
        calculator.dialogue(session);
      }
    }
    if (AskExit(session)) return 0;
  }
}

}  // namespace parayagi
