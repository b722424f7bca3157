#pragma once
// A cylindrical waveguide feed ("coffee can"): a tube closed at the back with a quarter-wave
// probe, sized so that only the TE11 mode propagates.

#include <optional>

namespace parayagi {

struct CoffeeCanFeed {
  double MinInnerDiameterMm;  // TE11 cut-off: below it nothing propagates
  double MaxInnerDiameterMm;  // TM01 cut-off: above it a second mode propagates
  double InnerDiameterMm;     // the middle of the band between them, or the can given
  bool DiameterGiven;         // the builder's can, not the band's middle
  double GuideWavelengthMm;   // TE11 in that diameter
  double ProbeDistanceMm;     // from the back wall: a quarter guide wavelength
  double LengthMm;            // back wall to mouth: three quarters of a guide wavelength
  double ProbeLengthMm;       // a quarter free-space wavelength
};

// For a frequency in MHz, in the middle of the band or in the can of the inner diameter given,
// which must lie strictly inside the band (at either end a mode is at its cut-off). The open
// end's phase centre lies close to the mouth plane, so the mouth goes at the focus and the can
// reaches back from it by LengthMm.
CoffeeCanFeed DesignCoffeeCan(double frequency_mhz, std::optional<double> inner_diameter_mm);

// Whether only TE11 propagates in a can of that inner diameter.
bool CarriesOnlyTe11(const CoffeeCanFeed& band, double inner_diameter_mm);

}  // namespace parayagi
