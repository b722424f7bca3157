#include "app/calculators.h"

#include <array>

#include "offset/offset_command.h"
#include "platform/language/translation.h"
#include "reflector/reflector_calculator.h"
#include "reflector/reflector_command.h"
#include "yagi/yagi_calculator.h"
#include "yagi/yagi_command.h"

namespace parayagi {
namespace {

constexpr std::array kCalculators = {
    Calculator{
        1,
        N_("Parabolspiegelberechnung"),
        RunReflectorCalculator,
        "reflector",
        N_("Parabolspiegel: Tiefenprofil bis zum Rand, Wirkungsgrade der Speisung (cos^q),\n"
           "der Oberfläche (Ruze) und der Abschattung, Gewinn und Öffnungswinkel, Schablone\n"
           "1:1, Anpassung an Messpunkte, Hohlleiter-Speisung (Dose) oder Wendel."),
        ReflectorOptions,
        RunReflectorCommand,
        N_("reflector --diameter M --focal-length M --frequency MHZ\n"
           "          [--depth M oder --fit DATEI statt --focal-length]\n"
           "          [--edge-taper DB] [--surface-rms MM]\n"
           "          [--feed-diameter M] [--step CM]\n"
           "          [--template DATEI.svg|DATEI.pdf] [--plot-file DATEI]\n"
           "          [--can-diameter MM | --feed helix\n"
           "          [--feed-frequency MHZ] [--sense right|left]\n"
           "          [--nec DATEI]] [--format text|csv|json]"),
        N_("  reflector   Tiefenprofil alle --step cm (5) bis zum Rand, f/D, Tiefe am Rand;\n"
           "                Gewinn und Öffnungswinkel nach der Faustformel des Dialogs\n"
           "                (54 %) und nach dem Modell: Speisung cos^q mit --edge-taper\n"
           "                dB (10) Abfall am Randwinkel, Oberfläche --surface-rms mm\n"
           "                (Ruze), Abschattung durch --feed-diameter m. --depth statt\n"
           "                der Brennweite: f = D² / (16 Tiefe). --template zeichnet die\n"
           "                Rippe 1:1 (SVG ein Blatt, PDF auf A4-Seiten). --fit passt an\n"
           "                gemessene Punkte (Radius, Tiefe in cm) ein Paraboloid an,\n"
           "                --plot-file zeichnet ihre Abweichungen (PNG, SVG, PDF).\n"
           "                Dazu eine Dose (TE11) als Speisung und die -10-dB-Breite,\n"
           "                die der Spiegel wünscht; --feed helix statt ihrer eine Wendel,\n"
           "                mit nec2c nachgerechnet (wie bei offset).\n"),
    },
    Calculator{
        0,
        nullptr,
        nullptr,
        "offset",
        N_("Offsetspiegel: Brennweite aus Breite, Höhe und Tiefe oder aus Messpunkten, Lage\n"
           "und Neigung der Speisung, Wirkungsgrade und Gewinn (cos^q), Wendel als Speisung\n"
           "mit nec2c, Ausrichtung auf einen geostationären Satelliten."),
        OffsetOptions,
        RunOffsetCommand,
        N_("offset --width M --height M --depth M --frequency MHZ\n"
           "       [--fit DATEI statt --depth] [--edge-taper DB]\n"
           "       [--surface-rms MM] [--step CM]\n"
           "       [--latitude GRAD --longitude GRAD\n"
           "       [--satellite-longitude GRAD] [--declination GRAD]]\n"
           "       [--feed helix [--feed-frequency MHZ]\n"
           "       [--sense right|left] [--nec DATEI]]\n"
           "       [--format text|csv|json]"),
        N_("  offset      Offsetspiegel (ein Ausschnitt aus einem Paraboloid): Brennweite\n"
           "                aus Breite B, Höhe H und größter Tiefe unter einer Latte\n"
           "                über den Rand, f = B³ / (16 Tiefe H), oder --fit an\n"
           "                gemessene Punkte (x, y, z in cm); Offsetwinkel (cos = B / H),\n"
           "                f/D, die Abstände vom Brennpunkt zum untersten und obersten\n"
           "                Randpunkt, der Winkel der Speisung und die -10-dB-Breite,\n"
           "                die der Spiegel wünscht; Wirkungsgrade, Gewinn und\n"
           "                Öffnungswinkel mit einer cos^q-Speisung. --feed helix legt\n"
           "                eine Wendel aus und rechnet sie mit nec2c nach (Gewinn,\n"
           "                Breiten, Achsverhältnis, Impedanz, Anpassung). --latitude\n"
           "                und --longitude: Azimut, Elevation und Skew zum Satelliten\n"
           "                (Vorgabe QO-100 bei 25,9° O).\n"),
    },
    Calculator{
        2,
        N_("UKW-Yagi-Berechnung"),
        RunYagiCalculator,
        "yagi",
        "UKW-Yagi: Elementlängen, Abstände, Positionen, Boomlänge; Zuschnittliste für\n"
        "Element- und Boomdurchmesser; DL6WUs lange Yagi; NEC-2-Kartenliste,\n"
        "Nachrechnung und Entwurfsprüfung mit nec2c; eigene Antennen aus einer\n"
        "Datei, Bohrplan und Baublatt.",
        YagiOptions,
        RunYagiCommand,
        "yagi --frequency MHZ --elements N [--format text|csv|json]\n"
        "     [--method classic|dl6wu] [--element-diameter MM]\n"
        "     [--boom-diameter MM --mounting through|insulated|above]\n"
        "     [--nominal] [--nec DATEI|-] [--analyse]\n"
        "     [--check [--band VON:BIS]] [--plot pattern|swr|all]\n"
        "     [--plot-file DATEI] [--optimise [--free-boom]\n"
        "     [--min-fb DB] [--max-swr X] [--evaluations N]] [--seed N]\n"
        "     [--tolerance MM [--position-tolerance MM]]\n"
        "     [--match folded-dipole|hairpin|gamma|quarter-wave\n"
        "     [--velocity-factor VF]]",
        "  yagi        Längen, Abstände und Positionen (vom Reflektor aus) der\n"
        "                Elemente, Boomlänge, und die Zuschnittliste für den wirklichen\n"
        "                Element- und Boomdurchmesser. --method dl6wu: DL6WUs lange\n"
        "                Yagi (6 bis 40 Elemente). --nec schreibt eine NEC-2-Karten-\n"
        "                liste, --analyse rechnet mit nec2c (Debian-Paket nec2c) nach,\n"
        "                --check prüft über das Band (Status 4, wenn sie nicht taugt),\n"
        "                --plot zeigt dazu Richtdiagramm und SWR im Terminal,\n"
        "                --plot-file schreibt sie als PNG, SVG oder PDF. --optimise\n"
        "                sucht mit nec2c mehr Gewinn bei Vor-Rück-Verhältnis und SWR im\n"
        "                Band, --tolerance rechnet 200 Nachbauten mit Maßfehlern,\n"
        "                --match legt die Anpassung an 50 Ohm aus.\n"
        "                Beispiel 70 cm: yagi --frequency 432.2 --elements 10\n"
        "                --element-diameter 8 --boom-diameter 15 --mounting through\n"
        "                --check\n",
    },
};

}  // namespace

std::span<const Calculator> Calculators() { return kCalculators; }

}  // namespace parayagi
