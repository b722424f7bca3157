/*
 * Runs LanguageOf over a table of locale settings and checks which language comes out. German is
 * the answer for an unset, C or unknown locale, so a case expecting English shows that some
 * variable was really heard. Each row becomes a test of its own, named after its first field.
 */
#include "platform/language/language_choice.h"

#include <gtest/gtest.h>

namespace parayagi {
namespace {

struct LocaleCase {
  const char* name;
  // In the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, where {} leaves one unset; "fr:en:de" in the
  // first place skips fr and takes en.
  LocaleVariables variables;
  Language expected;
};

class LanguageChoice : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageChoice, FollowsTheLocaleAsGettextDoes) {
  EXPECT_EQ(LanguageOf(GetParam().variables), GetParam().expected);
}

constexpr Language kDe = Language::kGerman;
constexpr Language kEn = Language::kEnglish;

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(
        LocaleCase{"Unset", {}, kDe}, LocaleCase{"C", {{}, {}, {}, "C"}, kDe},
        LocaleCase{"CUtf8", {{}, {}, {}, "C.UTF-8"}, kDe},
        LocaleCase{"Posix", {{}, {}, {}, "POSIX"}, kDe},
        LocaleCase{"German", {{}, {}, {}, "de_DE.UTF-8"}, kDe},
        LocaleCase{"Austrian", {{}, {}, {}, "de_AT@euro"}, kDe},
        LocaleCase{"American", {{}, {}, {}, "en_US.UTF-8"}, kEn},
        LocaleCase{"British", {{}, {}, {}, "en_GB"}, kEn},
        LocaleCase{"FrenchHasNoCatalogue", {{}, {}, {}, "fr_FR.UTF-8"}, kDe},
        LocaleCase{"LcAllBeforeLang", {{}, "en_US.UTF-8", {}, "de_DE.UTF-8"}, kEn},
        LocaleCase{"LcMessagesBeforeLang", {{}, {}, "de_DE.UTF-8", "en_US.UTF-8"}, kDe},
        LocaleCase{"EmptyCountsAsUnset", {{}, "", {}, "en_US.UTF-8"}, kEn},
        LocaleCase{"LanguageListFirstWithACatalogue", {"fr:en:de", {}, {}, "de_DE.UTF-8"}, kEn},
        LocaleCase{"LanguageListOverTheLocale", {"en:de", {}, {}, "de_DE.UTF-8"}, kEn},
        LocaleCase{"LanguageIgnoredInTheCLocale", {"en:de", {}, {}, {}}, kDe},
        LocaleCase{"LanguageHeardInCUtf8", {"en", {}, {}, "C.UTF-8"}, kEn},
        LocaleCase{"LanguageWithoutACatalogueKeepsTheTexts", {"fr", {}, {}, "en_US.UTF-8"}, kDe}),
    [](const ::testing::TestParamInfo<LocaleCase>& param) {
      // GoogleTest wants unique names of letters, digits and underscores, so the rows keep to
      // that.
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace parayagi
