#include "app/exit_statuses.h"

#include <array>

namespace parayagi {
namespace {

constexpr std::array kStatuses = {
    ExitStatus{"0", "Programmende mit \"J\""},
    ExitStatus{"1", "Menüpunkt 0, oder eine Zeichnung ohne Grafikkarte"},
    ExitStatus{"1", "yagi --nec, --plot-file: die Datei lässt sich nicht schreiben"},
    ExitStatus{"1", "yagi --save, --sheet: die Datei lässt sich nicht schreiben"},
    ExitStatus{"1", "reflector --template: die Datei lässt sich nicht schreiben"},
    ExitStatus{"1", "--feed helix --nec: die Datei lässt sich nicht schreiben"},
    ExitStatus{"1", "ein Befehl: die Standardausgabe lässt sich nicht schreiben"},
    ExitStatus{"2", "falscher Aufruf, falsche Einstellung, oder kein Terminal"},
    ExitStatus{"3",
               "yagi --analyse, --check, --optimise, --tolerance, --method dl6wu:\n"
               "       nec2c fehlt oder scheitert (bei --optimise und --tolerance mehr\n"
               "       als 5 % der Rechnungen); --match: die Anpassung lässt sich\n"
               "       nicht bauen; offset, reflector --feed helix: nec2c fehlt oder\n"
               "       scheitert (die übrige Ausgabe erscheint trotzdem)"},
    ExitStatus{"4",
               "yagi --check, --analyse: die Antenne taugt nicht (je Mangel eine Zeile\n"
               "       auf der Standardfehlerausgabe)"},
    ExitStatus{"70", "interner Fehler (mit einer Meldung auf der Standardfehlerausgabe)"},
    ExitStatus{"129", "das Terminal wurde geschlossen"},
    ExitStatus{"130", "das Programm wurde von außen unterbrochen (SIGINT)"},
    ExitStatus{"143",
               "das Programm wurde beendet (SIGTERM); läuft nec2c, wird es mit beendet\n"
               "       (auch bei 129 und 130)"},
    ExitStatus{"128+N",
               "ein anderes Signal N, das das Programm beendet (SIGQUIT 131,\n"
               "       SIGUSR1 138, SIGALRM 142, ...); das Terminal ist wiederhergestellt"},
    ExitStatus{"152, 159, 160, 162",
               "Druckerfehler (nicht bereit, kein Papier/voll,\n"
               "                      Schreibfehler, sonstiger Fehler)"},
    ExitStatus{"255", "Strg-C (Ctrl-Break)"},
};

}  // namespace

std::span<const ExitStatus> ExitStatuses() { return kStatuses; }

}  // namespace parayagi
