#pragma once
// An axial-mode helix over a flat ground plate, as a dish feed: one wavelength round, a pitch
// of 13 degrees, wound from a pin that rises from the plate where the coaxial socket's centre
// conductor comes through. Only the number of turns is free; the feed's run picks it for the
// beamwidth the dish wants. Kraus's design figures stand beside nec2c's, for comparison.

#include "nec/nec_output_parse.h"

namespace parayagi {

enum class HelixSense { kRight, kLeft };

// The winding's circumference, and the rest of the helix, in wavelengths.
inline constexpr double kHelixCircumference = 1.0;
inline constexpr double kHelixPitchAngleDeg = 13;
inline constexpr double kHelixWire = 0.02;
inline constexpr double kHelixGroundPlate = 1.0;  // the plate's diameter
inline constexpr double kHelixPinHeight = 0.06;   // where the winding starts above the plate
inline constexpr int kFewestHelixTurns = 3;
inline constexpr int kMostHelixTurns = 16;

struct HelixDesign {
  double FrequencyMhz;
  HelixSense Sense;
  int Turns;
  double WavelengthMm;
  double CircumferenceMm;
  double DiameterMm;  // of the winding, wire centre to wire centre
  double PitchAngleDeg;
  double PitchMm;  // one turn's rise
  double WireDiameterMm;
  double GroundPlateDiameterMm;
  double PinHeightMm;
  double LengthMm;  // plate to the winding's end
};

HelixDesign DesignHelix(double frequency_mhz, int turns, HelixSense sense);

// Kraus's estimates (Antennas, 1950): directivity 15 C^2 N S, half-power width
// 52 / (C sqrt(N S)) degrees, input resistance 140 C ohms, axial ratio (2N + 1) / 2N, with C
// and S in wavelengths.
struct KrausHelix {
  double GainDbi;
  double BeamWidth3DbDeg;
  double ResistanceOhm;
  double AxialRatioDb;
};
KrausHelix KrausFigures(const HelixDesign& design);

// The sense of circular polarisation a helix of this winding radiates along its axis.
Polarisation RadiatedSense(HelixSense sense);

}  // namespace parayagi
