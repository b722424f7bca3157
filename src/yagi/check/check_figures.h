#pragma once
// What a design check reports, worked out from the sweep nec2c computed: per step gain, F/B,
// impedance and SWR; at the design frequency the pattern's beamwidths, front-to-rear, DL6WU's
// stacking distances; and the 2:1 SWR bandwidth. Pure functions of the steps.

#include <complex>
#include <optional>
#include <vector>

#include "nec/nec_output_parse.h"

namespace parayagi {

struct StepFigures {
  double FrequencyMhz;
  double GainDbi;        // forward
  double FrontToBackDb;  // forward against 180 degrees
  std::complex<double> ImpedanceOhm;
  double Swr50;  // infinite for a feed that reflects everything
};

struct SwrBand {
  double LowMhz;
  double HighMhz;
};

struct CheckFigures {
  StepFigures AtDesign;
  std::vector<StepFigures> Sweep;  // in rising frequency
  // Forward gain against the strongest direction over the rear half (theta 90..270) of both
  // principal planes.
  double FrontToRearDb;
  // Full width of the main lobe at 3 dB below the forward gain; none when the cut never falls
  // that far (a pattern with no main lobe forward).
  std::optional<double> EPlaneBeamwidthDeg;
  std::optional<double> HPlaneBeamwidthDeg;
  // DL6WU: lambda / (2 sin(beamwidth / 2)); side by side from the E-plane, one above the other
  // from the H-plane (horizontal elements).
  std::optional<double> SideBySideCm;
  std::optional<double> OneAboveTheOtherCm;
  // The frequencies around the design frequency where the SWR stays at 2 or below, between
  // sweep steps by linear interpolation, at most the swept band; none when it is above 2 at the
  // design frequency.
  std::optional<SwrBand> Swr2To1;
  // The design frequency's cuts as SweepStep holds them, for the pattern charts.
  std::vector<double> EPlaneDbi;
  std::vector<double> HPlaneDbi;
};

StepFigures FiguresOf(const SweepStep& step);

// `design` is the step at the design frequency; `sweep` the band's steps; both computed with
// the Yagi's two cuts (kYagiCuts).
CheckFigures CheckFiguresOf(const SweepStep& design, const std::vector<SweepStep>& sweep);

}  // namespace parayagi
