#pragma once
// Which entered values the reflector computation can work with. The dialogue and the command
// line refuse the same ones.

#include <string>
#include <vector>

namespace parayagi {

// Each is empty when the value can be taken; otherwise the hint the entry shows, in the
// language spoken.
std::string CheckReflectorDiameter(double metres);
std::string CheckReflectorFocalLength(double metres);  // negative: a dish curved the other way
std::string CheckReflectorFrequency(double mhz);

// The same with the diameter entered before: a focal length so short that the depths of the
// profile leave the range of a real is refused too.
std::string CheckReflectorFocalLengthFor(double metres, double diameter_metres);

// For values that are taken: where the formulas lose their meaning (a dish fewer than 3
// wavelengths across, a beam width beyond 180 degrees, a negative focal length), notes in the
// language spoken, for the command line.
std::vector<std::string> ReflectorWarnings(double diameter_metres, double focal_length_metres,
                                           double mhz);

}  // namespace parayagi
