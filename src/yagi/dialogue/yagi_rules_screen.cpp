#include "yagi/dialogue/yagi_rules_screen.h"

#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/translation.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {

struct PlacedText {
  int column, line;
  const char* text;
};

// The rules state 0.2 wavelengths for the reflector too; the dimensioning uses 0.25. The
// screen has always read this way.
constexpr PlacedText kRules[] = {
    {22, 3, N_("U K W  - Y A G I - A N T E N N E")},
    {23, 6, N_("Konstruktions-Voraussetzungen")},
    {7, 8, N_("1. Die Strahlerlänge beträgt 14225/Frequenz in MHz.")},
    {7, 10, N_("2. Der Reflektor ist 5% länger als der Strahler.")},
    {7, 12, N_("3. Reflektor und 1.Direktor haben 0.2 Lamda Abstand vom Strahler.")},
    {7, 14, N_("4. Der erste Direktor ist 5% kürzer als der Strahler. Jeder folgende")},
    {7, 16, N_("   ist weiter um jeweils 1% gekürzt. Der 2. Dir. ist also 6% kürzer.")},
    {7, 18, N_("5. Die Direktor Abstände sind jeweils 110% des vorherigen Abstandes")},
    {7, 20, N_("   beginnend bei 0.2 Lambda des ersten Direktors.")},
    // In the frame's bottom line, over the frame characters.
    {22, 25, N_(" Beliebige Taste zum Fortfahren ... ")},
};

}  // namespace

void ShowYagiRules(Session& session, YagiDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
  for (const PlacedText& rule : kRules) WriteAt(session, rule.column, rule.line, Tr(rule.text));
  design.Answer = static_cast<char>(console.GetKey());
}

}  // namespace parayagi
