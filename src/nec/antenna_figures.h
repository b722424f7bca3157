#pragma once
// The figures read off a run: the gain toward a direction of a pattern cut, the strongest
// direction of all cuts and of their rear half, the width of the forward lobe at -3 dB or any
// other level, the axial ratio in dB, the phase centre along the beam, and the SWR of a feed
// impedance. Pure functions of the parsed figures.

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

// The full width of the lobe at theta 0 where it falls `below_db` below the gain there,
// between samples by linear interpolation, on a cut that closes on itself (theta 0 to 360);
// none when the cut never falls that far on one side.
std::optional<double> WidthBelowForwardDeg(const PatternCut& cut, double below_db);

// The -3 dB width.
std::optional<double> BeamwidthDeg(const PatternCut& cut);

// A field ellipse's axis ratio (minor to major, 0 .. 1) in dB: 0 for a circle, infinite for a
// line.
double AxialRatioDb(double minor_to_major);

// Where on the z axis the forward lobe seems to come from, metres from the origin: the phase of
// the field's `sense` component (circular; for kLinear the stronger of E(theta) and E(phi) at
// theta 0), unwrapped from theta 0 both ways round a closed cut out to `half_angle_deg`, fitted
// by least squares as phase_0 + k z cos(theta). None without the field components or with
// fewer than two angles off the axis.
std::optional<double> PhaseCentreM(const PatternCut& cut, double half_angle_deg,
                                   double wavelength_m, Polarisation sense);

// SWR of `impedance` on a line of `reference` ohms; infinite for a load that reflects
// everything.
double StandingWaveRatio(std::complex<double> impedance, double reference = kReferenceOhm);

}  // namespace parayagi
