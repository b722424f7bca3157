#pragma once
// A derivative-free search for the best antenna within a box of variables: differential
// evolution (JADE: current-to-pbest with an archive, its weight and crossover adapting; the
// goal relaxed early in the search by the ε constraint method), each generation's candidates
// judged in parallel, the same result for the same seed whatever the number of threads.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "yagi/tuning/band_figures.h"

namespace parayagi {

// The figures of the antenna the variables describe; none when they could not be had (nec2c
// failed). Called from several threads at once.
using DesignJudge = std::function<std::optional<BandFigures>(const std::vector<double>&)>;

struct SearchBox {
  std::vector<double> Low;
  std::vector<double> High;
};

struct SearchSettings {
  int Evaluations;  // the start's included
  std::uint64_t Seed;
  unsigned Workers;  // threads judging at once
};

struct SearchProgress {
  int Evaluations;
  int Budget;
  BandFigures Best;
  bool BestMeetsGoal;
  double SecondsSpent;
  double SecondsLeft;  // estimated from the pace so far
};
using SearchListener = std::function<void(const SearchProgress&)>;

struct SearchResult {
  std::vector<double> Best;
  BandFigures Figures;
  bool MeetsGoal;
  int Evaluations;
  BandFigures StartFigures;  // of the start, the first candidate judged
};

// The first population holds `starts` (each brought into the box) and points scattered round
// them; the first start is the design the result is measured against (StartFigures). None
// when not a single candidate, the starts included, could be judged.
std::optional<SearchResult> DifferentialEvolution(const DesignJudge& judge,
                                                  const std::vector<std::vector<double>>& starts,
                                                  const SearchBox& box, const BandGoal& goal,
                                                  const SearchSettings& settings,
                                                  const SearchListener& listener = {});

// The yardstick: candidates drawn uniformly from the box, the start first, in batches as
// large as the workers.
std::optional<SearchResult> RandomSearch(const DesignJudge& judge, const std::vector<double>& start,
                                         const SearchBox& box, const BandGoal& goal,
                                         const SearchSettings& settings);

}  // namespace parayagi
