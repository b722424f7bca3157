#pragma once
// Which centre frequencies the dimensioning can work with.

#include <string>

namespace parayagi {

// Empty when every length of every element count fits the program's reals; otherwise the
// German hint the frequency entry shows. Zero and frequencies too close to zero are refused;
// negative ones are taken and give negative lengths.
std::string CheckYagiFrequency(double frequency);

}  // namespace parayagi
