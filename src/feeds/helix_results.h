#pragma once
// The helix as a group of the results record, for every dish command that designs one.

#include <optional>
#include <string>

#include "dialogue/results.h"
#include "feeds/helix_run.h"

namespace parayagi {

inline constexpr const char* kHelixGroupKey = "helix";

// The title of the group, also when it is missing: "Speisung: Wendel für 2400 MHz ...".
std::string HelixGroupTitle(double frequency_mhz);

// A feed nec2c has analysed; `nec_file` where its deck was written.
ResultGroup HelixGroup(const HelixFeed& feed, const std::optional<std::string>& nec_file);

}  // namespace parayagi
