// The optimiser, the tolerance run and the matches against their targets, with nec2c on the
// program's own decks: from the 144.3 MHz classic cut lists with 6 mm elements, the optimiser
// with its default budget on two workers beside a random search of the same budget and
// workers (gain, the check's F/B and SWR across 144-146 MHz, time, core use), against the
// DL6WU curve less 0.5 dB (12 dBi for 6 elements); the search on every core against as many
// bare nec2c runs of its judge's deck on as many threads (at most 1.15 times their time, the
// workers at least 85 % of the time in a run); each match's SWR as the program reports it; the
// tolerance run's time.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include "nec/nec_run.h"
#include "nec/parallel_runs.h"
#include "yagi/check/design_check.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_build.h"
#include "yagi/tuning/design_tuning.h"
#include "yagi/tuning/respaced_start.h"
#include "yagi/tuning/tuning_run.h"
#include "yagi/tuning/yagi_optimisation.h"

namespace parayagi::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrequency = 144.3;
constexpr double kDiameterMm = 6;
constexpr unsigned kWorkers = 2;
constexpr BandEdges kBand{144, 146};

std::string Path() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

YagiModel Classic(int elements) {
  YagiDesign design{};
  design.Frequency = kFrequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  DimensionYagi(design);
  const CutOptions options{kDiameterMm, std::nullopt, false};
  return ModelOfCutList(*CutList(ElementsAlongBoom(design), kFrequency, options), kFrequency);
}

double Seconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of this program and the nec2c runs it waited for.
double CpuSeconds() { return Seconds(RUSAGE_SELF) + Seconds(RUSAGE_CHILDREN); }

double Target(const YagiModel& model) {
  if (model.Elements.size() <= 6) return 12;
  const double boom_wavelengths =
      model.Elements.back().PositionCm / (29979.2458 / model.FrequencyMhz);
  return 7.773 * std::log10(boom_wavelengths) + 11.43 - 0.5;
}

struct Row {
  double Gain;
  double CheckFb;
  double CheckSwr;
  double Seconds;
  double CoreUse;
  double FinerFb = HUGE_VAL;  // with twice the segments
  double FinerSwr = 0;
};

// The check's figures over its 12 steps: the least F/B and the greatest SWR across the band, on
// its model and on the finer one.
Row Checked(const YagiModel& model, double seconds, double cpu) {
  const DesignCheck check = CheckDesign(model, kBand, std::nullopt, Path());
  Row row{check.Figures->AtDesign.GainDbi, HUGE_VAL, 0, seconds,
          seconds > 0 ? cpu / (seconds * kWorkers) : 0};
  for (const StepFigures& step : AllSteps(*check.Figures)) {
    row.CheckFb = std::min(row.CheckFb, step.FrontToBackDb);
    row.CheckSwr = std::max(row.CheckSwr, step.Swr50);
  }
  for (const StepFigures& step : check.Figures->Finer->Steps) {
    row.FinerFb = std::min(row.FinerFb, step.FrontToBackDb);
    row.FinerSwr = std::max(row.FinerSwr, step.Swr50);
  }
  return row;
}

// `tune` gives the tuned antenna; its time and processor use with it.
template <typename Tune>
Row Measure(Tune tune) {
  const double cpu = CpuSeconds();
  const Clock::time_point begun = Clock::now();
  const YagiModel tuned = tune();
  const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  return Checked(tuned, seconds, CpuSeconds() - cpu);
}

// As `yagi --optimise` does it for a design of the rules.
YagiModel Optimised(const YagiModel& start) {
  std::vector<YagiModel> more_starts;
  if (std::optional<YagiModel> layout = Dl6wuLayoutOnBoom(start, Path()).Layout) {
    more_starts.push_back(*layout);
  }
  return OptimiseModel(start, more_starts, false, BandGoal{}, {kBand, std::nullopt, kWorkers},
                       kDefaultEvaluations, kDefaultSeed, Path())
      ->Tuned;
}

YagiModel RandomlySearched(const YagiModel& start) {
  const Tuning tuning{start, false};
  const DesignJudge judge = [&](const std::vector<double>& x) {
    return JudgeByNec(TunedModel(tuning, x), kBand.LowMhz, kBand.HighMhz, std::nullopt, Path());
  };
  const std::optional<SearchResult> result =
      RandomSearch(judge, TuningVariables(tuning), TuningBox(tuning), BandGoal{},
                   SearchSettings{kDefaultEvaluations, kDefaultSeed, kWorkers});
  return TunedModel(tuning, result->Best);
}

double SecondsSince(Clock::time_point begun) {
  return std::chrono::duration<double>(Clock::now() - begun).count();
}

// The search as `--optimise` runs it, on `workers` threads: its time, and the share of the
// workers' time spent judging (each judge one nec2c run).
struct Pace {
  double Seconds;
  double Busy;
};
Pace SearchPace(const YagiModel& start, unsigned workers) {
  std::vector<std::vector<double>> starts = {TuningVariables({start, false})};
  if (std::optional<YagiModel> layout = Dl6wuLayoutOnBoom(start, Path()).Layout) {
    starts.push_back(TuningVariables({*layout, false}));
  }
  const Tuning tuning{start, false};
  std::atomic<long long> judging_ns{0};
  const DesignJudge judge = [&](const std::vector<double>& x) {
    const Clock::time_point begun = Clock::now();
    Judgement judged =
        JudgeRunByNec(TunedModel(tuning, x), kBand.LowMhz, kBand.HighMhz, std::nullopt, Path());
    judging_ns +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begun).count();
    return judged;
  };
  const Clock::time_point begun = Clock::now();
  DifferentialEvolution(judge, starts, TuningBox(tuning), BandGoal{},
                        {kDefaultEvaluations, kDefaultSeed, workers});
  const double seconds = SecondsSince(begun);
  return {seconds, static_cast<double>(judging_ns) / 1e9 / (seconds * workers)};
}

// As many bare runs of the judge's deck as the search makes, on as many threads.
double BareRuns(const YagiModel& start, unsigned workers) {
  const std::string deck = JudgeDeck(start, kBand.LowMhz, kBand.HighMhz);
  const Clock::time_point begun = Clock::now();
  RunInParallel(kDefaultEvaluations, workers, [&](std::size_t) { RunNec2cOutput(deck, Path()); });
  return SecondsSince(begun);
}

// `parayagi yagi ... --match KIND --format json` of the release program: its match figures.
std::string MatchFigures(const char* kind) {
  const std::string command = std::string(PARAYAGI_BINARY_DIR
                                          "/parayagi yagi --frequency 144.3 --elements 6 "
                                          "--element-diameter 6 --format json --match ") +
                              kind;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "could not run";
  std::string output;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    output.append(chunk, got);
  }
  pclose(pipe);
  const std::size_t match = output.find("\"match\"");
  if (match == std::string::npos) return "no match group";
  auto number = [&](const std::string& key) {
    const std::size_t at = output.find("\"" + key + "\": ", match);
    if (at == std::string::npos) return std::string("?");
    const std::size_t start = at + key.size() + 4;
    return output.substr(start, output.find_first_of(",\n}", start) - start);
  };
  return "SWR " + number("swr_50") + ", band " + number("swr_50_band_max");
}

// As `yagi --optimise` runs it: the search over the band widened by the finer model's shift,
// 0.03 under the SWR goal and 0.3 dB over the F/B goal, on every core.
YagiModel AsTheProgram(int elements, int seed) {
  YagiDesign design{};
  design.Frequency = kFrequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  DimensionYagi(design);
  YagiBuild build = ClassicBuild(design, {kDiameterMm, std::nullopt, false});
  YagiModel model = ModelOf(build);
  TuningRequest request{
      true,         false, {},          kDefaultEvaluations, static_cast<std::uint64_t>(seed),
      std::nullopt, 0,     std::nullopt};
  std::ostringstream quiet;
  RunTuning(request, {kBand, Path(), false}, model, build, quiet);
  return model;
}

// The goal against the model with twice the segments, for the search as the program runs it and
// for the plain search on the check's band (the first rows above): F/B at least 19.7 dB and SWR
// at most 1.55 on the finer model, the gain within 0.2 dB of the README's table.
void FinerModelGoal() {
  std::printf(
      "The goal with twice the segments, as yagi --optimise runs it (all cores), seeds 1 to 5; "
      "target F/B >= 19.7 dB and SWR <= 1.55 on the finer model, seed 1 within 0.2 dB of the "
      "README's gain\n");
  const std::pair<int, double> readme[] = {{6, 12.05}, {10, 14.74}, {15, 16.72}};
  for (const auto& [elements, gain] : readme) {
    for (int seed = 1; seed <= 5; ++seed) {
      const Row row = Checked(AsTheProgram(elements, seed), 0, 0);
      const bool met = row.FinerFb >= 19.7 && row.FinerSwr <= 1.55 &&
                       (seed != 1 || std::fabs(row.Gain - gain) <= 0.2);
      const bool goal =
          row.CheckFb >= 20 && row.CheckSwr <= 1.5 && row.FinerFb >= 20 && row.FinerSwr <= 1.5;
      std::printf(
          "  %2d el seed %d: %6.2f dBi (README %5.2f)  check F/B >= %5.2f SWR <= %5.3f  finer "
          "F/B >= %5.2f SWR <= %5.3f  goal %s  %s\n",
          elements, seed, row.Gain, gain, row.CheckFb, row.CheckSwr, row.FinerFb, row.FinerSwr,
          goal ? "met" : "missed", met ? "met" : "MISSED");
    }
  }
}

void Print(const char* name, const Row& row, double target) {
  const bool met = row.Gain >= target && row.CheckFb >= 20 && row.CheckSwr <= 1.5;
  std::printf(
      "  %-22s %6.2f dBi (target %5.2f)  F/B >= %5.1f dB  SWR <= %4.2f  finer %5.1f dB "
      "%4.2f  ",
      name, row.Gain, target, row.CheckFb, row.CheckSwr, row.FinerFb, row.FinerSwr);
  if (row.Seconds > 0) {
    std::printf("%5.1f s  cores %3.0f %%  ", row.Seconds, 100 * row.CoreUse);
  } else {
    std::printf("%20s", "");
  }
  std::printf("%s\n", met ? "met" : "MISSED");
}

}  // namespace
}  // namespace parayagi::bench

int main() {
  using namespace parayagi;
  using namespace parayagi::bench;
  std::printf(
      "Optimiser: 144.3 MHz classic cut lists, 6 mm, %d evaluations, %u workers, "
      "band 144-146 MHz as the check's (check: 12 steps; finer: twice the segments)\n",
      kDefaultEvaluations, kWorkers);
  for (int elements : {6, 10, 15}) {
    const YagiModel start = Classic(elements);
    std::printf("%d elements\n", elements);
    Print("start", Checked(start, 0, 0), Target(start));
    Print("optimiser", Measure([&] { return Optimised(start); }), Target(start));
    Print("random search", Measure([&] { return RandomlySearched(start); }), Target(start));
  }

  FinerModelGoal();
  const unsigned cores = CoreCount();
  std::printf(
      "The search on all %u cores against %d bare nec2c runs of its judge's deck on as many "
      "threads (target: at most 1.15 times, workers busy at least 85 %%)\n",
      cores, kDefaultEvaluations);
  for (int elements : {6, 10, 15}) {
    const YagiModel start = Classic(elements);
    const double bare = BareRuns(start, cores);
    const Pace search = SearchPace(start, cores);
    const bool met = search.Seconds <= 1.15 * bare && search.Busy >= 0.85;
    std::printf(
        "  %2d elements: search %5.2f s, bare runs %5.2f s, %.2f times, busy %3.0f %%  %s\n",
        elements, search.Seconds, bare, search.Seconds / bare, 100 * search.Busy,
        met ? "met" : "MISSED");
  }

  std::printf(
      "Matches through the program on the 144.3 MHz 6-element cut list, 6 mm: SWR at "
      "the design frequency and the worst across the band (target at the design "
      "frequency <= 1.2)\n");
  for (const char* kind : {"folded-dipole", "hairpin", "gamma", "quarter-wave"}) {
    std::printf("  %-14s %s\n", kind, MatchFigures(kind).c_str());
  }

  const Clock::time_point begun = Clock::now();
  const auto tolerance =
      ToleranceOfModel(Classic(15), {kBand, std::nullopt, kWorkers}, 1, 1, kDefaultSeed, Path());
  std::printf(
      "Tolerance run, 15 elements, 200 builds, 1 mm: %.1f s; gain p5 %.2f dBi, F/B p5 "
      "%.1f dB, SWR p95 %.2f\n",
      std::chrono::duration<double>(Clock::now() - begun).count(), tolerance->GainDbiP5,
      tolerance->FrontToBackDbP5, tolerance->SwrP95);
  return 0;
}
