#include "yagi/tuning/band_figures.h"

#include <algorithm>
#include <cmath>

namespace parayagi {

double GoalShortfall(const BandFigures& figures, const BandGoal& goal) {
  constexpr double kDbPerSwr = 20;
  // A figure nec2c could not give misses the goal by everything.
  if (std::isnan(figures.FrontToBackDb) || std::isnan(figures.Swr)) return HUGE_VAL;
  const double fb = std::max(0.0, goal.MinFrontToBackDb - figures.FrontToBackDb);
  const double swr = std::max(0.0, figures.Swr - goal.MaxSwr);
  return fb + kDbPerSwr * swr;
}

bool Better(const BandFigures& a, const BandFigures& b, const BandGoal& goal, double level) {
  const double miss_a = GoalShortfall(a, goal);
  const double miss_b = GoalShortfall(b, goal);
  if (miss_a <= level && miss_b <= level) return a.GainDbi > b.GainDbi;
  return miss_a < miss_b;
}

}  // namespace parayagi
