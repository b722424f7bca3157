#include "yagi/tuning/tuning_run.h"

#include "dialogue/number_format.h"
#include "nec/parallel_runs.h"
#include "yagi/tuning/respaced_start.h"

namespace parayagi {
namespace {

// No design could be judged: with a match, the network may be what cannot be built (nec2c
// computes the antenna without it), else nec2c is missing or failed, as one run of it says
// again. Says why on `err` and returns the reason.
std::string Unjudged(const TuningRequest& request, const TuningContext& context,
                     const YagiModel& model, const char* option, std::ostream& err) {
  const Judgement bare = JudgeRunByNec(model, context.Band.LowMhz, context.Band.HighMhz,
                                       std::nullopt, context.PathVariable);
  const bool match = request.Match && bare.Figures;
  if (match) {
    err << "parayagi yagi: " << option
        << ": die Anpassung (--match) lässt sich für diese Antenne nicht bauen.\n";
    return "die Anpassung (--match) lässt sich nicht bauen";
  }
  err << "parayagi yagi: " << option << ' ' << (bare.Failure.empty() ? kNeedsNec2c : bare.Failure)
      << '\n';
  return bare.Failure.empty() || bare.Failure == kNeedsNec2c ? "nec2c fehlt oder scheiterte"
                                                             : bare.Failure;
}

// `failed`: too many of the search's runs failed.
std::optional<OptimisedDesign> Optimise(const TuningRequest& request, const TuningContext& context,
                                        const JudgeSettings& judging, YagiModel& model,
                                        YagiBuild& build, std::ostream& err, bool& failed) {
  const bool progress = context.ProgressTerminal >= 0;
  const SearchListener listener =
      progress ? ProgressOnTerminal(err, context.ProgressTerminal) : SearchListener();
  // The rules' gaps grow too fast for a long boom: DL6WU's spacing on it starts the search too.
  std::vector<YagiModel> more_starts;
  if (build.Method == "classic") {
    const RespacedStart respaced = Dl6wuLayoutOnBoom(model, context.PathVariable);
    if (respaced.Layout) more_starts.push_back(*respaced.Layout);
    // Without nec2c the search itself says so.
    if (!respaced.Failure.empty() && respaced.Failure != kNeedsNec2c) {
      err << "parayagi yagi: Warnung: --optimise sucht ohne den zweiten Start (DL6WUs "
             "Abstände): "
          << respaced.Failure << '\n';
    }
  }
  const std::optional<Optimisation> done =
      OptimiseModel(model, more_starts, request.FreeBoom, request.Goal, judging,
                    request.Evaluations, request.Seed, context.PathVariable, listener);
  if (progress) err << "\r\x1b[K" << std::flush;
  if (!done) return std::nullopt;
  failed = SayFailedRuns(err, "--optimise", done->Search.FailedRuns, done->Search.Evaluations,
                         done->Search.FirstFailure);
  model = done->Tuned;
  FollowModel(model, build);
  build.Notes.push_back("Zuschnitt und Positionen: optimiert mit nec2c (--optimise).");
  // The search looked at 5 steps of the band; the goal is met only if the check's steps,
  // which fall between them, agree.
  const std::optional<BandFigures> confirmed =
      JudgeByNec(model, context.Band.LowMhz, context.Band.HighMhz, request.Match,
                 context.PathVariable, kCheckSteps);
  const bool goal_met =
      done->Search.MeetsGoal && confirmed && GoalShortfall(*confirmed, request.Goal) == 0;
  if (!goal_met) {
    err << "parayagi yagi: Warnung: die Optimierung hat das Ziel (Vor-Rück-Verhältnis ab "
        << GermanNumber(request.Goal.MinFrontToBackDb, 1) << " dB, SWR bis "
        << GermanNumber(request.Goal.MaxSwr, 2) << ") nicht erreicht.\n";
  }
  return OptimisedDesign{*done, goal_met, !more_starts.empty()};
}

}  // namespace

TuningOutcome RunTuning(const TuningRequest& request, const TuningContext& context,
                        YagiModel& model, YagiBuild& build, std::ostream& err) {
  TuningOutcome outcome;
  const JudgeSettings judging{context.Band, request.Match, CoreCount()};
  if (request.Optimise) {
    outcome.Optimised = Optimise(request, context, judging, model, build, err, outcome.Failed);
    if (!outcome.Optimised) {
      outcome.Failed = true;
      outcome.OptimiseFailure = Unjudged(request, context, model, "--optimise", err);
    }
  }
  if (request.Match) {
    outcome.Matched = FitMatch(*request.Match, context.Band, context.PathVariable, model, build);
    if (!outcome.Matched.Feed) {
      err << "parayagi yagi: --match " << MatchKindName(request.Match->Kind) << ": "
          << outcome.Matched.Problem << '\n';
      outcome.Failed = true;
    }
  }
  if (request.LengthToleranceMm) {
    outcome.Tolerance =
        ToleranceOfModel(model, judging, *request.LengthToleranceMm, request.PositionToleranceMm,
                         request.Seed, context.PathVariable);
    if (!outcome.Tolerance) {
      outcome.Failed = true;
      outcome.ToleranceFailure = Unjudged(request, context, model, "--tolerance", err);
    } else if (SayFailedRuns(err, "--tolerance", outcome.Tolerance->FailedRuns,
                             kDefaultToleranceBuilds, outcome.Tolerance->FirstFailure)) {
      outcome.Failed = true;
    }
  }
  return outcome;
}

}  // namespace parayagi
