#pragma once
// A calculator's command as the command line sees it: its options in a table, and the words
// the user gave for them. The command line (in the program's top) builds its parser from the
// table; the calculator checks the words with the dialogue's number forms.

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace parayagi {

struct CommandOption {
  std::string name;  // "--diameter"
  // German, marked with N_ where a word has its English; --help shows them in the language
  // spoken.
  std::string value_name;  // "M"; empty for a flag that takes no value
  std::string help;
};

// The words given, by option name; a flag given is present with no word.
class CommandWords {
 public:
  void Set(const std::string& name, std::string word) { words_[name] = std::move(word); }
  void SetFlag(const std::string& name) { flags_.insert(name); }

  std::optional<std::string> Word(std::string_view name) const {
    const auto found = words_.find(std::string(name));
    if (found == words_.end()) return std::nullopt;
    return found->second;
  }
  bool Has(std::string_view name) const { return words_.count(std::string(name)) > 0; }
  bool Flag(std::string_view name) const { return flags_.count(std::string(name)) > 0; }

 private:
  std::map<std::string, std::string> words_;
  std::set<std::string> flags_;
};

// What a command runs with besides its words.
struct CommandContext {
  std::ostream& out;
  std::ostream& err;
  std::string path_variable;         // PATH, where helper programs such as nec2c are looked for
  int out_fd = -1;                   // the descriptor behind `out`, for pictures; -1: none
  std::string graphics = "auto";     // PARAYAGI_GRAPHICS, how pictures are shown on a terminal
  int err_terminal_fd = -1;          // the terminal behind `err`, for progress lines; -1: none
  std::string program = "parayagi";  // name and version, for the files a command writes
};

// The --format option every command takes.
CommandOption FormatOption();

}  // namespace parayagi
