#include "support/german_words.h"

#include <cctype>

namespace parayagi::testing {
namespace {

// The short words every German sentence has, and the nouns and verbs of the program's texts.
constexpr std::string_view kWords[] = {
    "und",         "oder",          "der",
    "die",         "das",           "den",
    "dem",         "des",           "ein",
    "eine",        "nicht",         "mit",
    "für",         "bei",           "nach",
    "vom",         "zum",           "ist",
    "sind",        "kein",          "keine",
    "fehlt",       "fehlen",        "wird",
    "Gewinn",      "Spiegel",       "Brennweite",
    "Tiefe",       "Rand",          "Frequenz",
    "Speisung",    "Wendel",        "Dose",
    "Messpunkte",  "Durchmesser",   "Vorgabe",
    "Pflicht",     "DATEI",         "GRAD",
    "BEFEHL",      "VON",           "BIS",
    "Warnung",     "Aufruf",        "Optionen",
    "Hilfe",       "Anpassung",     "Befehl",
    "Befehle",     "Datei",         "Zeichnung",
    "Zeichnungen", "Drucker",       "Verzeichnis",
    "gesetzt",     "Sprache",       "Deutsch",
    "Englisch",    "Einstellungen", "Programmende",
    "Grafikkarte", "Ausgabe",       "Standardausgabe",
    "Fehler",      "beendet",       "lässt",
    "sich",        "schreiben",     "Zeile",
};

bool Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c < 0; }

}  // namespace

std::vector<std::string> GermanIn(std::string_view text) {
  std::vector<std::string> found;
  for (const std::string_view letter : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
    for (std::size_t at = text.find(letter); at != std::string_view::npos;
         at = text.find(letter, at + 1)) {
      found.emplace_back(letter);
    }
  }
  for (std::size_t start = 0; start < text.size();) {
    while (start < text.size() && !Letter(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && Letter(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    for (const std::string_view german : kWords) {
      if (word == german) found.emplace_back(word);
    }
    start = end;
  }
  return found;
}

}  // namespace parayagi::testing
