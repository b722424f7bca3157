#include "app/help_text.h"

#include "app/calculators.h"
#include "app/exit_statuses.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr const char* kIntroduction =
    R"(parayagi berechnet Parabolspiegel (Tiefenprofil, Gewinn, Öffnungswinkel) und
UKW-Yagi-Antennen (Elementlängen, Abstände, Boomlänge) im Dialog, auf einem
Bildschirm von 80 × 25 Zeichen im Terminal. Das Terminal braucht mindestens
80 Spalten und 25 Zeilen.

Befehle (ohne Terminal, auch in Pipes und Skripten; dieselbe Rechnung wie im
Dialog; Zahlen in derselben Schreibweise wie im Dialog, z.B. 1.2 oder 1.2E0,
oder mit Dezimalkomma, 1,2):
)";

constexpr const char* kCommandsEnd =
    R"(  --format    text (Tabelle, Vorgabe), csv (RFC 4180) oder json.
  parayagi BEFEHL --help (oder -h): die Optionen eines Befehls im Einzelnen.

)";

constexpr const char* kSettings =
    R"(Einstellungen (Umgebungsvariablen; leer gesetzt gilt als nicht gesetzt):
  PARAYAGI_PRINTER      Wohin der Druckbericht (LPT1) geht:
                          ein Dateiname oder Gerät, an das angehängt wird,
                            z.B. PARAYAGI_PRINTER=$HOME/bericht.txt
                            oder PARAYAGI_PRINTER=/dev/usb/lp0
                          "|Befehl": der Befehl erhält den Bericht auf der
                            Standardeingabe, z.B. PARAYAGI_PRINTER='|lp -o raw'
                          nicht gesetzt: der Bericht geht an den Spooler lp.
  PARAYAGI_PRINTER_CHARSET utf-8 oder cp437: Zeichensatz des Druckberichts.
                          Nicht gesetzt: cp437 an ein Zeichengerät (Port),
                          utf-8 an den Spooler, an Dateien und Befehle.
  PARAYAGI_VIDEO_MODE   Videomodus 0 bis 255: 3 Farbe, 7 monochrom, 0 ohne
                          Farbwahl; andere Modi werden auf 3 umgeschaltet.
                          Nicht gesetzt: 3, bei weniger als 8 Farben oder
                          gesetztem NO_COLOR 7.
  PARAYAGI_ADAPTER      Grafikkarte für die Zeichnungen: cga, mcga, ega, ega64,
                          egamono, ibm8514, herc, att, vga, pc3270 oder none
                          (keine Grafik). Nicht gesetzt: vga, im monochromen
                          Videomodus herc.
  PARAYAGI_GRAPHICS     Darstellung der Zeichnungen im Terminal: auto (Vorgabe),
                          kitty, sixel, iterm oder symbols (Braille-Zeichen).
  PARAYAGI_DRAWING_DIR  Ein vorhandenes Verzeichnis, in dem jede Zeichnung
                          zusätzlich als PNG gespeichert wird (parayagi-001.png,
                          ...).
  NO_COLOR              Gesetzt und nicht leer: monochrome Darstellung ohne
                          Farben, auch in den Zeichnungen.
  PARAYAGI_NEC_TIMEOUT  Zeitgrenze für jede Rechnung von nec2c in Sekunden,
                          bis 86400. Nicht gesetzt: 10 s und 10 ms je
                          Drahtsegment.
  TMPDIR                Verzeichnis für die Dateien von nec2c; ohne: /tmp.

)";

// Continuation lines of a usage start below the command's name.
std::string Indented(const std::string& lines, std::size_t by) {
  std::string text;
  for (char c : lines) {
    text += c;
    if (c == '\n') text += std::string(by, ' ');
  }
  return text;
}

}  // namespace

std::string HelpText() {
  std::string text = "Aufruf: parayagi [-h | --help | --version]\n";
  for (const Calculator& calculator : Calculators()) {
    text += "       parayagi " + Indented(std::string(Tr(calculator.usage)), 16) + "\n";
  }
  text += "\n";
  text += kIntroduction;
  for (const Calculator& calculator : Calculators()) text += Tr(calculator.help);
  text += kCommandsEnd;
  text += kSettings;
  text += "Exit-Status:\n";
  for (const ExitStatus& status : ExitStatuses()) {
    std::string codes = status.codes;
    codes += std::string(codes.size() < 5 ? 5 - codes.size() : 3, ' ');
    text += "  " + codes + status.meaning + "\n";
  }
  return text;
}

}  // namespace parayagi
