#pragma once
// Reading measured dish points: one "radius, depth" pair in cm per line. Commas, semicolons,
// tabs or spaces separate; with semicolons, tabs or spaces a decimal comma is read as a point.
// A byte-order mark before the first line is skipped (spreadsheets write one); the first line
// may be a header (words, no number); "#" starts a comment.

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
