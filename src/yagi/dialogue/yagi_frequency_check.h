#pragma once
// Which centre frequencies the dimensioning can work with.

#include <string>

namespace parayagi {

// Empty when every length of every element count fits the program's reals; otherwise the
// hint the frequency entry shows, in the language spoken. Zero and frequencies too close to zero
// are refused; negative ones are taken and give negative lengths.
std::string CheckYagiFrequency(double frequency);

// The VHF and UHF bands DL6WU's dimensioning was made for; the NEC-2 model is run only there.
inline constexpr double kVhfUhfLowestMhz = 30;
inline constexpr double kVhfUhfHighestMhz = 3000;

// Empty within 30 to 3000 MHz, the VHF and UHF bands DL6WU's dimensioning was made for;
// otherwise the warning that the lengths lose their meaning there (the command line
// still gives them).
std::string YagiFrequencyWarning(double frequency);

}  // namespace parayagi
