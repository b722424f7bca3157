#include "app/command_line.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <span>
#include <string>

#include "app/calculators.h"
#include "app/help_text.h"
#include "app/parse_error_text.h"
#include "dialogue/command_refusal.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// "Aufruf: parayagi [--help | --version | reflector ... | offset ... | yagi ...]"
std::string UsageLine() {
  std::string line = "Aufruf: parayagi [--help | --version";
  for (const Calculator& calculator : Calculators()) {
    line += std::string(" | ") + calculator.command + " ...";
  }
  return line + "]";
}

// Labels in the language spoken for the help CLI11 writes for each command.
void UseOwnLabels(CLI::App& app) {
  const std::shared_ptr<CLI::Formatter> formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", std::string(Tr("Aufruf")));
  formatter->label("OPTIONS", std::string(Tr("OPTIONEN")));
  formatter->label("Options", std::string(Tr("Optionen")));
  formatter->label("REQUIRED", std::string(Tr("PFLICHT")));
  formatter->column_width(34);
  app.formatter(formatter);
}

// The options of a calculator's table, their help and value names in the language spoken. Each
// keeps its word as typed: the commands check it with the dialogue's number forms, so a script
// and the screen accept the same numbers.
void AddOptions(CLI::App& app, const std::vector<CommandOption>& options, CommandWords& words) {
  for (const CommandOption& option : options) {
    if (option.value_name.empty()) {
      app.add_flag_callback(
          option.name, [&words, name = option.name] { words.SetFlag(name); },
          std::string(Tr(option.help)));
      continue;
    }
    app.add_option_function<std::string>(
           option.name,
           [&words, name = option.name](const std::string& value) { words.Set(name, value); },
           std::string(Tr(option.help)))
        ->type_name(std::string(Tr(option.value_name)));
  }
}

// A command for the calculations: its own --help, labels in the language spoken, and words it
// does not know left for a refusal of our own.
CLI::App* AddCommand(CLI::App& app, const std::string& name, std::string_view description) {
  CLI::App* command = app.add_subcommand(name, std::string(Tr(description)));
  command->option_defaults()->group(std::string(Tr("Optionen")));
  command->set_help_flag("-h,--help", std::string(Tr("Diese Hilfe")));
  command->allow_extras();
  UseOwnLabels(*command);
  return command;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err, std::string_view path_variable, int out_fd,
                                  std::string_view graphics) {
  if (arguments.empty()) return std::nullopt;

  CLI::App app("parayagi", "parayagi");
  app.set_help_flag();
  bool help = false;
  bool version = false;
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  app.require_subcommand(0, 1);

  const std::span<const Calculator> calculators = Calculators();
  std::vector<CommandWords> words(calculators.size());
  std::vector<CLI::App*> commands;
  for (std::size_t i = 0; i < calculators.size(); ++i) {
    CLI::App* command = AddCommand(app, calculators[i].command, calculators[i].summary);
    AddOptions(*command, calculators[i].options(), words[i]);
    commands.push_back(command);
  }
  // CLI11 takes the words last to first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    const auto parsed = std::find_if(commands.begin(), commands.end(),
                                     [](const CLI::App* command) { return command->parsed(); });
    if (parsed != commands.end()) {
      err << "parayagi " << (*parsed)->get_name() << ": " << GermanParseError(error.what()) << '\n';
    } else {
      err << UsageLine() << '\n';
    }
    return kUsageStatus;
  }

  const auto parsed = std::find_if(commands.begin(), commands.end(),
                                   [](const CLI::App* command) { return command->parsed(); });
  if (parsed != commands.end()) {
    if (help || version) {
      err << UsageLine() << '\n';
      return kUsageStatus;
    }
    CLI::App& command = **parsed;
    if (!command.remaining().empty()) {
      err << "parayagi " << command.get_name() << ": \"" << command.remaining().front()
          << "\" gibt es hier nicht (--help zeigt die Optionen).\n";
      return kUsageStatus;
    }
    const auto index = static_cast<std::size_t>(parsed - commands.begin());
    // Progress lines only for a person watching, never into a pipe or a file.
    CommandContext context{out,
                           err,
                           std::string(path_variable),
                           out_fd,
                           std::string(graphics),
                           &err == &std::cerr && isatty(STDERR_FILENO) == 1 ? STDERR_FILENO : -1,
                           "parayagi " PARAYAGI_VERSION};
    return calculators[index].run(words[index], context);
  }
  if (help && !version) {
    out << HelpText();
    return 0;
  }
  if (version && !help) {
    out << "parayagi " << PARAYAGI_VERSION << '\n';
    return 0;
  }
  err << UsageLine() << '\n';
  return kUsageStatus;
}

}  // namespace parayagi
