#pragma once
// Reading measured dish points: one "radius, depth" pair in cm per line. Commas, semicolons,
// tabs or spaces separate; with semicolons, tabs or spaces a decimal comma is read as a point.
// The first line may be a header; "#" starts a comment.

#include <string_view>
#include <variant>
#include <vector>

#include "reflector/dish/dish_fit.h"

namespace parayagi {

std::variant<std::vector<MeasuredPoint>, FitRefusal> ReadMeasuredPoints(std::string_view text);

}  // namespace parayagi
