#pragma once
// The verdict on a checked design: problems that make it a dud (the check fails) and warnings
// a builder should hear (the check passes). German lines, one per finding.

#include <string>
#include <vector>

#include "nec/wire_segments.h"
#include "yagi/check/check_figures.h"

namespace parayagi {

inline constexpr double kDipoleGainDbi = 2.15;
inline constexpr double kWarnFrontToBackDb = 15;
inline constexpr double kWarnSwr = 2;

struct Verdict {
  std::vector<std::string> Problems;
  std::vector<std::string> Warnings;
  bool Passed() const { return Problems.empty(); }
};

// Problems: fires backwards (F/B below 0 dB), less gain than a dipole, outside the thin-wire
// model (each limit named). Warnings: F/B under 15 dB, SWR at 50 ohms over 2.
Verdict VerdictOf(const CheckFigures& figures, const ModelValidity& validity);

}  // namespace parayagi
