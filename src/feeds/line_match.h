#pragma once
// Matching a feed to a 50 ohm cable with one piece of line between them (Bramham's series
// section, 1961): a line of impedance Z1 and length l that turns the load into the cable's
// impedance exactly, at one frequency. For a load whose resistance lies above the cable's,
// such a section always exists; a quarter wave of sqrt(50 R) is the case of no reactance.
// Built as air-spaced coax behind the plate, the feed's pin its inner conductor.

#include <complex>
#include <optional>

namespace parayagi {

struct SeriesSection {
  double ImpedanceOhm;         // Z1
  double ElectricalLengthDeg;  // beta l, 0 to 180
};

// None where no single section matches (a resistance at or below the cable's with too much
// reactance, or none at all).
std::optional<SeriesSection> MatchingSection(std::complex<double> load, double cable_ohm);

// The load seen through a lossless line of `line_ohm` and `electrical_deg`.
std::complex<double> ThroughLine(std::complex<double> load, double line_ohm, double electrical_deg);

// Air-spaced coax of `impedance_ohm`: the tube's inside diameter for an inner conductor of
// `inner_diameter` (same unit), from Z = (eta0 / 2 pi) ln(D / d).
double AirCoaxTubeDiameter(double impedance_ohm, double inner_diameter);

}  // namespace parayagi
