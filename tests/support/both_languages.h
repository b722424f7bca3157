#pragma once
// Tests that run once in each language: the parameter names the language spoken (alone, or
// first in a tuple with the test's own case), and what the test expects is held for both.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

#include "support/spoken_language.h"

namespace parayagi::testing {

inline constexpr std::array<Language, 2> kBothLanguages = {Language::kGerman, Language::kEnglish};

// What a test expects in German and in English.
template <typename T>
struct Bilingual {
  T german;
  T english;
  const T& operator[](Language language) const {
    return language == Language::kEnglish ? english : german;
  }
};

inline Language LanguageOfParam(Language language) { return language; }
template <typename... Cases>
Language LanguageOfParam(const std::tuple<Language, Cases...>& param) {
  return std::get<0>(param);
}

// "German", "English": the part of a test's name its language gives.
inline std::string LanguageName(Language language) {
  return language == Language::kEnglish ? "English" : "German";
}
// Names the tests of a suite instantiated over kBothLanguages.
struct NamedByLanguage {
  std::string operator()(const ::testing::TestParamInfo<Language>& param) const {
    return LanguageName(param.param);
  }
};

// The fixture: speaks the parameter's language while the test runs.
template <typename Param = Language>
class InEachLanguage : public ::testing::TestWithParam<Param> {
 protected:
  Language language() const { return LanguageOfParam(this->GetParam()); }
  // A copy: safe to keep from a Bilingual made in place.
  template <typename T>
  T In(const Bilingual<T>& expected) const {
    return expected[language()];
  }

 private:
  const SpokenLanguage spoken_{LanguageOfParam(this->GetParam())};
};

}  // namespace parayagi::testing

namespace parayagi {

inline void PrintTo(Language language, std::ostream* out) { *out << LanguageCode(language); }

}  // namespace parayagi
