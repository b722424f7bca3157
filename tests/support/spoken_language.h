#pragma once
// A test's texts in another language, the program's German again when it ends.

#include "platform/language/translation.h"

namespace parayagi::testing {

class SpokenLanguage {
 public:
  explicit SpokenLanguage(Language language) { UseLanguage(language); }
  ~SpokenLanguage() { UseLanguage(Language::kGerman); }
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

}  // namespace parayagi::testing
