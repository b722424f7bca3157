#pragma once
// Menu choice 1, the parabolic reflector calculator.

#include "reflector/dialogue/reflector_design.h"

namespace parayagi {

struct Session;

// Menu choice 1: the design diagram, then one calculation and those it leads to.
void RunReflectorCalculator(Session& session);

// The calculation dialogue on `design`: entries, computation, results on the screen or the
// printer, the diagram question and the question for a further calculation. Further
// calculations run on the same record; it returns when the last of them has been answered "N".
void CalculateReflector(Session& session, ReflectorDesign& design);

}  // namespace parayagi
