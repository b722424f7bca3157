#include "yagi/tuning/design_optimiser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <mutex>
#include <numbers>

#include "nec/parallel_runs.h"
#include "platform/process/child_process.h"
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
constexpr double kAdaptation = 0.1;  // the share of a round's successes in the means
// The first population lies within this share of the box around the starts.
constexpr double kStartSpread = 0.1;
// The ε constraint method (Takahama and Sakai, 2006): while the search is young, a shortfall
// from the goal up to a level counts as none, so the population may cross designs just short
// of the goal on its way to better ones. The level starts at the median shortfall of the first
// population and falls linearly to none by half the budget. Measured on 15 elements at
// 144.3 MHz, seeds 1 to 8, mean gain: falling as (1 - t)^5 from the shortfall of the first
// population's best fifth, it hurried the population, its trials made 20 behind, onto designs
// that met the goal with little gain and held it there (0.6 dB less); starting at the shortfall
// of the worst fifth, 0.2 dB less; falling by 0.3 of the budget, 0.15 dB less; by 0.7, as much
// gain but one design short of the goal on the finer model.
constexpr double kLevelQuantile = 0.5;
constexpr double kLevelBudgetShare = 0.5;
constexpr std::size_t kMostPopulation = 13;
// A small budget takes fewer trials in flight, one in fifty of it: the first trials would
// otherwise all come from the first population.
constexpr int kBudgetPerTrialInFlight = 50;
constexpr int kFewestInFlight = 4;

BandFigures Unjudged() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan, nan};
}

struct Candidate {
  Point x;
  BandFigures figures;
  bool judged;
};

Candidate Judged(Point x, const Judgement& judgement) {
  return {std::move(x), judgement.Figures.value_or(Unjudged()), judgement.Figures.has_value()};
}

double Clamp(double value, double parent, double low, double high) {
  // Out of the box: halfway from the parent to the wall it crossed, so the edge is reachable
  // without piling candidates up on it.
  if (value < low) return (parent + low) / 2;
  if (value > high) return (parent + high) / 2;
  return value;
}

// The candidates taken in, in the order of the search: the best, the start's figures, the
// failed runs; the listener told after each.
class Tally {
 public:
  Tally(const BandGoal& goal, const SearchSettings& settings, const SearchListener& listener)
      : goal_(goal), settings_(settings), listener_(listener), started_(Clock::now()) {}

  void Count(const Candidate& candidate, const Judgement& judgement) {
    ++evaluations_;
    if (!judgement.Failure.empty() && failed_++ == 0) first_failure_ = judgement.Failure;
    if (candidate.judged) {
      if (!best_ || Better(candidate.figures, best_->figures, goal_)) best_ = candidate;
      if (!start_figures_) start_figures_ = candidate.figures;
    }
    if (!listener_ || !best_) return;
    const double spent = std::chrono::duration<double>(Clock::now() - started_).count();
    const double left = spent / evaluations_ * (settings_.Evaluations - evaluations_);
    listener_({evaluations_, settings_.Evaluations, failed_, best_->figures,
               GoalShortfall(best_->figures, goal_) == 0, spent, left});
  }

  std::optional<SearchResult> Result() const {
    if (!best_) return std::nullopt;
    return SearchResult{best_->x,
                        best_->figures,
                        GoalShortfall(best_->figures, goal_) == 0,
                        evaluations_,
                        start_figures_.value_or(Unjudged()),
                        failed_,
                        first_failure_};
  }

 private:
  BandGoal goal_;
  SearchSettings settings_;
  SearchListener listener_;
  Clock::time_point started_;
  int evaluations_ = 0;
  int failed_ = 0;
  std::string first_failure_;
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

// About half the variables and four more; no more than kMostPopulation, since with the trials
// a lag behind a larger population spends too much of the budget on each generation's worth
// of trials (measured on 15 elements, seeds 1 to 8: 18 lost 0.3 dB against 13, and 10, too
// few to keep the search broad, 0.15 dB).
std::size_t PopulationSize(std::size_t variables) {
  return std::clamp<std::size_t>(variables / 2 + 4, 8, kMostPopulation);
}

// One design of the search: the first population's, or a trial for one place in it.
struct Item {
  Point x;
  std::size_t slot = 0;
  double weight = 0;
  double crossover = 0;
  Judgement judgement;
  bool made = false;
  bool judged = false;
};

// The search's state, changed only under its lock and only in the order of the items: the
// first population is made at once; a trial is made once the one `in_flight_` before it has
// been taken in (the first ones once the whole first population has), and the items are taken
// in by number, each as soon as it and all before it are judged. Whichever thread judged the last
// of them does the work; the order, and so every random number drawn, is the same however the
// threads fall.
class SteadyStateSearch {
 public:
  SteadyStateSearch(const std::vector<Point>& starts, const SearchBox& box, const BandGoal& goal,
                    const SearchSettings& settings, const SearchListener& listener)
      : box_(box),
        goal_(goal),
        random_(settings.Seed),
        tally_(goal, settings, listener),
        items_(static_cast<std::size_t>(settings.Evaluations)),
        n_(starts.front().size()),
        size_(std::min(PopulationSize(n_), items_.size())),
        in_flight_(static_cast<std::size_t>(std::clamp(
            settings.Evaluations / kBudgetPerTrialInFlight, kFewestInFlight, kTrialsInFlight))),
        level_end_(kLevelBudgetShare * settings.Evaluations),
        leaders_(std::max<std::size_t>(
            2, static_cast<std::size_t>(std::lround(kLeaderShare * static_cast<double>(size_))))) {
    // The starts themselves first, then points scattered round each in turn.
    std::vector<Point> centres = starts;
    for (Point& centre : centres) {
      for (std::size_t j = 0; j < n_; ++j) {
        centre[j] = std::clamp(centre[j], box.Low[j], box.High[j]);
      }
    }
    for (std::size_t i = 0; i < size_; ++i) {
      const Point& centre = centres[i % centres.size()];
      items_[i].x = i < centres.size() ? centre : Scattered(centre, box, kStartSpread, random_);
      items_[i].made = true;
    }
    made_ = size_;
  }

  std::size_t Count() const { return items_.size(); }

  // Judges item `k` once it is made; takes in what can be taken in.
  void Judge(std::size_t k, const DesignJudge& judge) {
    Point x;
    {
      std::unique_lock<std::mutex> lock(lock_);
      changed_.wait(lock, [&] { return items_[k].made || stopped_; });
      if (stopped_) return;
      x = items_[k].x;
    }
    Judgement judgement;
    try {
      judgement = judge(x);
    } catch (...) {
      Stop();
      throw;
    }
    const std::lock_guard<std::mutex> hold(lock_);
    items_[k].judgement = std::move(judgement);
    items_[k].judged = true;
    if (TakenEndingSignal() != 0) {
      stopped_ = true;
    } else {
      while (taken_ < items_.size() && items_[taken_].judged) {
        TakeIn(taken_++);
        MakeTrials();
      }
    }
    changed_.notify_all();
  }

  std::optional<SearchResult> Result() const { return tally_.Result(); }

 private:
  void Stop() {
    const std::lock_guard<std::mutex> hold(lock_);
    stopped_ = true;
    changed_.notify_all();
  }

  double LevelAt(std::size_t item) const {
    const double young = 1 - static_cast<double>(item) / level_end_;
    return young > 0 ? start_level_ * young : 0;
  }

  void TakeIn(std::size_t k) {
    Item& item = items_[k];
    const Candidate candidate = Judged(item.x, item.judgement);
    tally_.Count(candidate, item.judgement);
    if (k < size_) {
      population_.push_back(candidate);
      if (population_.size() == size_) start_level_ = StartLevel(population_, goal_);
      return;
    }
    Candidate& place = population_[item.slot];
    if (candidate.judged) {
      const double level = LevelAt(k);
      if (!place.judged || Better(candidate.figures, place.figures, goal_, level)) {
        weight_sum_ += item.weight;
        weight_squares_ += item.weight * item.weight;
        crossover_sum_ += item.crossover;
        ++successes_;
        if (archive_.size() < size_) {
          archive_.push_back(place.x);
        } else {
          archive_[random_.Below(size_)] = place.x;
        }
        place = candidate;
      } else if (!Better(place.figures, candidate.figures, goal_, level)) {
        place = candidate;  // as good: drifting along a plateau
      }
    }
    // The means follow the successes of each round of as many trials as the population holds.
    if ((k + 1 - size_) % size_ == 0 && successes_ > 0) {
      mean_crossover_ =
          (1 - kAdaptation) * mean_crossover_ + kAdaptation * crossover_sum_ / successes_;
      mean_weight_ = (1 - kAdaptation) * mean_weight_ + kAdaptation * weight_squares_ / weight_sum_;
      weight_sum_ = weight_squares_ = crossover_sum_ = 0;
      successes_ = 0;
    }
  }

  void MakeTrials() {
    if (taken_ < size_) return;
    while (made_ < items_.size() && made_ - taken_ < in_flight_) {
      MakeTrial(made_++);
    }
  }

  void MakeTrial(std::size_t k) {
    Item& item = items_[k];
    const std::size_t i = (k - size_) % size_;
    const double level = LevelAt(k);
    std::vector<std::size_t> ranking(size_);
    for (std::size_t r = 0; r < size_; ++r) ranking[r] = r;
    std::stable_sort(ranking.begin(), ranking.end(), [&](std::size_t a, std::size_t b) {
      return Better(population_[a].figures, population_[b].figures, goal_, level);
    });
    item.slot = i;
    item.crossover = std::clamp(mean_crossover_ + kSettingSpread * random_.Normal(), 0.0, 1.0);
    do {  // Cauchy: now and then a long step
      item.weight =
          mean_weight_ + kSettingSpread * std::tan(std::numbers::pi * (random_.Uniform() - 0.5));
    } while (item.weight <= 0);
    item.weight = std::min(item.weight, 1.0);
    std::size_t r1 = 0;
    std::size_t r2 = 0;
    do r1 = random_.Below(size_);
    while (r1 == i);
    do r2 = random_.Below(size_ + archive_.size());
    while (r2 == i || r2 == r1);
    const Point& other = r2 < size_ ? population_[r2].x : archive_[r2 - size_];
    const std::size_t always = random_.Below(n_);  // one variable always from the mutant
    const Point& parent = population_[i].x;
    const Point& best = population_[ranking[random_.Below(leaders_)]].x;
    item.x.resize(n_);
    for (std::size_t j = 0; j < n_; ++j) {
      double value = parent[j];
      if (j == always || random_.Uniform() < item.crossover) {
        value += item.weight * (best[j] - parent[j] + population_[r1].x[j] - other[j]);
      }
      item.x[j] = Clamp(value, parent[j], box_.Low[j], box_.High[j]);
    }
    item.made = true;
  }

  const SearchBox& box_;
  BandGoal goal_;
  SeededRandom random_;
  Tally tally_;
  std::vector<Item> items_;
  std::size_t n_;
  std::size_t size_;
  std::size_t in_flight_;
  double level_end_;
  std::size_t leaders_;
  std::vector<Candidate> population_;
  std::vector<Point> archive_;
  double start_level_ = 0;
  double mean_weight_ = kStartWeight;
  double mean_crossover_ = kStartCrossover;
  double weight_sum_ = 0;
  double weight_squares_ = 0;
  double crossover_sum_ = 0;
  int successes_ = 0;
  std::size_t made_ = 0;
  std::size_t taken_ = 0;
  bool stopped_ = false;
  std::mutex lock_;
  std::condition_variable changed_;
};

}  // namespace

std::optional<SearchResult> DifferentialEvolution(const DesignJudge& judge,
                                                  const std::vector<Point>& starts,
                                                  const SearchBox& box, const BandGoal& goal,
                                                  const SearchSettings& settings,
                                                  const SearchListener& listener) {
  if (settings.Evaluations <= 0 || starts.empty()) return std::nullopt;
  SteadyStateSearch search(starts, box, goal, settings, listener);
  RunInParallel(search.Count(), settings.Workers, [&](std::size_t k) { search.Judge(k, judge); });
  return search.Result();
}

std::optional<SearchResult> RandomSearch(const DesignJudge& judge, const Point& start,
                                         const SearchBox& box, const BandGoal& goal,
                                         const SearchSettings& settings) {
  SeededRandom random(settings.Seed);
  const std::size_t count = static_cast<std::size_t>(std::max(settings.Evaluations, 0));
  std::vector<Point> points(count, start);
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = 0; j < start.size(); ++j) {
      points[i][j] = box.Low[j] + random.Uniform() * (box.High[j] - box.Low[j]);
    }
  }
  std::vector<Judgement> judgements(count);
  RunInParallel(count, settings.Workers, [&](std::size_t i) { judgements[i] = judge(points[i]); });
  Tally tally(goal, settings, {});
  for (std::size_t i = 0; i < count; ++i)
    tally.Count(Judged(points[i], judgements[i]), judgements[i]);
  return tally.Result();
}

}  // namespace parayagi
