#include "shell/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>

#include "reflector/reflector_command.h"
#include "shell/command_refusal.h"
#include "shell/help_text.h"
#include "yagi/yagi_command.h"

namespace parayagi {
namespace {

constexpr const char* kUsageLine =
    "Aufruf: parayagi [--help | --version | reflector ... | yagi ...]";

// German labels for the help CLI11 writes for each command.
void UseGermanLabels(CLI::App& app) {
  const std::shared_ptr<CLI::Formatter> formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("Options", "Optionen");
  formatter->label("REQUIRED", "PFLICHT");
  formatter->column_width(34);
  app.formatter(formatter);
}

// An option that keeps its word as typed: the commands check it with the dialogue's number
// forms, so a script and the screen accept the same numbers.
CLI::Option* AddWord(CLI::App& app, const std::string& name, std::optional<std::string>& word,
                     const std::string& description) {
  return app.add_option_function<std::string>(
      name, [&word](const std::string& value) { word = value; }, description);
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err, std::string_view path_variable) {
  if (arguments.empty()) return std::nullopt;

  CLI::App app("parayagi", "parayagi");
  app.set_help_flag();
  bool help = false;
  bool version = false;
  app.add_flag("--help", help);
  app.add_flag("--version", version);
  app.require_subcommand(0, 1);

  ReflectorArguments reflector;
  CLI::App* reflector_command = app.add_subcommand(
      "reflector", "Parabolspiegel: Tiefenprofil, Gewinn, Öffnungswinkel, f/D, Randtiefe, "
                   "halber Ausleuchtungswinkel.");
  reflector_command->set_help_flag("--help", "Diese Hilfe");
  UseGermanLabels(*reflector_command);
  AddWord(*reflector_command, "--diameter", reflector.Diameter,
          "Durchmesser des Reflektors in Meter (Pflicht)");
  AddWord(*reflector_command, "--focal-length", reflector.FocalLength,
          "Brennweite in Meter, nicht 0 (Pflicht)");
  AddWord(*reflector_command, "--frequency", reflector.Frequency, "Frequenz in MHz (Pflicht)");
  AddWord(*reflector_command, "--format", reflector.Format,
          "text (Vorgabe), csv oder json");

  YagiArguments yagi;
  CLI::App* yagi_command = app.add_subcommand(
      "yagi", "UKW-Yagi: Elementlängen, Abstände, Positionen, Boomlänge; NEC-2-Kartenliste "
              "und Prüfung mit nec2c.");
  yagi_command->set_help_flag("--help", "Diese Hilfe");
  UseGermanLabels(*yagi_command);
  AddWord(*yagi_command, "--frequency", yagi.Frequency, "Mittenfrequenz in MHz (Pflicht)");
  AddWord(*yagi_command, "--elements", yagi.Elements, "Anzahl der Elemente, 3 bis 15 (Pflicht)");
  AddWord(*yagi_command, "--format", yagi.Format, "text (Vorgabe), csv oder json");
  AddWord(*yagi_command, "--nec", yagi.Nec,
          "NEC-2-Kartenliste in die Datei schreiben; - allein auf die Standardausgabe");
  AddWord(*yagi_command, "--element-diameter", yagi.ElementDiameter,
          "Elementdurchmesser in mm für NEC-2 (Vorgabe 4)");
  yagi_command->add_flag("--analyse", yagi.Analyse,
                         "Die Antenne mit nec2c nachrechnen: Gewinn, Vor-Rück-Verhältnis, "
                         "Fußpunktimpedanz, SWR an 50 Ohm");

  // CLI11 takes the words last to first.
  std::vector<std::string> words(arguments.rbegin(), arguments.rend());
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    if (reflector_command->parsed() || yagi_command->parsed()) {
      const std::string command = reflector_command->parsed() ? "reflector" : "yagi";
      err << "parayagi " << command << ": " << error.what() << '\n';
    } else {
      err << kUsageLine << '\n';
    }
    return kUsageStatus;
  }

  if (reflector_command->parsed()) return RunReflectorCommand(reflector, out, err);
  if (yagi_command->parsed()) return RunYagiCommand(yagi, out, err, path_variable);
  if (help && !version) {
    out << kHelpText;
    return 0;
  }
  if (version && !help) {
    out << "parayagi " << PARAYAGI_VERSION << '\n';
    return 0;
  }
  err << kUsageLine << '\n';
  return kUsageStatus;
}

}  // namespace parayagi
