#pragma once
// The calculators of the program, one row each: how the main menu offers it, the dialogue it
// runs, the command that does the same without a terminal, and the command's help. The menu,
// the command line and --help are all driven by this table; a new calculator is a folder and
// one row.

#include <span>
#include <vector>

#include "dialogue/command_words.h"

namespace parayagi {

struct Session;

struct Calculator {
  int menu_digit;              // the key in the main menu; its line there is 1 + 2 * digit
  const char* menu_text;       // after the digit and three blanks
  void (*dialogue)(Session&);  // null for a command without a dialogue: not in the menu
  const char* command;         // "reflector"
  // The texts below are German, marked with N_ where they have their English; --help shows
  // them in the language spoken.
  const char* summary;  // one or two lines for the command's own --help
  const std::vector<CommandOption>& (*options)();
  int (*run)(const CommandWords&, CommandContext&);
  const char* usage;  // the command's lines in the usage of --help, without "parayagi "
  const char* help;   // the command's paragraph in --help, indented two blanks
};

std::span<const Calculator> Calculators();

}  // namespace parayagi
