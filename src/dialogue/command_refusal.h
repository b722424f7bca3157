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
// nec2c, which the command needs for a part of its results, is missing or fails.
inline constexpr int kAnalysisStatus = 3;
// Told to end by a signal while the engine ran: 128 and the signal, as a shell reports it.
inline constexpr int kSignalStatusBase = 128;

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

  // Every required option not given, in one refusal: "--a fehlt.", "--a, --b und --c fehlen.";
  // where an option has a hint ("--depth (oder --fit DATEI)") and it alone is missing, the hint
  // follows the verb. False when any is missing.
  bool AllGiven(const CommandWords& words, const std::vector<RequiredOption>& required);

  // The real a given word holds, with a decimal point or a decimal comma; a refusal when the
  // word is missing or no number.
  std::optional<double> Real(std::string_view name, const std::optional<std::string>& word);
  std::optional<std::int16_t> Integer(std::string_view name,
                                      const std::optional<std::string>& word);
  // A whole number from `lowest` to `highest` (decimal digits); the refusal names the range.
  std::optional<std::uint64_t> Count(std::string_view name, const std::optional<std::string>& word,
                                     std::uint64_t lowest, std::uint64_t highest);

  // An option with a default: the default when not given, none after a refusal.
  std::optional<double> RealOr(const CommandWords& words, std::string_view name, double fallback);

  // --format: text when not given.
  std::optional<ReportFormat> Format(const std::optional<std::string>& word);

  // Writes "parayagi <command>: <name> <text>" and returns false.
  bool Refuse(std::string_view name, std::string_view text);

 private:
  bool Missing(const std::vector<std::string>& names);

  std::string command_;
  std::ostream& err_;
};

}  // namespace parayagi
