#pragma once
// The record of one run of the reflector calculator.

#include <array>

namespace parayagi {

struct ProfilePoint {
  double Offset;  // cm from the axis: 5 x row index
  double Depth;   // cm, cut to hundredths
};

inline constexpr int kProfileRows = 21;  // rows 0..20, every 5 cm up to 100 cm

struct ReflectorDesign {
  double RadiusCm;
  double FocalLength;  // m, as entered
  double FocalLengthCm;
  double Frequency;  // MHz
  double Diameter;   // m, as entered
  double Gain;       // dB over isotropic
  double BeamWidth;  // degrees
  std::array<ProfilePoint, kProfileRows> Profile;
  char Answer;
};

// Everything CalculateReflector computes once the three values are entered: radius, focal
// length in cm, all 21 profile rows, gain and beam width.
void ComputeReflector(ReflectorDesign& design);

// A depth as the profile lists it: cut towards zero to hundredths.
double CutToHundredths(double value);

// The last profile row the screen and the report list: RadiusCm / 5 rounded half away from
// zero, never beyond row 20.
int LastProfileRow(const ReflectorDesign& design);

}  // namespace parayagi
