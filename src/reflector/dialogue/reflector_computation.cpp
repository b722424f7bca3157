#include <cmath>

#include "reflector/dialogue/reflector_design.h"

namespace parayagi {
namespace {

// Relative nudge before cutting a depth to hundredths. The depth's few rounding steps leave
// it at most a few units of 1e-16 below an exact whole number of hundredths; the entered
// values carry no more than twelve significant digits, so 1e-12 lifts those and nothing else.
constexpr double kCutTolerance = 1e-12;

constexpr double kGainFactor = 8.685856;
constexpr double kGainOffset = 82.28;
constexpr double kBeamWidthFactor = 21335.965;

}  // namespace

// The nudge goes away from zero, as the cut goes towards it.
double CutToHundredths(double value) {
  const double hundredths = value * 100;
  return std::trunc(hundredths + hundredths * kCutTolerance) / 100;
}

void ComputeReflector(ReflectorDesign& design) {
  design.RadiusCm = design.Diameter * 100 / 2;
  design.FocalLengthCm = design.FocalLength * 100;
  for (int row = 0; row < kProfileRows; ++row) {
    const int offset = 5 * row;
    const double q = static_cast<double>(offset * offset) / (4 * design.FocalLengthCm);
    design.Profile[static_cast<std::size_t>(row)] = {static_cast<double>(offset),
                                                     CutToHundredths(q)};
  }
  design.Gain =
      (std::log(2 * design.RadiusCm) + std::log(design.Frequency)) * kGainFactor - kGainOffset;
  design.BeamWidth = kBeamWidthFactor / (design.Frequency * design.Diameter);
}

int LastProfileRow(const ReflectorDesign& design) {
  const double rows = std::round(design.RadiusCm / 5);
  if (!(rows < kProfileRows - 1)) return kProfileRows - 1;  // also a radius that is no number
  if (rows < 0) return -1;                                  // a negative radius lists no row
  return static_cast<int>(rows);
}

}  // namespace parayagi
