#pragma once
// Whether the figures nec2c printed are a result at all. The engine prints whatever its
// matrices give, also for a model it cannot hold: a gain of -999.99 dBi (its floor for no
// radiation), a negative radiation resistance or an impedance beyond a megohm are failures,
// never figures to report. NaN and infinity the parser already refuses.

#include <string>

#include "nec/nec_output_parse.h"

namespace parayagi {

// Empty for figures an antenna can have; otherwise one line naming what is wrong, in the
// language spoken. An antenna that `beams_forward` (its main lobe at theta 0) must radiate
// there.
std::string NecFiguresProblem(const SweepStep& step, bool beams_forward);

}  // namespace parayagi
