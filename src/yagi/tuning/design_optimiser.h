#pragma once
// A derivative-free search for the best antenna within a box of variables: differential
// evolution (JADE: current-to-pbest with an archive, its weight and crossover adapting; the
// goal relaxed early in the search by the ε constraint method), steady-state: each trial is
// made from the population as it stands once the trial a fixed number before it has been
// taken in, so the workers never wait for a generation's slowest run, and the result for a
// seed is the same whatever the number of threads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "yagi/tuning/band_figures.h"

namespace parayagi {

// The figures of the antenna the variables describe, or why there are none. Called from
// several threads at once.
using DesignJudge = std::function<Judgement(const std::vector<double>&)>;

struct SearchBox {
  std::vector<double> Low;
  std::vector<double> High;
};

struct SearchSettings {
  int Evaluations;  // the start's included
  std::uint64_t Seed;
  unsigned Workers;  // threads judging at once; up to kTrialsInFlight of them find work
};

// Trials judged or waiting at once (fewer for budgets under 1000): the population each trial
// is made from lacks the last of them whatever the threads, so that the same seed gives the
// same search; enough that 15 workers rarely wait for the oldest of them (16, a shorter lag, gave
// no more gain: 15 elements, seeds 1 to 8).
inline constexpr int kTrialsInFlight = 20;

struct SearchProgress {
  int Evaluations;
  int Budget;
  int Failed;  // runs of nec2c that failed so far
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
  int FailedRuns;            // candidates whose nec2c run failed
  std::string FirstFailure;  // why the first of them failed
};

// The first population holds `starts` (each brought into the box) and points scattered round
// them; the first start is the design the result is measured against (StartFigures). None
// when not a single candidate, the starts included, could be judged.
std::optional<SearchResult> DifferentialEvolution(const DesignJudge& judge,
                                                  const std::vector<std::vector<double>>& starts,
                                                  const SearchBox& box, const BandGoal& goal,
                                                  const SearchSettings& settings,
                                                  const SearchListener& listener = {});

// The yardstick: candidates drawn uniformly from the box, the start first.
std::optional<SearchResult> RandomSearch(const DesignJudge& judge, const std::vector<double>& start,
                                         const SearchBox& box, const BandGoal& goal,
                                         const SearchSettings& settings);

}  // namespace parayagi
