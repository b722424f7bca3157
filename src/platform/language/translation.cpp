#include "platform/language/translation.h"

#include <atomic>

#include "platform/language/english_catalogue.h"
#include "platform/language/message_catalogue.h"

namespace parayagi {
namespace {

std::atomic<Language>& Spoken() {
  static std::atomic<Language> language{Language::kGerman};
  return language;
}

const MessageCatalogue& English() {
  static const MessageCatalogue catalogue(EnglishCatalogueImage());
  return catalogue;
}

}  // namespace

std::string_view LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "de";
}

void UseLanguage(Language language) { Spoken().store(language, std::memory_order_relaxed); }

Language CurrentLanguage() { return Spoken().load(std::memory_order_relaxed); }

std::string_view Tr(std::string_view german) {
  if (CurrentLanguage() != Language::kEnglish || german.empty()) return german;
  return English().Find(german).value_or(german);
}

}  // namespace parayagi
