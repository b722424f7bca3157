#pragma once
// The main lobe of an offset dish lit by a cos^q feed along the bisector: the far field of the
// aperture field over the projected circle, in the two planes through the parent's axis. The
// offset plane's taper is not symmetric, the other plane's is.

#include <optional>

#include "offset/geometry/offset_section.h"

namespace parayagi {

struct OffsetBeam {
  std::optional<double> OffsetPlaneDeg;  // full -3 dB width in the offset plane
  std::optional<double> AcrossDeg;       // and across it; none where it does not fall to half
};

// For a taper above 0 dB and a rim less than 90 degrees off the bisector.
std::optional<OffsetBeam> PredictOffsetBeam(const OffsetSection& section, double edge_taper_db,
                                            double wavelength_cm);

}  // namespace parayagi
