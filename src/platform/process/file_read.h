#pragma once
// A whole file read into memory, for the readers that are pure functions of its text.

#include <cstddef>
#include <string>
#include <variant>

namespace parayagi {

struct ReadFailure {
  std::string Reason;  // German: "Datei oder Verzeichnis nicht gefunden", ...
};

// Larger files are refused: no text a person brings is this long, and a device could give
// bytes without end.
inline constexpr std::size_t kMaxReadBytes = 16 << 20;

// The file's bytes, or why they cannot be had; a directory is no file.
std::variant<std::string, ReadFailure> ReadWholeFile(const std::string& path);

}  // namespace parayagi
