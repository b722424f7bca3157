#pragma once
// The NEC-2 card deck of a model: CM and CE, one GW card per wire, GE (and GN over ground), EK
// where the wires want the extended thin-wire kernel, the loads, the sources, an FR and RP card
// pair per sweep, EN. nec2c writes the frequency blocks in the sweeps' order.

#include <string>
#include <vector>

#include "nec/nec_model.h"

namespace parayagi {

// Coordinates and radii to the micrometre; an axis no wire leaves is written as a plain 0, so
// the deck shows at a glance which axes the antenna uses.
std::string NecDeck(const NecModel& model, const std::vector<Sweep>& sweeps);

}  // namespace parayagi
