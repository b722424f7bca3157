#pragma once
// What the optimiser and the tolerance run judge an antenna by, and the optimiser's goal: most
// forward gain with F/B and SWR held across the band.

#include <optional>
#include <string>
#include <utility>

namespace parayagi {

inline constexpr double kDefaultMinFrontToBackDb = 20;
inline constexpr double kDefaultMaxSwr = 1.5;

struct BandFigures {
  double GainDbi;        // forward, at the design frequency
  double FrontToBackDb;  // the least across the band
  double Swr;            // the greatest across the band, at 50 ohms (after the match, if any)
};

// What judging one design gave: its figures, or none. A run of nec2c that failed (killed, its
// figures outside physics, its files unwritable) says why in `failure`; a design that has no
// figures to give (a match that cannot be built on it) has none and no failure.
struct Judgement {
  Judgement(std::optional<BandFigures> figures = std::nullopt, std::string failure = {})
      : Figures(figures), Failure(std::move(failure)) {}
  std::optional<BandFigures> Figures;
  std::string Failure;
};

struct BandGoal {
  double MinFrontToBackDb = kDefaultMinFrontToBackDb;
  double MaxSwr = kDefaultMaxSwr;
};

// How far the figures miss the goal: 0 when they meet it. One SWR step of 0.05 weighs as
// much as 1 dB of F/B.
double GoalShortfall(const BandFigures& figures, const BandGoal& goal);

// Whether `a` is the better antenna: one that meets the goal beats one that does not; of two
// that do, the one with more gain; of two that do not, the one that misses it by less. A
// shortfall up to `level` counts as meeting the goal (the search relaxes it while young).
bool Better(const BandFigures& a, const BandFigures& b, const BandGoal& goal, double level = 0);

}  // namespace parayagi
