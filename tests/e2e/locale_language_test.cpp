// The built program speaks the language its locale asks for, as gettext reads the variables,
// on a machine where the locales named are not installed: English for en*, and German, byte
// for byte what it always wrote, where the locale says nothing or names a language without a
// catalogue. Under English, what the program itself says holds no German word.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calculators.h"
#include "app/help_text.h"
#include "support/german_words.h"
#include "support/program_run.h"
#include "support/spoken_language.h"

namespace parayagi::testing {
namespace {

using ::testing::IsEmpty;

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";

struct LocaleCase {
  const char* name;
  std::vector<std::string> variables;  // "NAME=value"; none: no locale at all
  Language expected;
};

class LanguageByLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageByLocale, TheHelpIsInTheLanguageTheLocaleAsksFor) {
  const ProgramRun run = RunWithPipes({kProgram, "--help"}, false, GetParam().variables);
  ASSERT_EQ(run.status, 0) << run.err;
  const SpokenLanguage spoken(GetParam().expected);
  EXPECT_EQ(run.out, HelpText());
}

constexpr Language kDe = Language::kGerman;
constexpr Language kEn = Language::kEnglish;

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageByLocale,
    ::testing::Values(
        LocaleCase{"Unset", {}, kDe}, LocaleCase{"C", {"LANG=C"}, kDe},
        LocaleCase{"CUtf8", {"LANG=C.UTF-8"}, kDe}, LocaleCase{"Posix", {"LANG=POSIX"}, kDe},
        LocaleCase{"German", {"LANG=de_DE.UTF-8"}, kDe},
        LocaleCase{"Austrian", {"LANG=de_AT.UTF-8"}, kDe},
        LocaleCase{"American", {"LANG=en_US.UTF-8"}, kEn},
        LocaleCase{"British", {"LANG=en_GB.UTF-8"}, kEn},
        LocaleCase{"FrenchHasNoCatalogue", {"LANG=fr_FR.UTF-8"}, kDe},
        LocaleCase{"LcAllOverLang", {"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"}, kEn},
        LocaleCase{"LcMessagesOverLang", {"LC_MESSAGES=de_DE.UTF-8", "LANG=en_GB.UTF-8"}, kDe},
        LocaleCase{"LanguageListOverTheLocale", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, kEn},
        // gettext gives LANGUAGE no say in the plain C locale.
        LocaleCase{"LanguageListAloneIsTheCLocale", {"LANGUAGE=en:de"}, kDe}),
    [](const ::testing::TestParamInfo<LocaleCase>& param) {
      return std::string(param.param.name);
    });

// What the program says in English of its own, beside the calculators: the help's frame,
// settings and exit statuses, the usage line, the command line's refusals.
TEST(EnglishLocale, TheProgramsOwnWordsHoldNoGerman) {
  const std::vector<std::string> english = {"LANG=en_US.UTF-8"};
  std::string help = RunWithPipes({kProgram, "--help"}, false, english).out;
  // The dish commands' usage and paragraph come with the English of the dish commands.
  const SpokenLanguage spoken(Language::kEnglish);
  for (const Calculator& calculator : Calculators()) {
    const std::string_view command = calculator.command;
    if (command != "reflector" && command != "offset") continue;
    std::string usage = "       parayagi ";
    for (const char c : Tr(calculator.usage))
      usage += c == '\n' ? "\n" + std::string(16, ' ') : std::string(1, c);
    for (const std::string& part : {usage + "\n", std::string(Tr(calculator.help))}) {
      const std::size_t at = help.find(part);
      ASSERT_NE(at, std::string::npos) << part;
      help.erase(at, part.size());
    }
  }
  EXPECT_THAT(GermanIn(help), IsEmpty()) << help;
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {kProgram, "menu"},
           {kProgram, "yagi", "--frequency", "144", "--elements", "5", "--bogus"},
           {kProgram, "reflector", "--diameter", "1", "--diameter", "2"},
           {kProgram, "yagi", "--frequency", "144", "--elements"},
       }) {
    const ProgramRun run = RunWithPipes(arguments, false, english);
    EXPECT_EQ(run.status, 2) << arguments[1];
    EXPECT_THAT(GermanIn(run.err), IsEmpty()) << run.err;
  }
}

}  // namespace
}  // namespace parayagi::testing
