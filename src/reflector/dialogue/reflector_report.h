#pragma once
// The results on the printer: dimensions, frequency, gain, beam width and the profile table.

#include "reflector/dialogue/reflector_design.h"

namespace parayagi {

struct Session;

// Writes the report to the session's printer, each piece as soon as it is formatted. A device
// failure stops the program with runtime error 150 plus the failure class.
void PrintReflectorReport(Session& session, const ReflectorDesign& design);

}  // namespace parayagi
