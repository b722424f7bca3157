#include "yagi/yagi_file_words.h"

#include "dialogue/measured_file.h"
#include "yagi/sheet/build_sheet.h"

namespace parayagi {

const std::vector<CommandOption>& FileOptions() {
  static const std::vector<CommandOption> options = {
      {"--design", "DATEI",
       "die Antenne aus DATEI statt --frequency und\n--elements: eine Entwurfsdatei (.json, von\n"
       "--save), eine CSV-Tabelle (.csv: position_mm,\nlength_mm, diameter_mm, wahlweise role)"
       " oder\neine NEC-2-Kartenliste (.nec); --frequency\nwahlweise, bei CSV Pflicht"},
      {"--save", "DATEI", "die Antenne, wie gebaut, als Entwurfsdatei\n(.json)"},
      {"--sheet", "DATEI",
       "Baublatt als PDF (A4) oder SVG: Zuschnitt,\nBohrplan, Anpassung, Diagramme und die\n"
       "Werte der Prüfung (schließt --check ein)"},
      {"--boom-overhang", "MM",
       "Überstand des Booms hinter dem Reflektor\nund vor dem letzten Direktor (Vorgabe 30)"},
  };
  return options;
}

std::string DesignNamed(const LoadedDesign& loaded) { return "--design \"" + loaded.Path + "\""; }

namespace {

std::optional<LoadedDesign> ReadDesignWord(const std::string& path, ArgumentCheck& check) {
  const std::optional<DesignFormat> format = DesignFormatOf(path);
  if (!format) {
    check.Refuse("--design", "\"" + path + "\" endet nicht auf .json, .csv oder .nec.");
    return std::nullopt;
  }
  auto bytes = ReadMeasuredFile(path);
  if (const auto* refusal = std::get_if<ReadRefusal>(&bytes)) {
    check.Refuse("--design", "\"" + path + "\" " + refusal->Reason);
    return std::nullopt;
  }
  auto read = ReadDesignInput(*format, std::get<std::string>(bytes));
  if (const auto* refusal = std::get_if<FileRefusal>(&read)) {
    check.Refuse("--design",
                 "\"" + path + "\"" +
                     (refusal->Line > 0 ? ", Zeile " + std::to_string(refusal->Line) : "") + ": " +
                     refusal->Reason);
    return std::nullopt;
  }
  return LoadedDesign{path, std::get<DesignInput>(std::move(read))};
}

}  // namespace

std::optional<FileWords> CheckFileWords(const CommandWords& words, ArgumentCheck& check) {
  FileWords file{};
  if (const std::optional<std::string> path = words.Word("--design")) {
    for (const char* name : {"--elements", "--method", "--element-diameter", "--nominal"}) {
      if (words.Has(name) || words.Flag(name)) {
        check.Refuse(name, "gilt nicht mit --design: die Datei gibt die Elemente an.");
        return std::nullopt;
      }
    }
    file.Loaded = ReadDesignWord(*path, check);
    if (!file.Loaded) return std::nullopt;
  }
  file.Save = words.Word("--save");
  if (file.Save && DesignFormatOf(*file.Save) != DesignFormat::kDesignFile) {
    check.Refuse("--save", "\"" + *file.Save + "\" endet nicht auf .json.");
    return std::nullopt;
  }
  file.Sheet = words.Word("--sheet");
  if (file.Sheet && !SheetKindOf(*file.Sheet)) {
    check.Refuse("--sheet", "\"" + *file.Sheet + "\" endet nicht auf .pdf oder .svg.");
    return std::nullopt;
  }
  if (const std::optional<std::string> word = words.Word("--boom-overhang")) {
    file.OverhangMm = check.Real("--boom-overhang", word);
    if (!file.OverhangMm) return std::nullopt;
    if (*file.OverhangMm < 0) {
      check.Refuse("--boom-overhang", "darf nicht negativ sein.");
      return std::nullopt;
    }
  }
  return file;
}

}  // namespace parayagi
