#pragma once
// How a cos^q feed at the focus, pointed along the bisector, lights an offset section: the
// centred dish's model (feeds/feed_illumination.h) over the section's own aperture. The rim
// is a circular cone about the bisector, so the feed's taper is the same all round it and
// its spillover has the centred dish's closed form; the aperture's taper is not, as the rim's
// points lie at different distances from the focus. No central blockage: the feed stands
// outside the beam.

#include <optional>

#include "feeds/feed_illumination.h"
#include "offset/geometry/offset_section.h"

namespace parayagi {

struct OffsetIllumination {
  double FeedExponent;            // q, for the taper at the rim
  double FeedBeamWidth10DbDeg;    // that feed's full -10 dB width
  double IlluminationEfficiency;  // of the projected circular aperture, diameter W
  double SpilloverEfficiency;     // the share of the feed's power the section intercepts
};

// None where a forward-only cos^q feed cannot light the rim (the rim 90 degrees or more off
// the bisector), for a taper not above 0 dB, or where q cannot be had.
std::optional<OffsetIllumination> IlluminateOffset(const OffsetSection& section,
                                                   double edge_taper_db);

// The feed the section wants: the taper of the best product of illumination and spillover,
// and the -10 dB width of a cos^q feed with it. None where the model does not hold.
struct WantedFeed {
  BestTaper Taper;
  double BeamWidth10DbDeg;
};
std::optional<WantedFeed> WantedOffsetFeed(const OffsetSection& section);

}  // namespace parayagi
