/*
 * Scales a helix from the fixed proportions in wavelengths to millimetres and gives Kraus's
 * estimates for it. The frequency sets the size, while the turns change only the length; the
 * estimates go back to wavelengths, so they depend on the proportions and the turns alone.
 */
#include "feeds/helix_design.h"

#include <cmath>
#include <numbers>

#include "dialogue/wavelength.h"

namespace parayagi {

HelixDesign DesignHelix(double frequency_mhz, int turns, HelixSense sense) {
  const double lambda = WavelengthMm(frequency_mhz);
  const double circumference = kHelixCircumference * lambda;
  // One turn unrolled is a right triangle with the circumference as its base: 125 mm round at 13
  // degrees rises 28.9 mm.
  const double pitch = circumference * std::tan(kHelixPitchAngleDeg * std::numbers::pi / 180);
  const double pin = kHelixPinHeight * lambda;
  return HelixDesign{
      .FrequencyMhz = frequency_mhz,
      .Sense = sense,
      .Turns = turns,
      .WavelengthMm = lambda,
      .CircumferenceMm = circumference,
      .DiameterMm = circumference / std::numbers::pi,
      .PitchAngleDeg = kHelixPitchAngleDeg,
      .PitchMm = pitch,
      .WireDiameterMm = kHelixWire * lambda,
      .GroundPlateDiameterMm = kHelixGroundPlate * lambda,
      .PinHeightMm = pin,
      .LengthMm = pin + turns * pitch,
  };
}

// Ten turns one wavelength round give ns 2.31, hence 15.4 dBi and 34 degrees. The 2.0 in the axial
// ratio keeps the division out of integers, where it would come to 1 and 0 dB.
KrausHelix KrausFigures(const HelixDesign& design) {
  const double c = design.CircumferenceMm / design.WavelengthMm;
  const double ns = design.Turns * design.PitchMm / design.WavelengthMm;
  return KrausHelix{
      .GainDbi = 10 * std::log10(15 * c * c * ns),
      .BeamWidth3DbDeg = 52 / (c * std::sqrt(ns)),
      .ResistanceOhm = 140 * c,
      .AxialRatioDb = 20 * std::log10((2.0 * design.Turns + 1) / (2.0 * design.Turns)),
  };
}

// Wound counterclockwise seen from the plate, rising towards +z: right-hand along +z.
Polarisation RadiatedSense(HelixSense sense) {
  return sense == HelixSense::kRight ? Polarisation::kRight : Polarisation::kLeft;
}

}  // namespace parayagi
