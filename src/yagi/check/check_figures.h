#pragma once
// What a design check reports, worked out from the sweep nec2c computed: per step gain, F/B,
// the strongest direction, impedance and the SWR the coax sees (through the match, if any); at
// the design frequency the pattern's beamwidths, front-to-rear, DL6WU's stacking distances; the
// 2:1 SWR bandwidth; and how far the figures move on a model with finer segments. Pure
// functions of the steps.

#include <complex>
#include <optional>
#include <vector>

#include "nec/antenna_figures.h"
#include "nec/nec_output_parse.h"
#include "yagi/design/driven_match.h"

namespace parayagi {

// The strongest direction may exceed the boom's by this much before it is a lobe of its own: the
// last digit nec2c prints and what the band steps' 5 degree samples can miss of a lobe.
inline constexpr double kLobeToleranceDb = 0.5;

struct StepFigures {
  double FrequencyMhz;
  double GainDbi;                     // toward the boom's forward direction (theta 0)
  double FrontToBackDb;               // forward against 180 degrees
  std::complex<double> ImpedanceOhm;  // at the feed, as the NEC model gives it
  double Swr50;  // what the coax sees, through the match if there is one; infinite for a feed
                 // that reflects everything
  Direction Strongest;  // of the cuts the step holds

  // The strongest direction lies elsewhere than along the boom, forward.
  bool LobeOffBoom() const;
  // More is sent backwards than forwards: F/B below 0, or the strongest lobe in the rear half.
  bool FiresBackwards() const;
};

struct SwrBand {
  double LowMhz;
  double HighMhz;
};

// The figures of a model with finer segments at the same frequencies, against the check's.
struct Convergence {
  double SegmentsPerWavelength;
  int SegmentsMin;  // per element
  int SegmentsMax;
  std::vector<StepFigures> Steps;  // as AllSteps orders the check's
  // The largest change over the steps, finer less coarse; front-to-back and SWR only where
  // they can decide anything (kSettledFrontToBackDb, kSettledSwr).
  double GainChangeDb;
  double FrontToBackChangeDb;
  double SwrChange;
  // The finer model's feed impedances are about the check's at a frequency this share higher
  // (least squares over the steps): the elements act that much longer electrically.
  double FrequencyShift;
};

// Where either model gives more F/B than this, the back is a null whose depth moves with
// anything and matters to no one (a thousandth of the power); where both give an SWR above
// this, the feed wants a match whatever the figure.
inline constexpr double kSettledFrontToBackDb = 30;
inline constexpr double kSettledSwr = 2;
// Whether a step's change on the finer model can decide anything.
bool FrontToBackCounts(const StepFigures& coarse, const StepFigures& finer);
bool SwrCounts(const StepFigures& coarse, const StepFigures& finer);

struct CheckFigures {
  StepFigures AtDesign;
  std::vector<StepFigures> Sweep;  // in rising frequency
  bool Matched;                    // the SWR is the one after a match
  // Forward gain against the strongest direction over the rear half (theta 90..270) of both
  // principal planes.
  double FrontToRearDb;
  // Full width of the main lobe at 3 dB below the forward gain; none when the cut never falls
  // that far or the strongest lobe is not the forward one.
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
  std::optional<Convergence> Finer;
};

StepFigures FiguresOf(const SweepStep& step, const std::optional<FeedMatch>& match = {});

// Every step, the design frequency's among the sweep's, in rising frequency.
std::vector<StepFigures> AllSteps(const CheckFigures& figures);

// `design` is the step at the design frequency with the Yagi's full cuts (kYagiCuts); `sweep`
// the band's steps with at least the forward and back. With `match`, the SWR through it.
CheckFigures CheckFiguresOf(const SweepStep& design, const std::vector<SweepStep>& sweep,
                            const std::optional<FeedMatch>& match = {});

// The finer model's `steps` (the design frequency first, then the band's, as the check's) with
// the same match, against `figures`.
Convergence ConvergenceOf(const CheckFigures& figures, const std::vector<SweepStep>& steps,
                          const std::optional<FeedMatch>& match, double segments_per_wavelength,
                          const std::vector<int>& segments);

}  // namespace parayagi
