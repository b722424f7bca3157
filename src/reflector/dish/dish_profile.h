#pragma once
// The paraboloid's shape for building: focal length from a measured depth, and the depth at
// every step from the axis out to the rim.

#include <vector>

namespace parayagi {

// A dish of diameter D that is `depth` deep at its centre: f = D^2 / (16 depth), any one unit.
inline double FocalLengthFromDepth(double diameter, double depth) {
  return diameter * diameter / (16 * depth);
}

struct ProfileRow {
  double RadiusCm;
  double DepthCm;   // r^2 / 4f, not rounded
  bool IsRim;       // the last row
  bool OffTheStep;  // the rim, where it is no whole number of steps from the axis
};

// Rows at 0, step, 2 step ... below the rim, then the rim itself. A rim within a millionth of
// a step of a whole number of steps counts as on it.
std::vector<ProfileRow> ProfileToRim(double radius_cm, double focal_length_cm, double step_cm);

// How many rows ProfileToRim gives, for refusing steps too fine before making them.
double ProfileRowCount(double radius_cm, double step_cm);

}  // namespace parayagi
