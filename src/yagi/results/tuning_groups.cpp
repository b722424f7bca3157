#include "yagi/results/tuning_groups.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "yagi/design/yagi_elements.h"

namespace parayagi {
namespace {

void AddFigures(ResultGroup& group, const BandFigures& figures, const std::string& suffix,
                const std::string& label) {
  group.quantities.push_back(
      {"gain_dbi" + suffix, "Gewinn bei der Mittenfrequenz" + label, "dBi", figures.GainDbi, 2});
  group.quantities.push_back({"front_to_back_db" + suffix, "kleinstes Vor-Rück-Verhältnis" + label,
                              "dB", FiniteValue(figures.FrontToBackDb), 1});
  group.quantities.push_back(
      {"swr_50" + suffix, "größtes SWR an 50 Ohm" + label, "", FiniteValue(figures.Swr), 2});
}

ResultGroup OptimisationGroup(const TuningRequest& request, const OptimisedDesign& optimised,
                              const std::optional<CheckFigures>& checked) {
  ResultGroup group = NamedGroup("optimisation", "Optimierung mit nec2c");
  group.quantities = {
      {"evaluations", "Rechnungen", "", static_cast<long long>(optimised.Done.Search.Evaluations),
       0},
      {"failed_runs", "davon gescheitert", "",
       static_cast<long long>(optimised.Done.Search.FailedRuns), 0},
      {"seed", "Startwert des Zufalls", "", static_cast<long long>(request.Seed), 0},
      {"free_boom", "Boomlänge frei", "", request.FreeBoom, 0},
      {"min_front_to_back_db", "Ziel: Vor-Rück-Verhältnis mindestens", "dB",
       request.Goal.MinFrontToBackDb, 1},
      {"max_swr_50", "Ziel: SWR höchstens", "", request.Goal.MaxSwr, 2},
      {"search_band_low_mhz", "Band der Suche von", "MHz", optimised.SearchBand.LowMhz, 3},
      {"search_band_high_mhz", "Band der Suche bis", "MHz", optimised.SearchBand.HighMhz, 3},
      {"goal_met", "Ziel erreicht", "", optimised.GoalMet, 0},
  };
  AddFigures(group, optimised.Before, "_before", " vorher");
  if (checked) {
    AddFigures(group, BandFiguresOf(checked->AtDesign.GainDbi, AllSteps(*checked)), "", " nachher");
  }
  if (checked && checked->Finer) {
    const BandFigures finer = BandFiguresOf(checked->AtDesign.GainDbi, checked->Finer->Steps);
    group.quantities.push_back({"front_to_back_db_finer",
                                "kleinstes Vor-Rück-Verhältnis nachher, doppelte Segmente", "dB",
                                FiniteValue(finer.FrontToBackDb), 1});
    group.quantities.push_back({"swr_50_finer", "größtes SWR an 50 Ohm nachher, doppelte Segmente",
                                "", FiniteValue(finer.Swr), 2});
  }
  group.notes = {
      "Vorher und nachher: wie die Prüfung sie rechnet, in jedem ihrer Schritte. Die Suche rechnet "
      "das Band in 5 Schritten, um die Verschiebung des feineren Modells erweitert; erreicht "
      "heißt das Ziel erst, wenn es in jedem Schritt der Prüfung gilt, auch mit doppelt so vielen "
      "Segmenten."};
  if (optimised.Respaced) {
    group.notes.push_back(
        "Die Suche begann auch bei DL6WUs Abständen, über denselben Boom gestreckt.");
  }
  if (request.Match) group.notes.push_back("SWR nach der Anpassung (--match).");
  return group;
}

}  // namespace

std::vector<Quantity> NetworkQuantities(const FeedMatch& match, double velocity_factor) {
  std::vector<Quantity> parts;
  auto add = [&](std::string key, std::string label, std::string unit, double value, int places) {
    parts.push_back({std::move(key), std::move(label), std::move(unit), value, places});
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
    add("hairpin_leg_diameter_mm", "Durchmesser der Schenkel", "mm", h->LegDiameterMm, 1);
    add("hairpin_spacing_mm", "Abstand der Schenkel (Mitte zu Mitte)", "mm", h->SpacingMm, 1);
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
  return parts;
}

namespace {

ResultGroup MatchGroup(const MatchChoice& choice, bool as_built, const MatchFitting& fitting,
                       const std::optional<CheckFigures>& checked) {
  const std::string title = "Anpassung an 50 Ohm";
  if (!fitting.Feed) return MissingGroup("match", title, fitting.Problem);
  const MatchedFeed& feed = *fitting.Feed;
  // With the check, its figures: the SWR through the network has one source.
  double at_design = feed.SwrAtDesign;
  double band_worst = feed.SwrBandMax;
  if (checked && checked->Matched) {
    at_design = checked->AtDesign.Swr50;
    band_worst = 0;
    for (const StepFigures& step : checked->Sweep) band_worst = std::max(band_worst, step.Swr50);
  }
  ResultGroup group = NamedGroup("match", title);
  group.quantities = {
      {"kind", "Art", "", std::string(MatchKindName(choice.Kind)), 0},
      {"feed_resistance_ohm", "Fußpunktwiderstand (NEC)", "Ohm", feed.DesignOhm.real(), 1},
      {"feed_reactance_ohm", "Fußpunktblindwiderstand (NEC)", "Ohm", feed.DesignOhm.imag(), 1},
      {"swr_50", "SWR an 50 Ohm bei der Mittenfrequenz", "", FiniteValue(at_design), 2},
      {"swr_50_band_max", "größtes SWR an 50 Ohm im Band", "", FiniteValue(band_worst), 2},
  };
  for (Quantity& part : NetworkQuantities(feed.Match, choice.VelocityFactor)) {
    group.quantities.push_back(std::move(part));
  }
  if (as_built) {
    group.notes.push_back(
        "Die Anpassung der Entwurfsdatei, für die Elemente, wie sie sind, neu berechnet.");
  } else if (choice.Kind != MatchKind::kGamma) {
    group.quantities.push_back(
        {"driven_shortening_cm", "Strahler gekürzt um", "cm", feed.DrivenShorteningCm, 2});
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
  ResultGroup group = NamedGroup("tolerance", "Nachbau-Toleranz");
  group.quantities = {
      {"builds", "Nachbauten", "", static_cast<long long>(result.Judged), 0},
      {"failed_builds", "nicht berechenbar", "", static_cast<long long>(result.Failed), 0},
      {"length_sigma_mm", "Standardabweichung der Längen", "mm", *request.LengthToleranceMm, 1},
      {"position_sigma_mm", "Standardabweichung der Positionen", "mm", request.PositionToleranceMm,
       1},
      {"gain_dbi_p5", "Gewinn, 5 %-Quantil", "dBi", result.GainDbiP5, 2},
      {"front_to_back_db_p5", "Vor-Rück-Verhältnis, 5 %-Quantil", "dB", result.FrontToBackDbP5, 1},
      {"swr_50_p95", "SWR an 50 Ohm, 95 %-Quantil", "", FiniteValue(result.SwrP95), 2},
      {"most_sensitive_element", "empfindlichstes Element", "",
       result.MostSensitiveElement
           ? ResultValue(GermanElementName(model.Elements[*result.MostSensitiveElement].Role,
                                           model.Elements[*result.MostSensitiveElement].Director))
           : ResultValue(Missing{"ohne Streuung ändert kein Element etwas"}),
       0},
  };
  group.notes = {
      "Gewinn bei der Mittenfrequenz, Vor-Rück-Verhältnis und SWR jeweils der "
      "schlechteste Wert über das Band; normalverteilte Fehler.",
      "Empfindlichstes Element: jedes Element allein um eine Standardabweichung länger, kürzer, "
      "weiter und näher gerechnet; es ändert Gewinn, Vor-Rück-Verhältnis und SWR am meisten "
      "(1 dB zählt wie 0,05 SWR). Es hängt nicht vom Startwert ab."};
  if (request.Match) {
    group.notes.push_back("SWR nach einer für jeden Nachbau neu abgeglichenen Anpassung.");
  }
  return group;
}

}  // namespace

std::vector<ResultGroup> TuningGroups(const TuningRequest& request, const TuningOutcome& outcome,
                                      const YagiModel& model,
                                      const std::optional<CheckFigures>& checked) {
  std::vector<ResultGroup> groups;
  if (request.Optimise) {
    groups.push_back(outcome.Optimised ? OptimisationGroup(request, *outcome.Optimised, checked)
                                       : MissingGroup("optimisation", "Optimierung mit nec2c",
                                                      outcome.OptimiseFailure));
  }
  if (request.Match) {
    groups.push_back(MatchGroup(*request.Match, request.MatchAsBuilt, outcome.Matched, checked));
  }
  if (request.LengthToleranceMm) {
    groups.push_back(outcome.Tolerance
                         ? ToleranceGroup(*outcome.Tolerance, model, request)
                         : MissingGroup("tolerance", "Nachbau-Toleranz", outcome.ToleranceFailure));
  }
  return groups;
}

}  // namespace parayagi
