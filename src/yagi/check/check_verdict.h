#pragma once
// The verdict on a checked design, over every step of the band: problems that make it a dud
// (the check fails) and warnings a builder should hear (the check passes). Lines in the
// language spoken, one per finding, each naming the frequencies where it holds.

#include <string>
#include <vector>

#include "nec/wire_segments.h"
#include "yagi/check/check_figures.h"

namespace parayagi {

inline constexpr double kDipoleGainDbi = 2.15;
inline constexpr double kWarnFrontToBackDb = 15;
inline constexpr double kWarnSwr = 2;
// How far a figure may move on the finer model before the coarse one is not to be trusted.
inline constexpr double kWarnFrontToBackChangeDb = 1;
inline constexpr double kWarnSwrChange = 0.1;

struct Verdict {
  std::vector<std::string> Problems;
  std::vector<std::string> Warnings;
  bool Passed() const { return Problems.empty(); }
};

// Problems: fires backwards (StepFigures::FiresBackwards), the strongest lobe off the boom (with
// where it points), less gain than a dipole, outside the thin-wire model (each limit named).
// Warnings: F/B under 15 dB, SWR at 50 ohms over 2, and where the finer model (if any) moves
// F/B by more than 1 dB or the SWR by more than 0.1 where they count (FrontToBackCounts,
// SwrCounts).
Verdict VerdictOf(const CheckFigures& figures, const ModelValidity& validity);

}  // namespace parayagi
