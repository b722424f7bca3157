#pragma once
// Every exit status the program can end with, and what it means. --help lists this table;
// the tests hold the manual page and the README to it.

#include <span>

namespace parayagi {

struct ExitStatus {
  const char* codes;  // "0", or a list such as "152, 159, 160, 162"
  // German, marked for its English; continuation lines indented to the meaning's column
  const char* meaning;
};

std::span<const ExitStatus> ExitStatuses();

// An error that should never happen (an exception the program did not expect): the terminal is
// restored and the error named on standard error.
inline constexpr int kInternalErrorStatus = 70;

}  // namespace parayagi
