/*
 * Connects an antenna's element list to the search and to the tolerance run, and words their
 * progress and failures for the terminal. Both runs get a judge, a lambda that has nec2c compute a
 * model over the judged band, through the match if one is set. The search sees only flat vectors
 * of variables, which become models again on the way into the judge and once more for the winner.
 * The judges hold their function's arguments by reference, so they are good only while that call
 * lasts.
 */
#include "yagi/tuning/yagi_optimisation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/terminal/terminal_columns.h"

#include "yagi/tuning/design_tuning.h"

namespace parayagi {

std::optional<Optimisation> OptimiseModel(const YagiModel& start,
                                          const std::vector<YagiModel>& more_starts, bool free_boom,
                                          const BandGoal& goal, const JudgeSettings& judging,
                                          int evaluations, std::uint64_t seed,
                                          std::string_view path_variable,
                                          const SearchListener& listener) {
  // This one tuning decodes the vectors and sets the search box, so the model returned for the
  // winner is built just as the judged one was.
  const Tuning tuning{start, free_boom};
  const DesignJudge judge = [&](const std::vector<double>& variables) {
    return JudgeRunByNec(TunedModel(tuning, variables), judging.Band.LowMhz, judging.Band.HighMhz,
                         judging.Match, path_variable);
  };
  std::vector<std::vector<double>> starts = {TuningVariables(tuning)};
  for (const YagiModel& other : more_starts) {
    // Encoded by its own tuning but later decoded by that of `start`: the vectors line up only if
    // both have the same number of elements.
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
    return JudgeRunByNec(build, judging.Band.LowMhz, judging.Band.HighMhz, judging.Match,
                         path_variable);
  };
  return RunTolerance(
      design, judge,
      {length_sigma_mm, position_sigma_mm, kDefaultToleranceBuilds, seed, judging.Workers});
}

namespace {

constexpr int kAssumedColumns = 80;
constexpr double kProgressInterval = 0.1;

// `format` must hold exactly one conversion for a double; in German 14.256 with "%.2f" becomes
// "14,26".
std::string Formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  std::string number = text;
  if (CurrentLanguage() == Language::kGerman) {
    std::replace(number.begin(), number.end(), '.', ',');  // a German decimal comma
  }
  return number;
}

// Characters, not bytes: the lines are ASCII but for the odd UTF-8 sequence.
std::size_t Characters(const std::string& text) {
  // UTF-8 continuation bytes have 10 as their top bits and are skipped: "ä" is C3 A4, and only C3
  // counts.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

bool SayFailedRuns(std::ostream& err, std::string_view option, int failed, int runs,
                   const std::string& first_failure) {
  if (failed == 0) return false;
  // Strictly more: of 1200 runs 60 failures still give the warning, 61 the error.
  const bool too_many = failed > kMostFailedShare * runs;
  const std::string option_word(option);
  const std::string count = std::to_string(failed);
  const std::string total = std::to_string(runs);
  err << "parayagi yagi: "
      << (too_many ? Format(Tr("%s: %s von %s nec2c-Rechnungen scheiterten, mehr als 5 %% (die "
                               "erste: %s)."),
                            {option_word, count, total, first_failure})
                   : Format(Tr("Warnung: %s"),
                            {Format(Tr("%s: %s von %s nec2c-Rechnungen scheiterten, das Ergebnis "
                                       "beruht auf den übrigen (die erste: %s)."),
                                    {option_word, count, total, first_failure})}))
      << '\n';
  return too_many;
}

std::string ProgressLine(const SearchProgress& progress, int columns) {
  const std::string done =
      std::to_string(progress.Evaluations) + "/" + std::to_string(progress.Budget);
  const std::string gain = Formatted("%.2f", progress.Best.GainDbi);
  const std::string fb = Formatted("%.1f", progress.Best.FrontToBackDb);
  const std::string swr = Formatted("%.2f", progress.Best.Swr);
  // Rounded up, so that 0.2 s left reads 1 and not 0.
  const std::string left = Formatted("%.0f", std::ceil(progress.SecondsLeft));
  const std::string failed = std::to_string(progress.Failed);
  const bool missed = !progress.BestMeetsGoal;
  const bool failures = progress.Failed > 0;
  // The same line three times, each shorter; the optional parts follow the SWR.
  const std::string failed_long = failures ? Format(Tr(", %s gescheitert"), {failed}) : "";
  // The optional parts bring their own leading comma or space and are empty when not needed, so
  // the placeholders stay the same in number.
  const std::string forms[] = {
      Format(Tr("Optimierung: %s Rechnungen, bester Entwurf %s dBi, V/R %s dB, SWR %s%s%s, noch "
                "etwa %s s"),
             {done, gain, fb, swr, missed ? Tr(" (Ziel noch verfehlt)") : "", failed_long, left}),
      Format(Tr("Optimierung %s: %s dBi, V/R %s dB, SWR %s%s%s, noch %s s"),
             {done, gain, fb, swr, missed ? Tr(", Ziel verfehlt") : "", failed_long, left}),
      Format(Tr("%s %s dBi V/R %s SWR %s%s%s %s s"),
             {done, gain, fb, swr, missed ? Tr(" verfehlt") : "",
              failures ? Format(Tr(" %s gesch."), {failed}) : "", left}),
  };
  // Clamped before the cast, as a negative width would turn into a huge unsigned one; 80 columns
  // leave room for 79 characters.
  const std::size_t room = static_cast<std::size_t>(std::max(columns - 1, 0));
  for (const std::string& form : forms) {
    if (Characters(form) <= room) return form;
  }
  // Whole words of the shortest form, as many as fit.
  std::string shortest = forms[2];
  // Cuts at the last space, so "300/1200 14.25 dBi" in 15 characters becomes "300/1200 14.25". A
  // single word left too long loses a byte at a time, down to an empty line if there is no room.
  while (Characters(shortest) > room) {
    const std::size_t space = shortest.find_last_of(' ');
    shortest.erase(space == std::string::npos ? shortest.size() - 1 : space);
  }
  return shortest;
}

SearchListener ProgressOnTerminal(std::ostream& err, int terminal_fd) {
  // Shared, so that copies of the listener keep one clock; starting an interval below zero lets a
  // report at 0 s through.
  auto shown_at = std::make_shared<double>(-kProgressInterval);
  return [&err, terminal_fd, shown_at](const SearchProgress& progress) {
    // After a line at 2.00 s one at 2.05 s is dropped, but the report that reaches the budget is
    // shown regardless.
    if (progress.SecondsSpent - *shown_at < kProgressInterval &&
        progress.Evaluations < progress.Budget) {
      return;
    }
    *shown_at = progress.SecondsSpent;
    const int columns = TerminalColumns(terminal_fd);
    // The escape sequence erases what a longer earlier line left behind; with no newline written,
    // the flush brings the text out at once.
    err << '\r' << ProgressLine(progress, columns > 0 ? columns : kAssumedColumns) << "\x1b[K"
        << std::flush;
  };
}

}  // namespace parayagi
