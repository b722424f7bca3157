#pragma once
// An antenna as the NEC-2 engine is given it: straight wires with their radii and segments,
// the voltage sources and loads on them, and the ground; what to compute: frequency sweeps, each
// with the pattern cuts to be read. Lengths in metres, as NEC-2 takes them. Any antenna of
// straight wires is a model of this kind: a Yagi, a folded dipole, a helix in short straight
// pieces, two stacked Yagis.

#include <complex>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace parayagi {

struct WirePoint {
  double X;
  double Y;
  double Z;
};

struct Wire {
  WirePoint From;
  WirePoint To;
  double RadiusM;
  int Segments;  // counted from From
};

// A voltage source on a segment of a wire; NEC-2 numbers the wires (tags) from 1 in their order.
struct VoltageSource {
  std::size_t Wire;  // index into the model's wires
  int Segment;       // 1 .. the wire's segments
  std::complex<double> Volts{1, 0};
};

// A resistor, coil and capacitor in series on one segment; a value of 0 leaves that part out
// (a capacitance of 0 is no capacitor, as NEC-2 reads it).
struct SeriesRlcLoad {
  std::size_t Wire;
  int Segment;
  double ResistanceOhm;
  double InductanceH;
  double CapacitanceF;
};

// The conductivity of every wire's metal, for its losses (aluminium about 3.5e7 S/m).
struct WireConductivity {
  double SiemensPerMetre;
};

using Load = std::variant<SeriesRlcLoad, WireConductivity>;

// Free space, or a perfectly conducting ground in the plane z = 0 (wires above it, a wire
// ending on it connected to it).
enum class Ground { kFreeSpace, kPerfect };

struct NecModel {
  std::vector<std::string> Comments;  // for the deck's reader, one CM card each
  std::vector<Wire> Wires;
  std::vector<VoltageSource> Sources;  // the first is where the feed impedance is read
  std::vector<Load> Loads;
  Ground Over = Ground::kFreeSpace;
  // The main lobe is at theta 0 (a beam antenna along +z): no radiation there is no result.
  bool BeamsForward = false;
};

struct FrequencySweep {
  double LowMhz;
  double HighMhz;
  int Steps;  // 1: LowMhz alone
};

// Cuts of constant phi through the pattern, theta stepping along each: theta 0 is +z, the
// direction every antenna of this program is built to beam in.
struct PatternCuts {
  int ThetaPoints;
  int PhiPoints;
  double ThetaStartDeg;
  double PhiStartDeg;
  double ThetaStepDeg;
  double PhiStepDeg;
};

// One FR card and the RP card computed at each of its frequencies.
struct Sweep {
  FrequencySweep Frequencies;
  PatternCuts Cuts;
};

}  // namespace parayagi
