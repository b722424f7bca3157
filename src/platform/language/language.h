#pragma once
// The languages the program speaks: German, its own and the old program's, and English.

#include <string_view>

namespace parayagi {

enum class Language { kGerman, kEnglish };

// "de", "en": as JSON names the language of its labels.
std::string_view LanguageCode(Language language);

}  // namespace parayagi
