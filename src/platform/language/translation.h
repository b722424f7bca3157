#pragma once
// The program's texts in the language of the locale. Every text is written in German, the
// program's own language; Tr gives its English from the catalogue (po/en/*.po, compiled into the
// program, so no locale need be installed) while English is spoken.
//
// The language is the one process-wide setting, as the C library's locale is: chosen once at
// start (UseLanguage), read by every thread, set by nothing else but the tests.

#include <string_view>

#include "platform/language/language.h"

namespace parayagi {

void UseLanguage(Language language);
Language CurrentLanguage();

// `german` in the current language; a text the catalogue lacks stays as it is.
std::string_view Tr(std::string_view german);

// Marks a text kept in a table for the catalogue; Tr translates it where it is shown.
constexpr const char* N_(const char* german) { return german; }

}  // namespace parayagi
