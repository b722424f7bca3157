#pragma once
// A 50 ohm network fitted to the antenna with nec2c: the driven element set to the reactance
// the network wants and computed again, the network designed anew each time, then its SWR at
// the design frequency and across the band.

#include <complex>
#include <optional>
#include <string>
#include <string_view>

#include "yagi/check/design_check.h"
#include "yagi/design/feed_match.h"
#include "yagi/design/yagi_build.h"
#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_judge.h"

namespace parayagi {

struct MatchedFeed {
  FeedMatch Match;
  std::complex<double> DesignOhm;  // the feed impedance nec2c gives at the design frequency
  double SwrAtDesign;
  double SwrBandMax;          // over the check's steps across the band
  double DrivenShorteningCm;  // negative: lengthened; 0 for the gamma rod
};

struct MatchFitting {
  std::optional<MatchedFeed> Feed;  // none: the network cannot be built or nec2c failed
  std::string Problem;              // why not, a German line
};

// Changes the model's driven element (and the build's cut list with it) as the network wants;
// `as_built` leaves it as it is (an antenna read from a file, built with its network).
MatchFitting FitMatch(const MatchChoice& choice, const BandEdges& band,
                      std::string_view path_variable, YagiModel& model, YagiBuild& build,
                      bool as_built = false);

}  // namespace parayagi
