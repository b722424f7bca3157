#pragma once
// The results on the screen: the profile table below the entries, then the gain screen.

#include "reflector/dialogue/reflector_design.h"

namespace parayagi {

struct Session;

// How the result screens were left: answered no, or yes to a further calculation on the gain
// screen, which the calculation dialogue then starts while this one waits.
enum class ResultsEnd { kDone, kFurtherCalculation };

// Lists rows 0 to LastProfileRow below the entry screen and asks whether the gain is to be
// shown; yes goes on to ShowGain.
ResultsEnd ShowProfileTable(Session& session, ReflectorDesign& design);

// Gain and beam width on a screen of their own, then the question for a further calculation.
ResultsEnd ShowGain(Session& session, ReflectorDesign& design);

}  // namespace parayagi
