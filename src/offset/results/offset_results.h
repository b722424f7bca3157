#pragma once
// One `parayagi offset` run as the results record.

#include "dialogue/results.h"
#include "offset/results/offset_run.h"

namespace parayagi {

Results OffsetResults(const OffsetRun& run);

}  // namespace parayagi
