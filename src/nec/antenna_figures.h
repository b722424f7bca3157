#pragma once
// The figures read off a run: the gain toward a direction of a pattern cut, the strongest
// direction of all cuts and of their rear half, the -3 dB width of the forward lobe, and the SWR
// of a feed impedance. Pure functions of the parsed figures.

#include <complex>
#include <optional>
#include <vector>

#include "nec/nec_output_parse.h"

namespace parayagi {

inline constexpr double kReferenceOhm = 50;

// The gain at the cut's sample nearest `theta_deg`; NaN where the cut does not reach it.
double GainTowardDbi(const PatternCut& cut, double theta_deg);

// The strongest gain over the rear half (theta 90 to 270) of every cut.
double RearHalfPeakDbi(const std::vector<PatternCut>& cuts);

// The strongest sample of every cut: its gain, its cut's phi, and how far it lies from theta 0
// (0 to 180 degrees, whichever way round the cut is shorter). Of equal samples the first.
struct Direction {
  double GainDbi;
  double PhiDeg;
  double OffAxisDeg;
};
Direction StrongestDirection(const std::vector<PatternCut>& cuts);

// The full width of the lobe at theta 0 where it falls 3 dB below the gain there, between
// samples by linear interpolation, on a cut that closes on itself (theta 0 to 360); none when
// the cut never falls that far on one side.
std::optional<double> BeamwidthDeg(const PatternCut& cut);

// SWR of `impedance` on a line of `reference` ohms; infinite for a load that reflects
// everything.
double StandingWaveRatio(std::complex<double> impedance, double reference = kReferenceOhm);

}  // namespace parayagi
