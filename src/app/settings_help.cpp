#include "app/settings_help.h"

#include <array>

#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr std::array kSettings = {
    SettingHelp{"PARAYAGI_PRINTER", N_("Wohin der Druckbericht (LPT1) geht:\n"
                                       "ein Dateiname oder Gerät, an das angehängt wird,\n"
                                       "  z.B. PARAYAGI_PRINTER=$HOME/bericht.txt\n"
                                       "  oder PARAYAGI_PRINTER=/dev/usb/lp0\n"
                                       "\"|Befehl\": der Befehl erhält den Bericht auf der\n"
                                       "  Standardeingabe, z.B. PARAYAGI_PRINTER='|lp -o raw'\n"
                                       "nicht gesetzt: der Bericht geht an den Spooler lp.")},
    SettingHelp{"PARAYAGI_PRINTER_CHARSET", N_("utf-8 oder cp437: Zeichensatz des Druckberichts.\n"
                                               "Nicht gesetzt: cp437 an ein Zeichengerät (Port),\n"
                                               "utf-8 an den Spooler, an Dateien und Befehle.")},
    SettingHelp{"PARAYAGI_VIDEO_MODE", N_("Videomodus 0 bis 255: 3 Farbe, 7 monochrom, 0 ohne\n"
                                          "Farbwahl; andere Modi werden auf 3 umgeschaltet.\n"
                                          "Nicht gesetzt: 3, bei weniger als 8 Farben oder\n"
                                          "gesetztem NO_COLOR 7.")},
    SettingHelp{"PARAYAGI_ADAPTER", N_("Grafikkarte für die Zeichnungen: cga, mcga, ega, ega64,\n"
                                       "egamono, ibm8514, herc, att, vga, pc3270 oder none\n"
                                       "(keine Grafik). Nicht gesetzt: vga, im monochromen\n"
                                       "Videomodus herc.")},
    SettingHelp{"PARAYAGI_GRAPHICS", N_("Darstellung der Zeichnungen im Terminal: auto (Vorgabe),\n"
                                        "kitty, sixel, iterm oder symbols (Braille-Zeichen).")},
    SettingHelp{"PARAYAGI_DRAWING_DIR",
                N_("Ein vorhandenes Verzeichnis, in dem jede Zeichnung\n"
                   "zusätzlich als PNG gespeichert wird (parayagi-001.png,\n"
                   "...).")},
    SettingHelp{"NO_COLOR", N_("Gesetzt und nicht leer: monochrome Darstellung ohne\n"
                               "Farben, auch in den Zeichnungen.")},
    SettingHelp{"PARAYAGI_NEC_TIMEOUT", N_("Zeitgrenze für jede Rechnung von nec2c in Sekunden,\n"
                                           "bis 86400. Nicht gesetzt: 10 s und 10 ms je\n"
                                           "Drahtsegment.")},
    SettingHelp{"TMPDIR", N_("Verzeichnis für die Dateien von nec2c; ohne: /tmp.")},
    SettingHelp{"LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
                N_("Sprache der Texte (in dieser Folge, wie gettext):\n"
                   "en... Englisch; de..., C, POSIX, nicht gesetzt oder\n"
                   "eine andere Sprache: Deutsch. Die Locale muss nicht\n"
                   "installiert sein.")},
};

}  // namespace

std::span<const SettingHelp> SettingsHelp() { return kSettings; }

}  // namespace parayagi
