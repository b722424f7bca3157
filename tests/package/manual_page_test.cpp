// The manual pages and --help tell the same: every option of every command, every setting and
// every exit status has its entry in the German manual page and in its English translation, as
// the build puts them together; the README lists every setting and exit status too.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/calculators.h"
#include "app/exit_statuses.h"
#include "app/settings_help.h"
#include "support/both_languages.h"

namespace parayagi {
namespace {

using testing::Bilingual;

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// "a, b, c" -> {"a", "b", "c"}
std::vector<std::string> ListOf(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in >> std::ws, item, ',');) items.push_back(item);
  return items;
}

// A line of roff as a reader sees its words: font macros and escapes gone, "\-" a hyphen. The
// arguments of .B and .I are words, those of the alternating macros (.BR, .IR, ...) run together.
std::string Plain(const std::string& line) {
  std::string text = line;
  const std::smatch macro = [&] {
    std::smatch found;
    std::regex_search(line, found, std::regex(R"(^\.(B|I|BI|BR|IB|IR|RB|RI) )"));
    return found;
  }();
  if (!macro.empty()) {
    std::vector<std::string> arguments;
    const std::string rest = macro.suffix();
    const std::regex quoted_or_word(R"re("([^"]*)"|(\S+))re");
    for (std::sregex_iterator it(rest.begin(), rest.end(), quoted_or_word), end; it != end; ++it) {
      arguments.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
    const bool words = macro[1].length() == 1;
    text.clear();
    for (const std::string& argument : arguments) {
      text += (words && !text.empty() ? " " : "") + argument;
    }
  }
  text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  return std::regex_replace(text, std::regex(R"(\\[~&])"), " ");
}

// A page's lines from its .SH line to the next, each as Plain has it; tags_ marks the lines
// that are the tag of a paragraph (after .TP or .TQ).
class Section {
 public:
  Section(const std::string& page, const std::string& heading) {
    std::stringstream in(page);
    bool inside = false;
    bool tag = false;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with(".SH ")) inside = line == ".SH " + heading;
      if (!inside) continue;
      lines_.push_back(line);
      tags_.push_back(tag);
      tag = line.starts_with(".TP") || line.starts_with(".TQ");
    }
  }
  bool Found() const { return !lines_.empty(); }
  // The plain text of the tags between lines `from` and `to`.
  std::vector<std::string> Tags(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
    std::vector<std::string> tags;
    for (std::size_t i = from; i < std::min(to, lines_.size()); ++i) {
      if (tags_[i]) tags.push_back(Plain(lines_[i]));
    }
    return tags;
  }
  // The plain text of lines `from` to `to`.
  std::string Text(std::size_t from, std::size_t to) const {
    std::string text;
    for (std::size_t i = from; i < std::min(to, lines_.size()); ++i) {
      text += Plain(lines_[i]) + "\n";
    }
    return text;
  }
  // The line of the tag `tag`, and the .RE that ends the indented options below it.
  std::optional<std::pair<std::size_t, std::size_t>> Block(const std::string& tag) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (!tags_[i] || Plain(lines_[i]) != tag) continue;
      for (std::size_t end = i; end < lines_.size(); ++end) {
        if (lines_[end] == ".RE") return std::pair(i, end);
      }
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> lines_;
  std::vector<bool> tags_;
};

bool HasTag(const std::vector<std::string>& tags, const std::string& name) {
  return std::find(tags.begin(), tags.end(), name) != tags.end();
}

// `option` as a word of `text`, not as the beginning of a longer option.
bool Names(const std::string& text, const std::string& option) {
  const auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
  for (std::size_t at = text.find(option); at != std::string::npos;
       at = text.find(option, at + 1)) {
    const std::size_t end = at + option.size();
    if ((at == 0 || !part(text[at - 1])) && (end == text.size() || !part(text[end]))) return true;
  }
  return false;
}

class ManualPageTest : public testing::InEachLanguage<> {
 protected:
  std::string Page() const {
    return FileText(PARAYAGI_BINARY_DIR "/man/" + std::string(LanguageCode(language())) +
                    "/parayagi.1");
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, ManualPageTest, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(ManualPageTest, HasEverySettingOfTheHelp) {
  const Section environment(Page(), In(Bilingual<std::string>{"UMGEBUNG", "ENVIRONMENT"}));
  ASSERT_TRUE(environment.Found());
  int count = 0;
  for (const SettingHelp& setting : SettingsHelp()) {
    for (const std::string& name : ListOf(setting.names)) {
      ++count;
      EXPECT_TRUE(HasTag(environment.Tags(), name)) << name;
    }
  }
  EXPECT_GE(count, 10);
}

TEST_P(ManualPageTest, HasEveryExitStatusOfTheHelp) {
  const Section statuses(Page(), "\"EXIT STATUS\"");
  ASSERT_TRUE(statuses.Found());
  int count = 0;
  for (const ExitStatus& status : ExitStatuses()) {
    for (const std::string& code : ListOf(status.codes)) {
      ++count;
      EXPECT_TRUE(HasTag(statuses.Tags(), code)) << code;
    }
  }
  EXPECT_GE(count, 14);
}

// Each command's options are named in its part of the description (the options below its tag,
// up to .RE), or after the last command, where the options every command takes stand.
TEST_P(ManualPageTest, NamesEveryOptionOfEveryCommand) {
  const Section description(Page(), "DESCRIPTION");
  ASSERT_TRUE(description.Found());
  std::size_t last_end = 0;
  for (const Calculator& calculator : Calculators()) {
    const auto block = description.Block(calculator.command);
    ASSERT_TRUE(block) << calculator.command;
    last_end = std::max(last_end, block->second);
  }
  const std::string common = description.Text(last_end, SIZE_MAX);
  for (const Calculator& calculator : Calculators()) {
    const auto [start, end] = *description.Block(calculator.command);
    const std::string own = description.Text(start, end);
    for (const CommandOption& option : calculator.options()) {
      EXPECT_TRUE(Names(own, option.name) || Names(common, option.name))
          << calculator.command << " " << option.name;
    }
  }
  const Section options(Page(), In(Bilingual<std::string>{"OPTIONEN", "OPTIONS"}));
  EXPECT_TRUE(HasTag(options.Tags(), "-h, --help"));
  EXPECT_TRUE(HasTag(options.Tags(), "--version"));
}

class Readme : public ::testing::Test {
 protected:
  const std::string readme_ = FileText(PARAYAGI_SOURCE_DIR "/README.md");
};

// The README's table of exit statuses has a row for every status the program can end with.
TEST_F(Readme, HasEveryExitStatus) {
  for (const ExitStatus& status : ExitStatuses()) {
    for (const std::string& number : ListOf(status.codes)) {
      EXPECT_TRUE(readme_.find("\n| " + number + " |") != std::string::npos ||
                  readme_.find("\n| " + std::string(status.codes) + " |") != std::string::npos)
          << number;
    }
  }
}

// The README's table of settings names every setting in its first column.
TEST_F(Readme, HasEverySetting) {
  for (const SettingHelp& setting : SettingsHelp()) {
    for (const std::string& name : ListOf(setting.names)) {
      EXPECT_TRUE(std::regex_search(readme_, std::regex("\n\\| [^|]*`" + name + "`[^|]*\\|")))
          << name;
    }
  }
}

}  // namespace
}  // namespace parayagi
