#pragma once
// Reading the figures of a Yagi out of the output file nec2c writes. A pure function of the
// text.

#include <complex>
#include <optional>
#include <string_view>

namespace parayagi {

struct NecFigures {
  double ForwardGainDbi;  // total power gain at theta 90, phi 0
  double BackGainDbi;     // total power gain at theta 90, phi 180
  std::complex<double> FeedImpedanceOhm;
};

// The first "ANTENNA INPUT PARAMETERS" row of wire `feed_tag` and the first "RADIATION
// PATTERNS" rows at theta 90 with phi 0 and 180. None when any of them is missing.
std::optional<NecFigures> ParseNecOutput(std::string_view output, int feed_tag);

}  // namespace parayagi
