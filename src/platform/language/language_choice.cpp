#include "platform/language/language_choice.h"

#include <cstdlib>

namespace parayagi {
namespace {

// The catalogue a locale or LANGUAGE entry names ("en_GB.UTF-8", "de_AT@euro", "en"), if any.
std::optional<Language> CatalogueOf(std::string_view name) {
  const std::string_view code = name.substr(0, name.find_first_of("_.@"));
  if (code == "en") return Language::kEnglish;
  if (code == "de") return Language::kGerman;
  return std::nullopt;
}

// A variable set to the empty string counts as unset, as the C library reads it.
std::optional<std::string_view> Set(std::optional<std::string_view> value) {
  return value && !value->empty() ? value : std::nullopt;
}

std::optional<std::string_view> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

}  // namespace

Language LanguageOf(const LocaleVariables& variables) {
  std::string_view locale = "C";
  for (const auto& value : {variables.lc_all, variables.lc_messages, variables.lang}) {
    if (Set(value)) {
      locale = *value;
      break;
    }
  }
  // gettext gives LANGUAGE no say while the messages' locale is the plain C locale.
  if (const auto list = Set(variables.language); list && locale != "C" && locale != "POSIX") {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (const auto found = CatalogueOf(rest.substr(0, colon))) return *found;
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // gettext takes no language from the locale once LANGUAGE names some: the texts stay as
    // written.
    return Language::kGerman;
  }
  return CatalogueOf(locale).value_or(Language::kGerman);
}

LocaleVariables LocaleVariablesOfEnvironment() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

}  // namespace parayagi
