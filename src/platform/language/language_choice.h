#pragma once
// Which language the locale asks for, in gettext's order: LANGUAGE (a list, the first entry
// with a catalogue wins; none: the texts as written) unless the messages' locale is "C", else
// the first of LC_ALL, LC_MESSAGES, LANG that is set.
// English for en*, German for de* and wherever the locale says nothing (unset, C, POSIX,
// C.UTF-8) or names a language without a catalogue. A pure function of the variables: the
// locale need not be installed.

#include <optional>
#include <string_view>

#include "platform/language/language.h"

namespace parayagi {

struct LocaleVariables {
  std::optional<std::string_view> language;  // LANGUAGE
  std::optional<std::string_view> lc_all;
  std::optional<std::string_view> lc_messages;
  std::optional<std::string_view> lang;
};

Language LanguageOf(const LocaleVariables& variables);

// The variables of this process's environment.
LocaleVariables LocaleVariablesOfEnvironment();

}  // namespace parayagi
