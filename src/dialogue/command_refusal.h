#pragma once
// Checking the words given to a command-line calculation, with the dialogue's number forms.
// A refusal is one line naming the argument; the command then writes nothing else.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "dialogue/report_format.h"

namespace parayagi {

inline constexpr int kUsageStatus = 2;
// A file the command was to write (its output, a deck, a chart, a template) cannot be written.
inline constexpr int kWriteFailedStatus = 1;
// nec2c, which the command needs for a part of its results, is missing or fails.
inline constexpr int kAnalysisStatus = 3;
// Told to end by a signal while the engine ran: 128 and the signal, as a shell reports it.
inline constexpr int kSignalStatusBase = 128;

class ArgumentCheck {
 public:
  // `command`: "reflector" or "yagi", the start of every refusal line.
  ArgumentCheck(std::string_view command, std::ostream& err) : command_(command), err_(err) {}

  // The real a given word holds; a refusal when the word is missing or no number.
  std::optional<double> Real(std::string_view name, const std::optional<std::string>& word);
  std::optional<std::int16_t> Integer(std::string_view name,
                                      const std::optional<std::string>& word);

  // --format: text when not given.
  std::optional<ReportFormat> Format(const std::optional<std::string>& word);

  // Writes "parayagi <command>: <name> <text>" and returns false.
  bool Refuse(std::string_view name, std::string_view text);

 private:
  std::string command_;
  std::ostream& err_;
};

}  // namespace parayagi
