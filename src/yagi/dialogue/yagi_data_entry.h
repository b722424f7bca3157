#pragma once

#include "yagi/dialogue/yagi_design.h"

namespace parayagi {

struct Session;

// The element counts the entry takes: reflector, driven element and 1 to 13 directors.
inline constexpr int kMinElements = 3;
inline constexpr int kMaxElements = kMaxDirectors + 2;

// The entry screen: centre frequency (its line discarded), then the element count, asked
// again until it lies within 3..15. What follows the count on its line stays pending for the
// next entry.
void EnterYagiData(Session& session, YagiDesign& design);

}  // namespace parayagi
