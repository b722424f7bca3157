#include "yagi/tuning/tuning_run.h"

#include "yagi/design/yagi_elements.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "dialogue/number_format.h"
#include "yagi/check/design_check.h"
#include "yagi/design/yagi_run.h"
#include "nec/parallel_runs.h"
#include "yagi/tuning/respaced_start.h"
#include "yagi/yagi_command.h"
#include "yagi/tuning/yagi_optimisation.h"

namespace parayagi {
namespace {

constexpr int kMinEvaluations = 20;
constexpr const char* kNeedsNec2c =
    "braucht nec2c: bitte das Debian-Paket nec2c installieren (apt install nec2c).";
// The driven element is set to the reactance a network wants, computed again and the network
// fitted anew this often: the change comes from a line model of the element, nec2c has the
// last word.
constexpr int kResonanceRounds = 3;

ResultGroup Group(std::string key, std::string title) {
  return {std::move(key), std::move(title), {}, {}, {}, {}, std::nullopt};
}

ResultGroup MissingGroup(std::string key, std::string title, std::string reason) {
  ResultGroup group = Group(std::move(key), std::move(title));
  group.missing = Missing{std::move(reason)};
  return group;
}

ResultValue Finite(double value) {
  return std::isfinite(value) ? ResultValue(value) : ResultValue(Missing{"unendlich"});
}

std::optional<double> Positive(ArgumentCheck& check, const CommandWords& words,
                               std::string_view name, bool zero_too = false) {
  const std::optional<double> value = check.Real(name, words.Word(name));
  if (!value) return std::nullopt;
  if (*value < 0 || (*value == 0 && !zero_too)) {
    check.Refuse(name, zero_too ? "darf nicht negativ sein." : "muss größer als 0 sein.");
    return std::nullopt;
  }
  return value;
}

// The cut list follows the element list: each cut length is the model's plus what the boom
// takes, the difference from the rules' length shown as the thickness column's.
void FollowModel(const YagiModel& model, YagiBuild& build) {
  for (std::size_t i = 0; i < build.Cut.size() && i < model.Elements.size(); ++i) {
    CutElement& cut = build.Cut[i];
    cut.PositionCm = model.Elements[i].PositionCm;
    cut.DiameterCorrectionCm = model.Elements[i].LengthCm - cut.LengthCm;
    cut.CutLengthCm = model.Elements[i].LengthCm + cut.BoomCorrectionCm;
  }
  if (!model.Elements.empty()) build.BoomLengthCm = model.Elements.back().PositionCm;
}

void AddFigures(ResultGroup& group, const BandFigures& figures, const std::string& suffix,
                const std::string& label) {
  group.quantities.push_back(
      {"gain_dbi" + suffix, "Gewinn bei der Mittenfrequenz" + label, "dBi", figures.GainDbi, 2});
  group.quantities.push_back({"front_to_back_db" + suffix, "kleinstes Vor-Rück-Verhältnis" + label,
                              "dB", Finite(figures.FrontToBackDb), 1});
  group.quantities.push_back(
      {"swr_50" + suffix, "größtes SWR an 50 Ohm" + label, "", Finite(figures.Swr), 2});
}

ResultGroup OptimisationGroup(const TuningRequest& request, const Optimisation& done, bool goal_met,
                              bool respaced) {
  ResultGroup group = Group("optimisation", "Optimierung mit nec2c");
  group.quantities = {
      {"evaluations", "Rechnungen", "", static_cast<long long>(done.Search.Evaluations), 0},
      {"seed", "Startwert des Zufalls", "", static_cast<long long>(request.Seed), 0},
      {"free_boom", "Boomlänge frei", "", request.FreeBoom, 0},
      {"min_front_to_back_db", "Ziel: Vor-Rück-Verhältnis mindestens", "dB",
       request.Goal.MinFrontToBackDb, 1},
      {"max_swr_50", "Ziel: SWR höchstens", "", request.Goal.MaxSwr, 2},
      {"goal_met", "Ziel erreicht", "", goal_met, 0},
  };
  AddFigures(group, done.Search.StartFigures, "_before", " vorher");
  AddFigures(group, done.Search.Figures, "", " nachher");
  group.notes = {
      "Über das Band der Prüfung in 5 Schritten, das Ziel auch in ihren 11; der Zuschnitt oben "
      "ist der optimierte, die Spalte Dicke enthält die Änderung der Optimierung."};
  if (respaced) {
    group.notes.push_back(
        "Die Suche begann auch bei DL6WUs Abständen, über denselben Boom gestreckt.");
  }
  if (request.Match) group.notes.push_back("SWR nach der Anpassung (--match).");
  return group;
}

void AddNetwork(ResultGroup& group, const FeedMatch& match, double velocity_factor) {
  auto add = [&](std::string key, std::string label, std::string unit, double value, int places) {
    group.quantities.push_back({std::move(key), std::move(label), std::move(unit), value, places});
  };
  if (const auto* m = std::get_if<FoldedDipoleMatch>(&match.Network)) {
    add("step_up", "Aufwärtstransformation", "", m->StepUp, 2);
    add("conductor_spacing_mm", "Leiterabstand (Mitte zu Mitte)", "mm", m->SpacingMm, 1);
    add("fed_diameter_mm", "Durchmesser gespeister Leiter", "mm", m->FedDiameterMm, 1);
    add("other_diameter_mm", "Durchmesser durchgehender Leiter", "mm", m->OtherDiameterMm, 1);
    add("balun_length_cm", "Halbwellen-Umwegleitung (4:1)", "cm", m->BalunLengthCm, 1);
    add("velocity_factor", "Verkürzungsfaktor", "", velocity_factor, 2);
  } else if (const auto* h = std::get_if<HairpinMatch>(&match.Network)) {
    add("shunt_reactance_ohm", "Blindwiderstand der Haarnadel", "Ohm", h->ShuntReactanceOhm, 1);
    add("inductance_nh", "Induktivität", "nH", h->InductanceNh, 1);
    add("hairpin_length_cm", "Länge der Haarnadel", "cm", h->LengthCm, 1);
    add("hairpin_spacing_mm", "Abstand der Schenkel", "mm", h->SpacingMm, 1);
  } else if (const auto* g = std::get_if<GammaMatch>(&match.Network)) {
    add("rod_diameter_mm", "Durchmesser des Gamma-Stabs", "mm", g->RodDiameterMm, 1);
    add("rod_spacing_mm", "Abstand Stab zu Element", "mm", g->SpacingMm, 1);
    add("rod_length_cm", "Länge des Gamma-Stabs", "cm", g->RodLengthCm, 1);
    add("series_reactance_ohm", "Blindwiderstand des Kondensators", "Ohm", g->SeriesReactanceOhm,
        1);
    add("capacitance_pf", "Kondensator", "pF", g->CapacitancePf, 1);
  } else if (const auto* q = std::get_if<QuarterWaveMatch>(&match.Network)) {
    add("line_impedance_ohm", "Wellenwiderstand der Leitung", "Ohm", q->LineImpedanceOhm, 1);
    add("line_length_cm", "Länge der Leitung", "cm", q->LengthCm, 1);
    add("velocity_factor", "Verkürzungsfaktor", "", velocity_factor, 2);
  }
}

struct MatchRun {
  ModelRun Run;
  std::complex<double> DesignOhm;
};

MatchRun RunForMatch(const YagiModel& model, const TuningContext& context) {
  const double f = model.FrequencyMhz;
  ModelRun run =
      RunModel(model, {{f, f, 1}, {context.Band.LowMhz, context.Band.HighMhz, kCheckSteps}},
               context.PathVariable);
  const std::complex<double> z =
      run.Steps.empty() ? std::complex<double>() : run.Steps.front().ImpedanceOhm;
  return {std::move(run), z};
}

ResultGroup MatchGroup(const MatchChoice& choice, const TuningContext& context, YagiModel& model,
                       YagiBuild& build, std::ostream& err, int& status) {
  const std::string title = "Anpassung an 50 Ohm";
  const std::string kind(MatchKindName(choice.Kind));
  auto fail = [&](const std::string& reason) {
    err << "parayagi yagi: --match " << kind << ": " << reason << '\n';
    if (status == 0) status = kAnalysisStatus;
    return MissingGroup("match", title, reason);
  };
  MatchRun run = RunForMatch(model, context);
  if (run.Run.Result != NecRun::Outcome::kAnalysed) {
    return fail(run.Run.Result == NecRun::Outcome::kProgramMissing ? kNeedsNec2c : run.Run.Problem);
  }
  std::variant<FeedMatch, std::string> network = DesignNetwork(model, run.DesignOhm, choice);
  // The hairpin wants its element capacitive, the folded dipole and the quarter-wave line
  // want it resonant: the driven element is shortened (or lengthened) to that reactance and
  // computed again, the network fitted anew each time. The gamma's capacitor takes any.
  double shortened_cm = 0;
  if (choice.Kind != MatchKind::kGamma) {
    auto& driven = model.Elements[static_cast<std::size_t>(FeedTag(model) - 1)];
    for (int round = 0; round < kResonanceRounds && std::holds_alternative<FeedMatch>(network);
         ++round) {
      const double target =
          choice.Kind == MatchKind::kHairpin
              ? std::get<HairpinMatch>(std::get<FeedMatch>(network).Network).ElementReactanceOhm
              : 0;
      const double cut = ShorteningForReactanceCm(run.DesignOhm, target, model.FrequencyMhz,
                                                  driven.LengthCm, driven.DiameterMm);
      driven.LengthCm -= cut;
      shortened_cm += cut;
      run = RunForMatch(model, context);
      if (run.Run.Result != NecRun::Outcome::kAnalysed) return fail(run.Run.Problem);
      network = DesignNetwork(model, run.DesignOhm, choice);
    }
    FollowModel(model, build);
  }
  if (const auto* reason = std::get_if<std::string>(&network)) return fail(*reason);
  const FeedMatch& match = std::get<FeedMatch>(network);

  ResultGroup group = Group("match", title);
  const double at_design = SwrThroughMatch(match, run.DesignOhm, model.FrequencyMhz);
  double band_worst = 0;
  for (std::size_t i = 1; i < run.Run.Steps.size(); ++i) {
    const SweepStep& step = run.Run.Steps[i];
    band_worst = std::max(band_worst, SwrThroughMatch(match, step.ImpedanceOhm, step.FrequencyMhz));
  }
  group.quantities = {
      {"kind", "Art", "", kind, 0},
      {"feed_resistance_ohm", "Fußpunktwiderstand (NEC)", "Ohm", run.DesignOhm.real(), 1},
      {"feed_reactance_ohm", "Fußpunktblindwiderstand (NEC)", "Ohm", run.DesignOhm.imag(), 1},
      {"swr_50", "SWR an 50 Ohm bei der Mittenfrequenz", "", Finite(at_design), 2},
      {"swr_50_band_max", "größtes SWR an 50 Ohm im Band", "", Finite(band_worst), 2},
  };
  AddNetwork(group, match, choice.VelocityFactor);
  if (choice.Kind != MatchKind::kGamma) {
    group.quantities.push_back(
        {"driven_shortening_cm", "Strahler gekürzt um", "cm", shortened_cm, 2});
    group.notes.push_back(
        "Der Strahler ist im Zuschnitt und im NEC-Modell entsprechend gekürzt (negativ: "
        "verlängert).");
  }
  if (choice.Kind == MatchKind::kFoldedDipole) {
    group.notes.push_back(
        "Das NEC-Modell bleibt ein gestreckter Strahler; das SWR nach der Anpassung folgt "
        "der Lehrbuch-Aufwärtstransformation seiner Impedanz.");
  }
  return group;
}

ResultGroup ToleranceGroup(const ToleranceResult& result, const YagiModel& model,
                           const TuningRequest& request) {
  ResultGroup group = Group("tolerance", "Nachbau-Toleranz");
  group.quantities = {
      {"builds", "Nachbauten", "", static_cast<long long>(result.Judged), 0},
      {"failed_builds", "nicht berechenbar", "", static_cast<long long>(result.Failed), 0},
      {"length_sigma_mm", "Standardabweichung der Längen", "mm", *request.LengthToleranceMm, 1},
      {"position_sigma_mm", "Standardabweichung der Positionen", "mm", request.PositionToleranceMm,
       1},
      {"gain_dbi_p5", "Gewinn, 5 %-Quantil", "dBi", result.GainDbiP5, 2},
      {"front_to_back_db_p5", "Vor-Rück-Verhältnis, 5 %-Quantil", "dB", result.FrontToBackDbP5, 1},
      {"swr_50_p95", "SWR an 50 Ohm, 95 %-Quantil", "", Finite(result.SwrP95), 2},
      {"most_sensitive_element", "empfindlichstes Element", "",
       GermanElementName(model.Elements[result.MostSensitiveElement].Role,
                         model.Elements[result.MostSensitiveElement].Director),
       0},
  };
  group.notes = {
      "Gewinn bei der Mittenfrequenz, Vor-Rück-Verhältnis und SWR jeweils der "
      "schlechteste Wert über das Band; normalverteilte Fehler."};
  if (request.Match) {
    group.notes.push_back("SWR nach einer für jeden Nachbau neu abgeglichenen Anpassung.");
  }
  return group;
}

// No design could be judged: with a match, the network may be what cannot be built (nec2c
// computes the antenna without it), else nec2c is missing or failed. Says why on `err` and
// returns the group `key` missing for that reason.
ResultGroup Unjudged(const TuningRequest& request, const TuningContext& context,
                     const YagiModel& model, const char* option, const char* key, const char* title,
                     std::ostream& err) {
  const bool match = request.Match && JudgeByNec(model, context.Band.LowMhz, context.Band.HighMhz,
                                                 std::nullopt, context.PathVariable);
  if (match) {
    err << "parayagi yagi: " << option
        << ": die Anpassung (--match) lässt sich für diese Antenne nicht bauen.\n";
  } else {
    err << "parayagi yagi: " << option << ' ' << kNeedsNec2c << '\n';
  }
  return MissingGroup(
      key, title,
      match ? "die Anpassung (--match) lässt sich nicht bauen" : "nec2c fehlt oder scheiterte");
}

}  // namespace

const std::vector<CommandOption>& TuningOptions() {
  static const std::vector<CommandOption> options = {
      {"--optimise", "",
       "Längen und Positionen mit nec2c optimieren:\nhöchster Gewinn bei Vor-Rück-Verhältnis\n"
       "und SWR im Band (--check-Band); mit Prüfung"},
      {"--free-boom", "", "mit --optimise: die Boomlänge darf sich\nändern"},
      {"--min-fb", "DB",
       "Ziel der Optimierung: Vor-Rück-Verhältnis\nim Band mindestens (Vorgabe 20)"},
      {"--max-swr", "X", "Ziel der Optimierung: SWR im Band höchstens\n(Vorgabe 1,5)"},
      {"--evaluations", "N", "nec2c-Rechnungen der Optimierung\n(Vorgabe 1200)"},
      {"--seed", "N", "Startwert des Zufalls für --optimise und\n--tolerance (Vorgabe 1)"},
      {"--tolerance", "MM",
       "Nachbau-Toleranz: 200 Nachbauten mit so\nstreuenden Längen (Standardabweichung)"},
      {"--position-tolerance", "MM", "mit --tolerance: Streuung der Positionen\n(Vorgabe 0)"},
      {"--match", "ART", "Anpassung an 50 Ohm: folded-dipole, hairpin,\ngamma oder quarter-wave"},
      {"--velocity-factor", "VF",
       "Verkürzungsfaktor des Koaxkabels für Balun\nund Viertelwellenleitung (Vorgabe 0,66)"},
  };
  return options;
}

std::optional<TuningRequest> CheckTuningWords(const CommandWords& words, ArgumentCheck& check) {
  TuningRequest request{words.Flag("--optimise"),
                        words.Flag("--free-boom"),
                        {},
                        kDefaultEvaluations,
                        kDefaultSeed,
                        std::nullopt,
                        0,
                        std::nullopt};
  for (const char* name : {"--free-boom", "--min-fb", "--max-swr", "--evaluations"}) {
    if ((words.Has(name) || words.Flag(name)) && !request.Optimise) {
      check.Refuse(name, "gilt nur für --optimise.");
      return std::nullopt;
    }
  }
  if (words.Has("--min-fb")) {
    const std::optional<double> fb = check.Real("--min-fb", words.Word("--min-fb"));
    if (!fb) return std::nullopt;
    request.Goal.MinFrontToBackDb = *fb;
  }
  if (words.Has("--max-swr")) {
    const std::optional<double> swr = check.Real("--max-swr", words.Word("--max-swr"));
    if (!swr) return std::nullopt;
    if (*swr < 1) {
      check.Refuse("--max-swr", "muss mindestens 1 sein.");
      return std::nullopt;
    }
    request.Goal.MaxSwr = *swr;
  }
  if (words.Has("--evaluations")) {
    const auto count = check.Integer("--evaluations", words.Word("--evaluations"));
    if (!count) return std::nullopt;
    if (*count < kMinEvaluations) {
      check.Refuse("--evaluations", "muss mindestens 20 sein.");
      return std::nullopt;
    }
    request.Evaluations = *count;
  }
  if (words.Has("--seed")) {
    const auto seed = check.Integer("--seed", words.Word("--seed"));
    if (!seed) return std::nullopt;
    if (*seed < 0) {
      check.Refuse("--seed", "darf nicht negativ sein.");
      return std::nullopt;
    }
    request.Seed = static_cast<std::uint64_t>(*seed);
  }
  if (words.Has("--position-tolerance") && !words.Has("--tolerance")) {
    check.Refuse("--position-tolerance", "gilt nur mit --tolerance.");
    return std::nullopt;
  }
  if (words.Has("--tolerance")) {
    request.LengthToleranceMm = Positive(check, words, "--tolerance", true);
    if (!request.LengthToleranceMm) return std::nullopt;
  }
  if (words.Has("--position-tolerance")) {
    const auto position = Positive(check, words, "--position-tolerance", true);
    if (!position) return std::nullopt;
    request.PositionToleranceMm = *position;
  }
  if (words.Has("--velocity-factor") && !words.Has("--match")) {
    check.Refuse("--velocity-factor", "gilt nur mit --match.");
    return std::nullopt;
  }
  if (words.Has("--match")) {
    const std::string name = *words.Word("--match");
    const std::optional<MatchKind> kind = MatchKindNamed(name);
    if (!kind) {
      check.Refuse("--match", "\"" + name +
                                  "\" gibt es nicht (folded-dipole, hairpin, gamma oder "
                                  "quarter-wave).");
      return std::nullopt;
    }
    request.Match = MatchChoice{*kind, kDefaultVelocityFactor};
    if (words.Has("--velocity-factor")) {
      const auto factor = Positive(check, words, "--velocity-factor");
      if (!factor) return std::nullopt;
      if (*factor > 1) {
        check.Refuse("--velocity-factor", "liegt zwischen 0 und 1.");
        return std::nullopt;
      }
      request.Match->VelocityFactor = *factor;
    }
  }
  return request;
}

std::vector<ResultGroup> RunTuning(const TuningRequest& request, const TuningContext& context,
                                   YagiModel& model, YagiBuild& build, std::ostream& err,
                                   int& status) {
  std::vector<ResultGroup> groups;
  const JudgeSettings judging{context.Band, request.Match, CoreCount()};
  if (request.Optimise) {
    SearchListener listener;
    if (context.ShowProgress) {
      listener = [&err](const SearchProgress& progress) {
        err << '\r' << ProgressLine(progress) << "\x1b[K" << std::flush;
      };
    }
    // The rules' gaps grow too fast for a long boom: DL6WU's spacing on it starts the search too.
    std::vector<YagiModel> more_starts;
    if (build.Method == "classic") {
      if (std::optional<YagiModel> layout = Dl6wuLayoutOnBoom(model, context.PathVariable)) {
        more_starts.push_back(*layout);
      }
    }
    const std::optional<Optimisation> done =
        OptimiseModel(model, more_starts, request.FreeBoom, request.Goal, judging,
                      request.Evaluations, request.Seed, context.PathVariable, listener);
    if (context.ShowProgress) err << "\r\x1b[K" << std::flush;
    if (!done) {
      if (status == 0) status = kAnalysisStatus;
      groups.push_back(Unjudged(request, context, model, "--optimise", "optimisation",
                                "Optimierung mit nec2c", err));
    } else {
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
      groups.push_back(OptimisationGroup(request, *done, goal_met, !more_starts.empty()));
    }
  }
  if (request.Match)
    groups.push_back(MatchGroup(*request.Match, context, model, build, err, status));
  if (request.LengthToleranceMm) {
    const std::optional<ToleranceResult> result =
        ToleranceOfModel(model, judging, *request.LengthToleranceMm, request.PositionToleranceMm,
                         request.Seed, context.PathVariable);
    if (!result) {
      if (status == 0) status = kAnalysisStatus;
      groups.push_back(
          Unjudged(request, context, model, "--tolerance", "tolerance", "Nachbau-Toleranz", err));
    } else {
      groups.push_back(ToleranceGroup(*result, model, request));
    }
  }
  return groups;
}

}  // namespace parayagi
