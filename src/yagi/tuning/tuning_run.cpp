#include "yagi/tuning/tuning_run.h"

#include <algorithm>
#include <cmath>

#include "dialogue/number_format.h"
#include "nec/parallel_runs.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "yagi/tuning/respaced_start.h"

namespace parayagi {
namespace {

// The finer model behaves as the check's at a frequency shifted by a measured share, and the
// search judges the band widened by it at 5 steps; what that leaves between the steps and of
// the models' difference was up to 0.024 of SWR (docs/yagi-figures.md), so the search keeps
// this much inside the goal to meet it at every step of the check on both models. Without the
// F/B margin one of eight 15-element designs (144.3 MHz, seeds 1 to 8) fell to 19.96 dB on the
// finer model; with it all 24 of 6, 10 and 15 elements kept 20.2 dB and more, the gain as
// before within the spread of the seeds.
constexpr double kSearchSwrMargin = 0.03;
constexpr double kSearchFrontToBackMarginDb = 0.3;

// No design could be judged: with a match, the network may be what cannot be built (nec2c
// computes the antenna without it), else nec2c is missing or failed, as one run of it says
// again. Says why on `err` and returns the reason.
std::string Unjudged(const TuningRequest& request, const TuningContext& context,
                     const YagiModel& model, const char* option, std::ostream& err) {
  const Judgement bare = JudgeRunByNec(model, context.Band.LowMhz, context.Band.HighMhz,
                                       std::nullopt, context.PathVariable);
  const bool match = request.Match && bare.Figures;
  if (match) {
    err << "parayagi yagi: "
        << Format(Tr("%s: die Anpassung (--match) lässt sich für diese Antenne nicht bauen."),
                  {option})
        << '\n';
    return std::string(Tr("die Anpassung (--match) lässt sich nicht bauen"));
  }
  err << "parayagi yagi: " << option << ' ' << (bare.Failure.empty() ? NeedsNec2c() : bare.Failure)
      << '\n';
  return bare.Failure.empty() || bare.Failure == NeedsNec2c()
             ? std::string(Tr("nec2c fehlt oder scheiterte"))
             : bare.Failure;
}

// `failed`: too many of the search's runs failed.
std::optional<OptimisedDesign> Optimise(const TuningRequest& request, const TuningContext& context,
                                        const JudgeSettings& judging, YagiModel& model,
                                        YagiBuild& build, std::ostream& err, bool& failed) {
  const bool progress = context.ProgressTerminal >= 0;
  const SearchListener listener =
      progress ? ProgressOnTerminal(err, context.ProgressTerminal) : SearchListener();
  // The finer model acts as this one does at a slightly shifted frequency: the search judges
  // the band widened by that shift, so that the goal holds on both.
  const DesignCheck start = CheckDesign(model, context.Band, std::nullopt, context.PathVariable);
  if (start.Result == NecRun::Outcome::kInterrupted) throw EndingDuringRuns{start.Signal};
  if (!start.Figures) return std::nullopt;
  JudgeSettings widened = judging;
  if (start.Figures->Finer) {
    const double shift = 1 + start.Figures->Finer->FrequencyShift;
    widened.Band = {std::min(context.Band.LowMhz, context.Band.LowMhz * shift),
                    std::max(context.Band.HighMhz, context.Band.HighMhz * shift)};
  }
  std::optional<FeedMatch> start_network;
  if (request.Match) {
    start_network = MatchFor(model, start.Figures->AtDesign.ImpedanceOhm, *request.Match);
  }
  const BandFigures before =
      BandFiguresOf(start.Figures->AtDesign.GainDbi, AllSteps(*start.Figures), start_network);
  // The rules' gaps grow too fast for a long boom: DL6WU's spacing on it starts the search too.
  std::vector<YagiModel> more_starts;
  if (build.Method == "classic") {
    const RespacedStart respaced = Dl6wuLayoutOnBoom(model, context.PathVariable);
    if (respaced.Layout) more_starts.push_back(*respaced.Layout);
    // Without nec2c the search itself says so.
    if (!respaced.Failure.empty() && respaced.Failure != NeedsNec2c()) {
      err << "parayagi yagi: "
          << Format(Tr("Warnung: %s"),
                    {Format(Tr("--optimise sucht ohne den zweiten Start (DL6WUs Abstände): %s"),
                            {respaced.Failure})})
          << '\n';
    }
  }
  BandGoal searched = request.Goal;
  searched.MinFrontToBackDb += kSearchFrontToBackMarginDb;
  searched.MaxSwr -= kSearchSwrMargin;
  const std::optional<Optimisation> done =
      OptimiseModel(model, more_starts, request.FreeBoom, searched, widened, request.Evaluations,
                    request.Seed, context.PathVariable, listener);
  if (progress) err << "\r\x1b[K" << std::flush;
  if (!done) return std::nullopt;
  failed = SayFailedRuns(err, "--optimise", done->Search.FailedRuns, done->Search.Evaluations,
                         done->Search.FirstFailure);
  model = done->Tuned;
  FollowModel(model, build, &CutElement::OptimiserChangeCm);
  build.Notes.emplace_back(Tr("Zuschnitt und Positionen: optimiert mit nec2c (--optimise)."));
  return OptimisedDesign{*done, before, widened.Band, false, !more_starts.empty()};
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
    outcome.Matched = FitMatch(*request.Match, context.Band, context.PathVariable, model, build,
                               request.MatchAsBuilt);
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

BandFigures BandFiguresOf(double gain_dbi, const std::vector<StepFigures>& steps,
                          const std::optional<FeedMatch>& network) {
  BandFigures figures{gain_dbi, HUGE_VAL, 0};
  for (const StepFigures& step : steps) {
    figures.FrontToBackDb = std::min(figures.FrontToBackDb, step.FrontToBackDb);
    figures.Swr = std::max(
        figures.Swr,
        network ? SwrThroughMatch(*network, step.ImpedanceOhm, step.FrequencyMhz) : step.Swr50);
  }
  return figures;
}

void ConfirmGoal(const TuningRequest& request, const std::optional<CheckFigures>& checked,
                 TuningOutcome& outcome, std::ostream& err) {
  if (!outcome.Optimised) return;
  const auto said = [](const BandFigures& figures) {
    return Format(
        Tr("%s dB und SWR %s"),
        {LocalNumber(figures.FrontToBackDb, 1),
         std::isfinite(figures.Swr) ? LocalNumber(figures.Swr, 2) : std::string(Tr("unendlich"))});
  };
  std::string missed(Tr("die Prüfung fehlt"));
  if (checked && checked->Finer) {
    const BandFigures coarse = BandFiguresOf(checked->AtDesign.GainDbi, AllSteps(*checked));
    const BandFigures finer = BandFiguresOf(checked->AtDesign.GainDbi, checked->Finer->Steps);
    outcome.Optimised->GoalMet =
        GoalShortfall(coarse, request.Goal) == 0 && GoalShortfall(finer, request.Goal) == 0;
    missed = Format(Tr("über das Band %s, mit doppelt so vielen Segmenten %s"),
                    {said(coarse), said(finer)});
  }
  if (!outcome.Optimised->GoalMet) {
    err << "parayagi yagi: "
        << Format(Tr("Warnung: %s"),
                  {Format(Tr("die Optimierung hat das Ziel (Vor-Rück-Verhältnis ab %s dB, SWR bis "
                             "%s) nicht erreicht: %s."),
                          {LocalNumber(request.Goal.MinFrontToBackDb, 1),
                           LocalNumber(request.Goal.MaxSwr, 2), missed})})
        << '\n';
  }
}

}  // namespace parayagi
