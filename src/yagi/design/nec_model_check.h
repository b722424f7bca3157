#pragma once
// Which Yagis the NEC-2 model can hold at all, checked before the engine runs.
//
// The deck segments each element finely enough and takes the extended thin-wire kernel where
// segments grow short against the radius; how well it then holds is the design check's to say
// (ModelValidity). What no kernel holds is refused up front: a wire whose circumference exceeds
// the wavelength is no thin wire, and the dimensioning is DL6WU's method for VHF and UHF, so the
// engine runs from 30 to 3000 MHz.

#include <string>

#include "yagi/design/yagi_model.h"

namespace parayagi {

struct NecModelCheck {
  std::string argument;  // with a refusal: the option to blame
  std::string refusal;   // empty: the model can be built; else the reason as spoken
};

NecModelCheck CheckNecModel(double frequency_mhz, double element_diameter_mm);

// The element list as cut: a deck whose segments would be shorter than 2 radii even at the
// fewest segments an element takes is outside every kernel of NEC-2.
NecModelCheck CheckNecModel(const YagiModel& model);

}  // namespace parayagi
