#pragma once
// The boom's drilling plan as a group of the results: the boom to cut and one hole an element.

#include "dialogue/results.h"
#include "yagi/design/drilling_plan.h"

namespace parayagi {

ResultGroup DrillingGroup(const DrillingPlan& plan);

}  // namespace parayagi
