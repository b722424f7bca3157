#pragma once
// Telling a terminal's answers to queries from the keys typed while it answered. Answers are
// the sequences keys never make: CSI with a private marker or ending in c, n, t or y, and
// DCS, APC, OSC, PM and SOS strings.

#include <optional>
#include <string>
#include <string_view>

namespace parayagi {

struct SplitInput {
  std::string replies;
  std::string keys;  // everything else, in order, an unfinished sequence at the end included
};

SplitInput SplitReplies(std::string_view bytes);

// Whether the replies hold the primary device attributes (CSI ? ... c), which every
// terminal answers and which therefore ends a query.
bool HasDeviceAttributes(std::string_view replies);

struct CellPixels {
  int width, height;
};
// The cell size in pixels from the reply to CSI 16 t (CSI 6 ; height ; width t).
std::optional<CellPixels> CellPixelsFromReplies(std::string_view replies);

}  // namespace parayagi
