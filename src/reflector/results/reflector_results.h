#pragma once
// A reflector run as the results record every writer reads.

#include "dialogue/results.h"
#include "reflector/dish/dish_run.h"

namespace parayagi {

// `run` as the command filled it and WorkOutDish completed it.
Results ReflectorResults(const DishRun& run);

}  // namespace parayagi
