#pragma once
// Which entered values the reflector computation can work with. The dialogue and the command
// line refuse the same ones.

#include <string>

namespace parayagi {

// Each is empty when the value can be taken; otherwise the German hint the entry shows.
std::string CheckReflectorDiameter(double metres);
std::string CheckReflectorFocalLength(double metres);  // negative: a dish curved the other way
std::string CheckReflectorFrequency(double mhz);

}  // namespace parayagi
