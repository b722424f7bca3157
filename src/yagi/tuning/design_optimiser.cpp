#include "yagi/tuning/design_optimiser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "nec/parallel_runs.h"
#include "yagi/tuning/seeded_random.h"

namespace parayagi {
namespace {

using Clock = std::chrono::steady_clock;
using Point = std::vector<double>;

// JADE (Zhang and Sanderson, 2009): each mutant steps from its parent towards one of the best
// few and along the difference of two others, the second of them possibly a parent replaced
// earlier (the archive keeps the directions the population came from). Every trial draws its
// weight and crossover round means that follow the settings of the trials that succeeded.
constexpr double kLeaderShare = 0.1;
constexpr double kStartWeight = 0.5;
constexpr double kStartCrossover = 0.9;
constexpr double kSettingSpread = 0.1;
constexpr double kAdaptation = 0.1;  // the share of a generation's successes in the means
// The first population lies within this share of the box around the starts.
constexpr double kStartSpread = 0.1;
// The ε constraint method (Takahama and Sakai, 2006): while the search is young, a shortfall
// from the goal up to a level counts as none, so the population may cross designs just short
// of the goal on its way to better ones. The level starts at the shortfall of this share of the
// first population and falls to none, as (1 - t)^kLevelPower, by this share of the budget.
constexpr double kLevelQuantile = 0.2;
constexpr double kLevelPower = 5;
constexpr double kLevelBudgetShare = 0.5;

BandFigures Unjudged() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan, nan};
}

struct Candidate {
  Point x;
  BandFigures figures;
  bool judged;
};

// Judges every candidate's point at once, on the workers.
void JudgeAll(const DesignJudge& judge, std::vector<Candidate>& candidates, unsigned workers) {
  RunInParallel(candidates.size(), workers, [&](std::size_t i) {
    const std::optional<BandFigures> figures = judge(candidates[i].x);
    candidates[i].judged = figures.has_value();
    candidates[i].figures = figures.value_or(Unjudged());
  });
}

double Clamp(double value, double parent, double low, double high) {
  // Out of the box: halfway from the parent to the wall it crossed, so the edge is reachable
  // without piling candidates up on it.
  if (value < low) return (parent + low) / 2;
  if (value > high) return (parent + high) / 2;
  return value;
}

class Tally {
 public:
  Tally(const BandGoal& goal, const SearchSettings& settings, const SearchListener& listener)
      : goal_(goal), settings_(settings), listener_(listener), started_(Clock::now()) {}

  void Count(const std::vector<Candidate>& judged) {
    for (const Candidate& candidate : judged) {
      ++evaluations_;
      if (!candidate.judged) continue;
      if (!best_ || Better(candidate.figures, best_->figures, goal_)) best_ = candidate;
      if (!start_figures_) start_figures_ = candidate.figures;
    }
    if (!listener_ || !best_) return;
    const double spent = std::chrono::duration<double>(Clock::now() - started_).count();
    const double left = spent / evaluations_ * (settings_.Evaluations - evaluations_);
    listener_({evaluations_, settings_.Evaluations, best_->figures,
               GoalShortfall(best_->figures, goal_) == 0, spent, left});
  }
  int Evaluations() const { return evaluations_; }
  int Left() const { return settings_.Evaluations - evaluations_; }
  const std::optional<Candidate>& Best() const { return best_; }

  std::optional<SearchResult> Result() const {
    if (!best_) return std::nullopt;
    return SearchResult{best_->x, best_->figures, GoalShortfall(best_->figures, goal_) == 0,
                        evaluations_, start_figures_.value_or(Unjudged())};
  }

 private:
  BandGoal goal_;
  SearchSettings settings_;
  SearchListener listener_;
  Clock::time_point started_;
  int evaluations_ = 0;
  std::optional<Candidate> best_;
  std::optional<BandFigures> start_figures_;
};

// Points scattered uniformly within `spread` of the box around `centre`.
Point Scattered(const Point& centre, const SearchBox& box, double spread, SeededRandom& random) {
  Point x(centre.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    const double offset = (2 * random.Uniform() - 1) * spread * (box.High[j] - box.Low[j]);
    x[j] = std::clamp(centre[j] + offset, box.Low[j], box.High[j]);
  }
  return x;
}

double StartLevel(const std::vector<Candidate>& population, const BandGoal& goal) {
  std::vector<double> misses;
  for (const Candidate& candidate : population) {
    misses.push_back(candidate.judged ? GoalShortfall(candidate.figures, goal) : HUGE_VAL);
  }
  std::sort(misses.begin(), misses.end());
  const double level =
      misses[static_cast<std::size_t>(kLevelQuantile * static_cast<double>(misses.size() - 1))];
  return std::isfinite(level) ? level : 0;
}

std::size_t PopulationSize(std::size_t variables) {
  return std::clamp<std::size_t>(variables / 2 + 4, 8, 40);
}

}  // namespace

std::optional<SearchResult> DifferentialEvolution(const DesignJudge& judge,
                                                  const std::vector<Point>& starts,
                                                  const SearchBox& box, const BandGoal& goal,
                                                  const SearchSettings& settings,
                                                  const SearchListener& listener) {
  SeededRandom random(settings.Seed);
  Tally tally(goal, settings, listener);
  if (settings.Evaluations <= 0 || starts.empty()) return std::nullopt;
  const std::size_t n = starts.front().size();

  // The starts themselves first, then points scattered round each in turn.
  std::vector<Point> centres = starts;
  for (Point& centre : centres) {
    for (std::size_t j = 0; j < n; ++j) centre[j] = std::clamp(centre[j], box.Low[j], box.High[j]);
  }
  const std::size_t size =
      std::min<std::size_t>(PopulationSize(n), static_cast<std::size_t>(settings.Evaluations));
  std::vector<Candidate> population(size, Candidate{centres.front(), Unjudged(), false});
  for (std::size_t i = 1; i < size; ++i) {
    const Point& centre = centres[i % centres.size()];
    population[i].x = i < centres.size() ? centre : Scattered(centre, box, kStartSpread, random);
  }
  JudgeAll(judge, population, settings.Workers);
  tally.Count(population);
  if (size < 4) return tally.Result();  // too few for a difference of two others

  const double start_level = StartLevel(population, goal);
  const double level_end = kLevelBudgetShare * settings.Evaluations;
  std::vector<Point> archive;
  double mean_weight = kStartWeight;
  double mean_crossover = kStartCrossover;
  const std::size_t leaders = std::max<std::size_t>(
      2, static_cast<std::size_t>(std::lround(kLeaderShare * static_cast<double>(size))));
  while (tally.Left() > 0) {
    std::vector<std::size_t> ranking(size);
    for (std::size_t i = 0; i < size; ++i) ranking[i] = i;
    const double young = 1 - tally.Evaluations() / level_end;
    const double level = young > 0 ? start_level * std::pow(young, kLevelPower) : 0;
    std::stable_sort(ranking.begin(), ranking.end(), [&](std::size_t a, std::size_t b) {
      return Better(population[a].figures, population[b].figures, goal, level);
    });
    const std::size_t trials = std::min(size, static_cast<std::size_t>(tally.Left()));
    std::vector<Candidate> offspring(trials, Candidate{Point(n), Unjudged(), false});
    std::vector<double> weights(trials);
    std::vector<double> crossovers(trials);
    for (std::size_t i = 0; i < trials; ++i) {
      crossovers[i] = std::clamp(mean_crossover + kSettingSpread * random.Normal(), 0.0, 1.0);
      do {  // Cauchy: now and then a long step
        weights[i] =
            mean_weight + kSettingSpread * std::tan(std::numbers::pi * (random.Uniform() - 0.5));
      } while (weights[i] <= 0);
      weights[i] = std::min(weights[i], 1.0);
      std::size_t r1 = 0;
      std::size_t r2 = 0;
      do r1 = random.Below(size);
      while (r1 == i);
      do r2 = random.Below(size + archive.size());
      while (r2 == i || r2 == r1);
      const Point& other = r2 < size ? population[r2].x : archive[r2 - size];
      const std::size_t always = random.Below(n);  // one variable always from the mutant
      const Point& parent = population[i].x;
      const Point& best = population[ranking[random.Below(leaders)]].x;
      for (std::size_t j = 0; j < n; ++j) {
        double value = parent[j];
        if (j == always || random.Uniform() < crossovers[i]) {
          value += weights[i] * (best[j] - parent[j] + population[r1].x[j] - other[j]);
        }
        offspring[i].x[j] = Clamp(value, parent[j], box.Low[j], box.High[j]);
      }
    }
    JudgeAll(judge, offspring, settings.Workers);
    tally.Count(offspring);
    double weight_sum = 0;
    double weight_squares = 0;
    double crossover_sum = 0;
    int successes = 0;
    for (std::size_t i = 0; i < trials; ++i) {
      if (!offspring[i].judged) continue;
      if (!population[i].judged ||
          Better(offspring[i].figures, population[i].figures, goal, level)) {
        weight_sum += weights[i];
        weight_squares += weights[i] * weights[i];
        crossover_sum += crossovers[i];
        ++successes;
        if (archive.size() < size) {
          archive.push_back(population[i].x);
        } else {
          archive[random.Below(size)] = population[i].x;
        }
        population[i] = offspring[i];
      } else if (!Better(population[i].figures, offspring[i].figures, goal, level)) {
        population[i] = offspring[i];  // as good: drifting along a plateau
      }
    }
    if (successes > 0) {
      mean_crossover = (1 - kAdaptation) * mean_crossover + kAdaptation * crossover_sum / successes;
      mean_weight = (1 - kAdaptation) * mean_weight + kAdaptation * weight_squares / weight_sum;
    }
  }
  return tally.Result();
}

std::optional<SearchResult> RandomSearch(const DesignJudge& judge, const Point& start,
                                         const SearchBox& box, const BandGoal& goal,
                                         const SearchSettings& settings) {
  SeededRandom random(settings.Seed);
  Tally tally(goal, settings, {});
  bool first = true;
  while (tally.Left() > 0) {
    const std::size_t batch = std::min<std::size_t>(std::max(1u, settings.Workers),
                                                    static_cast<std::size_t>(tally.Left()));
    std::vector<Candidate> candidates(batch, Candidate{start, Unjudged(), false});
    for (std::size_t i = first ? 1 : 0; i < batch; ++i) {
      for (std::size_t j = 0; j < start.size(); ++j) {
        candidates[i].x[j] = box.Low[j] + random.Uniform() * (box.High[j] - box.Low[j]);
      }
    }
    first = false;
    JudgeAll(judge, candidates, settings.Workers);
    tally.Count(candidates);
  }
  return tally.Result();
}

}  // namespace parayagi
