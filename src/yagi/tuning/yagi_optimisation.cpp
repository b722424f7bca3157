#include "yagi/tuning/yagi_optimisation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "yagi/tuning/design_tuning.h"

namespace parayagi {

std::optional<Optimisation> OptimiseModel(const YagiModel& start,
                                          const std::vector<YagiModel>& more_starts, bool free_boom,
                                          const BandGoal& goal, const JudgeSettings& judging,
                                          int evaluations, std::uint64_t seed,
                                          std::string_view path_variable,
                                          const SearchListener& listener) {
  const Tuning tuning{start, free_boom};
  const DesignJudge judge = [&](const std::vector<double>& variables) {
    return JudgeByNec(TunedModel(tuning, variables), judging.Band.LowMhz, judging.Band.HighMhz,
                      judging.Match, path_variable);
  };
  std::vector<std::vector<double>> starts = {TuningVariables(tuning)};
  for (const YagiModel& other : more_starts) {
    starts.push_back(TuningVariables({other, free_boom}));
  }
  const std::optional<SearchResult> search = DifferentialEvolution(
      judge, starts, TuningBox(tuning), goal, {evaluations, seed, judging.Workers}, listener);
  if (!search) return std::nullopt;
  return Optimisation{TunedModel(tuning, search->Best), *search};
}

std::optional<ToleranceResult> ToleranceOfModel(const YagiModel& design,
                                                const JudgeSettings& judging,
                                                double length_sigma_mm, double position_sigma_mm,
                                                std::uint64_t seed,
                                                std::string_view path_variable) {
  const BuildJudge judge = [&](const YagiModel& build) {
    return JudgeByNec(build, judging.Band.LowMhz, judging.Band.HighMhz, judging.Match,
                      path_variable);
  };
  return RunTolerance(
      design, judge,
      {length_sigma_mm, position_sigma_mm, kDefaultToleranceBuilds, seed, judging.Workers});
}

std::string ProgressLine(const SearchProgress& progress) {
  char line[160];
  std::snprintf(line, sizeof line,
                "Optimierung: %d/%d Rechnungen, bester Entwurf %.2f dBi, V/R %.1f dB, SWR %.2f%s, "
                "noch etwa %.0f s",
                progress.Evaluations, progress.Budget, progress.Best.GainDbi,
                progress.Best.FrontToBackDb, progress.Best.Swr,
                progress.BestMeetsGoal ? "" : " (Ziel noch verfehlt)",
                std::ceil(progress.SecondsLeft));
  std::string text = line;
  std::replace(text.begin(), text.end(), '.', ',');  // a German decimal comma
  return text;
}

}  // namespace parayagi
