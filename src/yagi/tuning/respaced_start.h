#pragma once
// A second start for the optimiser on a design of the rules: the same number of elements on the
// same boom, but spaced and tapered as DL6WU spaces and tapers them. The rules' gaps grow by a
// tenth at each director, far apart at the end of a long boom; from this start the search
// reaches more gain within the same runs.

#include <optional>
#include <string>
#include <string_view>

#include "yagi/design/yagi_model.h"

namespace parayagi {

struct RespacedStart {
  std::optional<YagiModel> Layout;
  std::string Failure;  // why nec2c could not set the driven element; empty when it did
};

// DL6WU's layout for `design`'s element count, its spacing stretched from the driven element on
// so that the last element lands where `design`'s does, its element diameter, the driven
// element set for resonance with nec2c. No layout on a boom under 2 wavelengths, outside his 6
// to 40 elements, or when nec2c cannot set it (then with the reason).
RespacedStart Dl6wuLayoutOnBoom(const YagiModel& design, std::string_view path_variable);

}  // namespace parayagi
