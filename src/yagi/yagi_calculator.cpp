#include "yagi/yagi_calculator.h"

#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/translation.h"
#include "yagi/dialogue/yagi_data_entry.h"
#include "yagi/dialogue/yagi_design.h"
#include "yagi/dialogue/yagi_result_screen.h"
#include "yagi/dialogue/yagi_rules_screen.h"

namespace parayagi {

// Returns with the prompt box's window (21, 9)-(59, 11) in force; the menu sets its own.
void RunYagiCalculator(Session& session) {
  YagiDesign design{};
  ShowYagiRules(session, design);
  do {
    session.console.SetWindow(1, 1, 80, 25);
    EnterYagiData(session, design);
    DimensionYagi(design);
    ShowYagiResults(session, design);
    // Only "N" ends; every other key, even one without a character code, calculates again.
    session.console.ClearWindow();
    design.Answer =
        static_cast<char>(AskPromptBox(session, Tr(" Noch eine Berechnung (J/N)? "), 5));
  } while (design.Answer != kNoKey);
}

}  // namespace parayagi
