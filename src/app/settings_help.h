#pragma once
// Every setting the program reads from the environment, and what it does. --help lists this
// table; the tests hold the manual pages and the README to it.

#include <span>

namespace parayagi {

struct SettingHelp {
  const char* names;  // "PARAYAGI_PRINTER", or a list such as "LANGUAGE, LC_ALL"
  // German, marked for its English: the first line follows the names, each further line is
  // indented two blanks more than the first, plus the blanks it starts with.
  const char* text;
};

std::span<const SettingHelp> SettingsHelp();

}  // namespace parayagi
