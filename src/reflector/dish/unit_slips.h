#pragma once
// What a builder's unit slip makes of a dish: proportions no dish has (centimetres typed as
// metres), a surface error beyond a quarter wavelength (centimetres as millimetres), measured
// points of a size no dish has (millimetres as centimetres). Warnings, not refusals: the
// figures stay, and the warning says which option to look at.

#include <string>
#include <vector>

#include "reflector/dish/dish_run.h"

namespace parayagi {

// Deeper than this or flatter than that, no dish is built.
inline constexpr double kDeepestDishFOverD = 0.1;
inline constexpr double kFlattestDishFOverD = 2;
// Measured points across more than this are a dish few builders measure by hand.
inline constexpr double kWidestMeasuredM = 5;

// Sentences in the language spoken for the command line, from a run WorkOutDish has completed.
std::vector<std::string> UnitSlipWarnings(const DishRun& run);

}  // namespace parayagi
