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
  Judgement Judged;
};

constexpr double kShortestShare = 0.2;
constexpr double kClosestShare = 0.1;

// A standard normal error, no further out than the cutoff.
double Error(SeededRandom& random) {
  return std::clamp(random.Normal(), -kErrorCutoff, kErrorCutoff);
}

// The squared correlation of x and y; 0 when either does not vary.
double SquaredCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double mx = 0;
  double my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= n;
  my /= n;
  double sxy = 0;
  double sxx = 0;
  double syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  if (sxx <= 0 || syy <= 0) return 0;
  return sxy * sxy / (sxx * syy);
}

}  // namespace

ToleranceLimits ToleranceLimitsFor(double shortest_element_cm, double closest_gap_cm) {
  return {kShortestShare * shortest_element_cm * 10, kClosestShare * closest_gap_cm * 10};
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const double h = (static_cast<double>(values.size()) - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (h - std::floor(h)) * (values[above] - values[below]);
}

std::optional<ToleranceResult> RunTolerance(const YagiModel& design, const BuildJudge& judge,
                                            const ToleranceSettings& settings) {
  const std::size_t elements = design.Elements.size();
  SeededRandom random(settings.Seed);
  std::vector<Build> builds(static_cast<std::size_t>(std::max(settings.Builds, 0)));
  for (Build& build : builds) {
    for (std::size_t i = 0; i < elements; ++i) {
      build.LengthErrorCm.push_back(Error(random) * settings.LengthSigmaMm / 10);
      build.PositionErrorCm.push_back(Error(random) * settings.PositionSigmaMm / 10);
    }
  }
  RunInParallel(builds.size(), settings.Workers, [&](std::size_t b) {
    YagiModel model = design;
    for (std::size_t i = 0; i < elements; ++i) {
      model.Elements[i].LengthCm += builds[b].LengthErrorCm[i];
      model.Elements[i].PositionCm += builds[b].PositionErrorCm[i];
    }
    builds[b].Judged = judge(model);
  });

  ToleranceResult result{};
  for (const Build& build : builds) {
    if (!build.Judged.Failure.empty() && result.FailedRuns++ == 0) {
      result.FirstFailure = build.Judged.Failure;
    }
  }
  std::erase_if(builds, [](const Build& build) { return !build.Judged.Figures; });
  result.Judged = static_cast<int>(builds.size());
  result.Failed = std::max(settings.Builds, 0) - result.Judged;
  if (builds.size() < 2) return std::nullopt;

  std::array<std::vector<double>, 3> figures;  // gain, F/B, SWR per build
  for (const Build& build : builds) {
    figures[0].push_back(build.Judged.Figures->GainDbi);
    figures[1].push_back(build.Judged.Figures->FrontToBackDb);
    figures[2].push_back(build.Judged.Figures->Swr);
  }
  result.GainDbiP5 = Percentile(figures[0], 0.05);
  result.FrontToBackDbP5 = Percentile(figures[1], 0.05);
  result.SwrP95 = Percentile(figures[2], 0.95);

  // The errors are drawn independently, so the share of a figure's variance the regression on
  // one element's two errors explains is the sum of their squared correlations with it.
  for (std::size_t i = 0; i < elements; ++i) {
    std::vector<double> length_errors;
    std::vector<double> position_errors;
    for (const Build& build : builds) {
      length_errors.push_back(build.LengthErrorCm[i]);
      position_errors.push_back(build.PositionErrorCm[i]);
    }
    double share = 0;
    for (const std::vector<double>& figure : figures) {
      share +=
          SquaredCorrelation(length_errors, figure) + SquaredCorrelation(position_errors, figure);
    }
    result.Sensitivity.push_back(share);
  }
  result.MostSensitiveElement = static_cast<std::size_t>(
      std::max_element(result.Sensitivity.begin(), result.Sensitivity.end()) -
      result.Sensitivity.begin());
  return result;
}

}  // namespace parayagi
