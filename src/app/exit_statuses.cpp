#include "app/exit_statuses.h"

#include <array>

#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr std::array kStatuses = {
    ExitStatus{"0", N_("Programmende mit \"J\"")},
    ExitStatus{"1", N_("Menüpunkt 0, oder eine Zeichnung ohne Grafikkarte")},
    ExitStatus{"1", N_("yagi --nec, --plot-file: die Datei lässt sich nicht schreiben")},
    ExitStatus{"1", N_("yagi --save, --sheet: die Datei lässt sich nicht schreiben")},
    ExitStatus{"1", N_("reflector --template: die Datei lässt sich nicht schreiben")},
    ExitStatus{"1", N_("--feed helix --nec: die Datei lässt sich nicht schreiben")},
    ExitStatus{"1", N_("ein Befehl: die Standardausgabe lässt sich nicht schreiben")},
    ExitStatus{"2", N_("falscher Aufruf, falsche Einstellung, oder kein Terminal")},
    ExitStatus{"3", N_("yagi --analyse, --check, --optimise, --tolerance, --method dl6wu:\n"
                       "       nec2c fehlt oder scheitert (bei --optimise und --tolerance mehr\n"
                       "       als 5 % der Rechnungen); --match: die Anpassung lässt sich\n"
                       "       nicht bauen; offset, reflector --feed helix: nec2c fehlt oder\n"
                       "       scheitert (die übrige Ausgabe erscheint trotzdem)")},
    ExitStatus{"4", N_("yagi --check, --analyse: die Antenne taugt nicht (je Mangel eine Zeile\n"
                       "       auf der Standardfehlerausgabe)")},
    ExitStatus{"70", N_("interner Fehler (mit einer Meldung auf der Standardfehlerausgabe)")},
    ExitStatus{"129", N_("das Terminal wurde geschlossen")},
    ExitStatus{"130", N_("das Programm wurde von außen unterbrochen (SIGINT)")},
    ExitStatus{"143", N_("das Programm wurde beendet (SIGTERM); läuft nec2c, wird es mit beendet\n"
                         "       (auch bei 129 und 130)")},
    ExitStatus{"128+N",
               N_("ein anderes Signal N, das das Programm beendet (SIGQUIT 131,\n"
                  "       SIGUSR1 138, SIGALRM 142, ...); das Terminal ist wiederhergestellt")},
    ExitStatus{"152, 159, 160, 162", N_("Druckerfehler (nicht bereit, kein Papier/voll,\n"
                                        "                      Schreibfehler, sonstiger Fehler)")},
    ExitStatus{"255", N_("Strg-C (Ctrl-Break)")},
};

}  // namespace

std::span<const ExitStatus> ExitStatuses() { return kStatuses; }

}  // namespace parayagi
