/*
 * Draws the errors of all random builds first, then judges those builds and a set of
 * single-element moves in one parallel run. The two kinds of task share one index range, random
 * builds first, and each task writes only its own slot, so no lock guards the results. Once the
 * run is over, the builds with figures give the percentiles and the moves, compared with the
 * undisturbed design, give the sensitivities.
 */
#include "yagi/tuning/build_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "nec/parallel_runs.h"
#include "yagi/tuning/seeded_random.h"

namespace parayagi {
namespace {

struct Build {
  std::vector<double> LengthErrorCm;
  std::vector<double> PositionErrorCm;
  std::optional<BandFigures> Figures;
};

// The most the figures can change from `nominal` to `moved`: a dB of gain or F/B weighs as
// 0.05 of SWR, as GoalShortfall weighs them.
double Distance(const BandFigures& nominal, const BandFigures& moved) {
  // A gain 0.5 dB lower, an F/B 1 dB lower and an SWR up from 1.5 to 1.6 give 0.5 + 1 + 20 * 0.1 =
  // 3.5.
  constexpr double kDbPerSwr = 20;
  return std::fabs(moved.GainDbi - nominal.GainDbi) +
         std::fabs(moved.FrontToBackDb - nominal.FrontToBackDb) +
         kDbPerSwr * std::fabs(moved.Swr - nominal.Swr);
}

}  // namespace

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // For 200 values and p = 0.05, h is 9.95: the result lies 0.95 of the way from values[9] to
  // values[10].
  const double h = (static_cast<double>(values.size()) - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  // At p = 1 there is no value above the last, so the index stops there.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (h - std::floor(h)) * (values[above] - values[below]);
}

std::optional<ToleranceResult> RunTolerance(const YagiModel& design, const BuildJudge& judge,
                                            const ToleranceSettings& settings) {
  const std::size_t elements = design.Elements.size();
  SeededRandom random(settings.Seed);
  std::vector<Build> builds(static_cast<std::size_t>(std::max(settings.Builds, 0)));
  // Drawn here in a fixed order, not in the workers, so the seed alone decides which build gets
  // which error. The sigmas are in mm, the model in cm.
  for (Build& build : builds) {
    for (std::size_t i = 0; i < elements; ++i) {
      build.LengthErrorCm.push_back(random.Normal() * settings.LengthSigmaMm / 10);
      build.PositionErrorCm.push_back(random.Normal() * settings.PositionSigmaMm / 10);
    }
  }
  // After the builds: the design itself, then each element alone longer, shorter, further
  // and nearer by one standard deviation.
  constexpr std::size_t kMoves = 4;
  std::vector<std::optional<BandFigures>> alone(1 + elements * kMoves);
  // k = 7 gives element 1 and move 2: that element further along the boom, its neighbours left in
  // place.
  const auto moved = [&](std::size_t k) {
    YagiModel model = design;
    if (k == 0) return model;
    const std::size_t i = (k - 1) / kMoves;
    const std::size_t move = (k - 1) % kMoves;
    const double sign = move % 2 == 0 ? 1 : -1;
    if (move < 2) {
      model.Elements[i].LengthCm += sign * settings.LengthSigmaMm / 10;
    } else {
      model.Elements[i].PositionCm += sign * settings.PositionSigmaMm / 10;
    }
    return model;
  };
  // A move of no error is the design itself: not judged again.
  const auto moves = [&](std::size_t k) {
    // For k = 0 this wraps round, but the test of k below comes first and the value goes unused.
    const std::size_t move = (k - 1) % kMoves;
    return k == 0 || (move < 2 ? settings.LengthSigmaMm : settings.PositionSigmaMm) > 0;
  };
  RunInParallel(builds.size() + alone.size(), settings.Workers, [&](std::size_t b) {
    if (b >= builds.size()) {
      const std::size_t k = b - builds.size();
      if (moves(k)) alone[k] = judge(moved(k));
      return;
    }
    YagiModel model = design;
    for (std::size_t i = 0; i < elements; ++i) {
      model.Elements[i].LengthCm += builds[b].LengthErrorCm[i];
      model.Elements[i].PositionCm += builds[b].PositionErrorCm[i];
    }
    builds[b].Figures = judge(model);
  });

  // Only after the run, since the tasks address builds by index.
  std::erase_if(builds, [](const Build& build) { return !build.Figures; });
  ToleranceResult result{};
  result.Judged = static_cast<int>(builds.size());
  result.Failed = std::max(settings.Builds, 0) - result.Judged;
  if (builds.size() < 2) return std::nullopt;

  std::array<std::vector<double>, 3> figures;  // gain, F/B, SWR per build
  for (const Build& build : builds) {
    figures[0].push_back(build.Figures->GainDbi);
    figures[1].push_back(build.Figures->FrontToBackDb);
    figures[2].push_back(build.Figures->Swr);
  }
  // The poor tail of each figure: low for gain and F/B, high for SWR.
  result.GainDbiP5 = Percentile(figures[0], 0.05);
  result.FrontToBackDbP5 = Percentile(figures[1], 0.05);
  result.SwrP95 = Percentile(figures[2], 0.95);

  for (std::size_t i = 0; i < elements; ++i) {
    double most = 0;
    // Without figures for the design itself there is nothing to compare with, and each sensitivity
    // stays 0.
    for (std::size_t move = 0; move < kMoves && alone[0]; ++move) {
      const std::optional<BandFigures>& figures_moved = alone[1 + i * kMoves + move];
      if (figures_moved) most = std::max(most, Distance(*alone[0], *figures_moved));
    }
    result.Sensitivity.push_back(most);
  }
  // On a tie the first element in the model's order wins.
  const auto most = std::max_element(result.Sensitivity.begin(), result.Sensitivity.end());
  if (most != result.Sensitivity.end() && *most > 0) {
    result.MostSensitiveElement = static_cast<std::size_t>(most - result.Sensitivity.begin());
  }
  return result;
}

}  // namespace parayagi
