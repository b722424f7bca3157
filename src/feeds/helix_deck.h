#pragma once
// The helix as the NEC-2 engine models it: the winding in straight pieces of about a
// thirtieth of a wavelength, the pin it starts from fed at its foot against the plate, and
// the plate as a wire grid of the diameter the builder cuts (feeds/ground_disc.h), in free
// space, so the pattern behind the plate is the one the dish's rim sees. A beam along +z.

#include <vector>

#include "feeds/helix_design.h"
#include "nec/nec_model.h"

namespace parayagi {

// The first wire is the pin, fed on its first segment.
NecModel HelixModel(const HelixDesign& design);

// The design frequency alone, with two cuts round the whole turn (phi 0 and 90) in steps of a
// degree.
std::vector<Sweep> HelixSweeps(const HelixDesign& design);

}  // namespace parayagi
