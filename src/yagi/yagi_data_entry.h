#pragma once

namespace parayagi {

struct Session;
struct YagiDesign;

// The entry screen: centre frequency (its line discarded), then the element count, asked
// again until it lies within 3..15. What follows the count on its line stays pending for the
// next entry.
void EnterYagiData(Session& session, YagiDesign& design);

}  // namespace parayagi
