#pragma once
// The text of the measured points' file, read with a limit: a regular file or a pipe of at
// most kMostMeasuredBytes. A directory, a device or a socket is refused by what it is, before
// anything is read from it.

#include <cstddef>
#include <string>
#include <variant>

#include "reflector/dish/dish_fit.h"

namespace parayagi {

// Room for kMostMeasuredPoints with comments.
inline constexpr std::size_t kMostMeasuredBytes = 1000000;

// The refusal's reason follows the quoted name: "ist ein Verzeichnis, keine Datei."
std::variant<std::string, FitRefusal> ReadMeasuredFile(const std::string& path);

}  // namespace parayagi
