#pragma once
// A cylindrical waveguide feed ("coffee can"): a tube closed at the back with a quarter-wave
// probe, sized so that only the TE11 mode propagates.

namespace parayagi {

struct CoffeeCanFeed {
  double MinInnerDiameterMm;  // TE11 cut-off: below it nothing propagates
  double MaxInnerDiameterMm;  // TM01 cut-off: above it a second mode propagates
  double InnerDiameterMm;     // the middle of the band between them
  double GuideWavelengthMm;   // TE11 in the chosen diameter
  double ProbeDistanceMm;     // from the back wall: a quarter guide wavelength
  double LengthMm;            // back wall to mouth: three quarters of a guide wavelength
  double ProbeLengthMm;       // a quarter free-space wavelength
};

// For a frequency in MHz. The open end's phase centre lies close to the mouth plane, so the
// mouth goes at the focus and the can reaches back from it by LengthMm.
CoffeeCanFeed DesignCoffeeCan(double frequency_mhz);

}  // namespace parayagi
