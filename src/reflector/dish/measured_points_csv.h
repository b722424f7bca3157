#pragma once
// Reading measured dish points: one "radius, depth" pair in cm per line, in the measured
// file's spellings (dialogue/measured_file.h).

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "reflector/dish/dish_fit.h"

namespace parayagi {

// More than a builder measures by hand or a scan of a rib needs; the fit's text, table and
// chart stay quick up to it.
inline constexpr std::size_t kMostMeasuredPoints = 10000;

std::variant<std::vector<MeasuredPoint>, FitRefusal> ReadMeasuredPoints(std::string_view text);

}  // namespace parayagi
