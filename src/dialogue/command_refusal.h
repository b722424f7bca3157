#pragma once
// Checking the words given to a command-line calculation, with the dialogue's number forms.
// A refusal is one line naming the argument; the command then writes nothing else.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/command_words.h"
#include "dialogue/report_format.h"

namespace parayagi {

inline constexpr int kUsageStatus = 2;
// A file the command was to write (its output, a deck, a chart, a template) cannot be written.
inline constexpr int kWriteFailedStatus = 1;

// An option a command cannot do without, or the options that may stand in for it.
struct RequiredOption {
  std::string_view name;                    // "--focal-length"
  std::vector<std::string_view> instead{};  // "--depth", "--fit"
  std::string_view hint{};  // said after the name: "oder --depth M oder --fit DATEI"
};

class ArgumentCheck {
 public:
  // `command`: "reflector" or "yagi", the start of every refusal line.
  ArgumentCheck(std::string_view command, std::ostream& err) : command_(command), err_(err) {}

  // Every required option not given, in one refusal ("--frequency und --elements fehlen.");
  // false when any is missing.
  bool AllGiven(const CommandWords& words, const std::vector<RequiredOption>& required);

  // The real a given word holds, with a decimal point or a decimal comma; a refusal when the
  // word is missing or no number.
  std::optional<double> Real(std::string_view name, const std::optional<std::string>& word);
  std::optional<std::int16_t> Integer(std::string_view name,
                                      const std::optional<std::string>& word);
  // A whole number from `lowest` to `highest` (decimal digits); the refusal names the range.
  std::optional<std::uint64_t> Count(std::string_view name, const std::optional<std::string>& word,
                                     std::uint64_t lowest, std::uint64_t highest);

  // --format: text when not given.
  std::optional<ReportFormat> Format(const std::optional<std::string>& word);

  // Writes "parayagi <command>: <name> <text>" and returns false.
  bool Refuse(std::string_view name, std::string_view text);

 private:
  std::string command_;
  std::ostream& err_;
};

}  // namespace parayagi
