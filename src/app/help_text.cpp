#include "app/help_text.h"

#include "app/calculators.h"
#include "app/exit_statuses.h"
#include "app/settings_help.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr const char* kIntroduction =
    N_(R"(parayagi berechnet Parabolspiegel (Tiefenprofil, Gewinn, Öffnungswinkel) und
UKW-Yagi-Antennen (Elementlängen, Abstände, Boomlänge) im Dialog, auf einem
Bildschirm von 80 × 25 Zeichen im Terminal. Das Terminal braucht mindestens
80 Spalten und 25 Zeilen.

Befehle (ohne Terminal, auch in Pipes und Skripten; dieselbe Rechnung wie im
Dialog; Zahlen in derselben Schreibweise wie im Dialog, z.B. 1.2 oder 1.2E0,
oder mit Dezimalkomma, 1,2):
)");

constexpr const char* kCommandsEnd =
    N_(R"(  --format    text (Tabelle, Vorgabe), csv (RFC 4180) oder json.
  parayagi BEFEHL --help (oder -h): die Optionen eines Befehls im Einzelnen.

)");

// Continuation lines of a usage start below the command's name.
std::string Indented(const std::string& lines, std::size_t by) {
  std::string text;
  for (char c : lines) {
    text += c;
    if (c == '\n') text += std::string(by, ' ');
  }
  return text;
}

// A setting's lines: its names, then its text from the column of texts on (or after one blank
// where the names are wider), each further line two blanks further in.
std::string SettingLines(const SettingHelp& setting) {
  constexpr std::size_t kTextColumn = 24;
  constexpr std::size_t kWidestOnItsLine = 24;
  std::string text = std::string("  ") + setting.names;
  if (text.size() < kTextColumn) {
    text += std::string(kTextColumn - text.size(), ' ');
  } else if (text.size() <= 2 + kWidestOnItsLine) {
    text += ' ';
  } else {
    text += '\n' + std::string(kTextColumn, ' ');
  }
  return text + Indented(std::string(Tr(setting.text)), kTextColumn + 2) + "\n";
}

}  // namespace

std::string HelpText() {
  std::string text = std::string(Tr("Aufruf")) + ": parayagi [-h | --help | --version]\n";
  for (const Calculator& calculator : Calculators()) {
    text += "       parayagi " + Indented(std::string(Tr(calculator.usage)), 16) + "\n";
  }
  text += "\n";
  text += Tr(kIntroduction);
  for (const Calculator& calculator : Calculators()) text += Tr(calculator.help);
  text += Tr(kCommandsEnd);
  text += Tr("Einstellungen (Umgebungsvariablen; leer gesetzt gilt als nicht gesetzt):");
  text += "\n";
  for (const SettingHelp& setting : SettingsHelp()) text += SettingLines(setting);
  text += "\n";
  text += Tr("Exit-Status:");
  text += "\n";
  for (const ExitStatus& status : ExitStatuses()) {
    std::string codes = status.codes;
    codes += std::string(codes.size() < 5 ? 5 - codes.size() : 3, ' ');
    text += "  " + codes + std::string(Tr(status.meaning)) + "\n";
  }
  return text;
}

}  // namespace parayagi
