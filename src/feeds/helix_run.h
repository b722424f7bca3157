#pragma once
// The helix for a dish, by nec2c: every number of turns from 3 to 16 on the engine's deck,
// the one whose -10 dB width comes nearest the width the dish wants, its figures as nec2c
// gives them, and the line section that matches it to 50 ohms.

#include <complex>
#include <optional>
#include <string>
#include <string_view>

#include "feeds/helix_design.h"
#include "feeds/line_match.h"
#include "nec/model_run.h"

namespace parayagi {

// nec2c's figures of one helix; widths are the means of the cuts at phi 0 and 90.
struct HelixFigures {
  double GainDbi;
  double BeamWidth3DbDeg;
  double BeamWidth10DbDeg;
  double AxialRatioDb;  // on the axis
  Polarisation Sense;   // on the axis
  double FrontToBackDb;
  std::complex<double> ImpedanceOhm;  // at the pin's foot
  double PhaseCentreMm;               // above the plate, over the -10 dB width
};

// None where a cut does not fall by 10 dB on both sides, or has no phase.
std::optional<HelixFigures> HelixFiguresOf(const SweepStep& step, const HelixDesign& design);

struct HelixFeed {
  NecRun::Outcome Result;  // kAnalysed: every figure below is there
  std::string Problem;     // with kFailed, one line in the language spoken
  HelixDesign Design;
  HelixFigures Figures;
  double WantedBeamWidth10DbDeg;
  // The dish wants a width outside what 3 to 16 turns give: the nearest end is taken.
  bool WidestTaken;
  bool NarrowestTaken;
  std::optional<SeriesSection> Match;  // none where no single section matches
  double MatchedSwr;                   // through the section, at the design frequency
  double MatchTubeDiameterMm;          // the air coax round the pin
  double MatchLengthMm;                // in air
};

// nec2c is looked for in `path_variable`. A signal meanwhile ends the runs with
// EndingDuringRuns (nec/parallel_runs.h).
HelixFeed DesignHelixFeed(double frequency_mhz, HelixSense sense, double wanted_10db_deg,
                          std::string_view path_variable);

}  // namespace parayagi
