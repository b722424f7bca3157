#include "yagi/results/tuning_groups.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "yagi/design/yagi_elements.h"

namespace parayagi {
namespace {

// The figures before or after, each label with what says which.
void AddFigures(ResultGroup& group, const BandFigures& figures, const std::string& suffix,
                bool before) {
  group.quantities.push_back(Labelled("gain_dbi" + suffix,
                                      before ? Tr("Gewinn bei der Mittenfrequenz vorher")
                                             : Tr("Gewinn bei der Mittenfrequenz nachher"),
                                      "dBi", figures.GainDbi, 2));
  group.quantities.push_back(Labelled("front_to_back_db" + suffix,
                                      before ? Tr("kleinstes Vor-Rück-Verhältnis vorher")
                                             : Tr("kleinstes Vor-Rück-Verhältnis nachher"),
                                      "dB", FiniteValue(figures.FrontToBackDb), 1));
  group.quantities.push_back(
      Labelled("swr_50" + suffix,
               before ? Tr("größtes SWR an 50 Ohm vorher") : Tr("größtes SWR an 50 Ohm nachher"),
               "", FiniteValue(figures.Swr), 2));
}

std::string OptimisationTitle() { return std::string(Tr("Optimierung mit nec2c")); }

ResultGroup OptimisationGroup(const TuningRequest& request, const OptimisedDesign& optimised,
                              const std::optional<CheckFigures>& checked) {
  ResultGroup group = NamedGroup("optimisation", OptimisationTitle());
  group.quantities = {
      Labelled("evaluations", Tr("Rechnungen"), "",
               static_cast<long long>(optimised.Done.Search.Evaluations), 0),
      Labelled("failed_runs", Tr("davon gescheitert"), "",
               static_cast<long long>(optimised.Done.Search.FailedRuns), 0),
      Labelled("seed", Tr("Startwert des Zufalls"), "", static_cast<long long>(request.Seed), 0),
      Labelled("free_boom", Tr("Boomlänge frei"), "", request.FreeBoom, 0),
      Labelled("min_front_to_back_db", Tr("Ziel: Vor-Rück-Verhältnis mindestens"), "dB",
               request.Goal.MinFrontToBackDb, 1),
      Labelled("max_swr_50", Tr("Ziel: SWR höchstens"), "", request.Goal.MaxSwr, 2),
      Labelled("search_band_low_mhz", Tr("Band der Suche von"), "MHz", optimised.SearchBand.LowMhz,
               3),
      Labelled("search_band_high_mhz", Tr("Band der Suche bis"), "MHz",
               optimised.SearchBand.HighMhz, 3),
      Labelled("goal_met", Tr("Ziel erreicht"), "", optimised.GoalMet, 0),
  };
  AddFigures(group, optimised.Before, "_before", true);
  if (checked) {
    AddFigures(group, BandFiguresOf(checked->AtDesign.GainDbi, AllSteps(*checked)), "", false);
  }
  if (checked && checked->Finer) {
    const BandFigures finer = BandFiguresOf(checked->AtDesign.GainDbi, checked->Finer->Steps);
    group.quantities.push_back(Labelled(
        "front_to_back_db_finer", Tr("kleinstes Vor-Rück-Verhältnis nachher, doppelte Segmente"),
        "dB", FiniteValue(finer.FrontToBackDb), 1));
    group.quantities.push_back(Labelled("swr_50_finer",
                                        Tr("größtes SWR an 50 Ohm nachher, doppelte Segmente"), "",
                                        FiniteValue(finer.Swr), 2));
  }
  AddLines(group.notes,
           Tr("Vorher und nachher: wie die Prüfung sie rechnet, in jedem ihrer Schritte. Die "
              "Suche rechnet das Band in 5 Schritten, um die Verschiebung des feineren Modells "
              "erweitert; erreicht heißt das Ziel erst, wenn es in jedem Schritt der Prüfung "
              "gilt, auch mit doppelt so vielen Segmenten."));
  if (optimised.Respaced) {
    AddLines(group.notes,
             Tr("Die Suche begann auch bei DL6WUs Abständen, über denselben Boom gestreckt."));
  }
  if (request.Match) AddLines(group.notes, Tr("SWR nach der Anpassung (--match)."));
  return group;
}

}  // namespace

std::vector<Quantity> NetworkQuantities(const FeedMatch& match, double velocity_factor) {
  std::vector<Quantity> parts;
  const std::string_view ohm = Tr("Ohm");
  auto add = [&](std::string key, std::string_view label, std::string_view unit, double value,
                 int places) {
    parts.push_back(Labelled(std::move(key), label, unit, value, places));
  };
  if (const auto* m = std::get_if<FoldedDipoleMatch>(&match.Network)) {
    add("step_up", Tr("Aufwärtstransformation"), "", m->StepUp, 2);
    add("conductor_spacing_mm", Tr("Leiterabstand (Mitte zu Mitte)"), "mm", m->SpacingMm, 1);
    add("fed_diameter_mm", Tr("Durchmesser gespeister Leiter"), "mm", m->FedDiameterMm, 1);
    add("other_diameter_mm", Tr("Durchmesser durchgehender Leiter"), "mm", m->OtherDiameterMm, 1);
    add("balun_length_cm", Tr("Halbwellen-Umwegleitung (4:1)"), "cm", m->BalunLengthCm, 1);
    add("velocity_factor", Tr("Verkürzungsfaktor"), "", velocity_factor, 2);
  } else if (const auto* h = std::get_if<HairpinMatch>(&match.Network)) {
    add("shunt_reactance_ohm", Tr("Blindwiderstand der Haarnadel"), ohm, h->ShuntReactanceOhm, 1);
    add("inductance_nh", Tr("Induktivität"), "nH", h->InductanceNh, 1);
    add("hairpin_length_cm", Tr("Länge der Haarnadel"), "cm", h->LengthCm, 1);
    add("hairpin_leg_diameter_mm", Tr("Durchmesser der Schenkel"), "mm", h->LegDiameterMm, 1);
    add("hairpin_spacing_mm", Tr("Abstand der Schenkel (Mitte zu Mitte)"), "mm", h->SpacingMm, 1);
  } else if (const auto* g = std::get_if<GammaMatch>(&match.Network)) {
    add("rod_diameter_mm", Tr("Durchmesser des Gamma-Stabs"), "mm", g->RodDiameterMm, 1);
    add("rod_spacing_mm", Tr("Abstand Stab zu Element"), "mm", g->SpacingMm, 1);
    add("rod_length_cm", Tr("Länge des Gamma-Stabs"), "cm", g->RodLengthCm, 1);
    add("series_reactance_ohm", Tr("Blindwiderstand des Kondensators"), ohm, g->SeriesReactanceOhm,
        1);
    add("capacitance_pf", Tr("Kondensator"), "pF", g->CapacitancePf, 1);
  } else if (const auto* q = std::get_if<QuarterWaveMatch>(&match.Network)) {
    add("line_impedance_ohm", Tr("Wellenwiderstand der Leitung"), ohm, q->LineImpedanceOhm, 1);
    add("line_length_cm", Tr("Länge der Leitung"), "cm", q->LengthCm, 1);
    add("velocity_factor", Tr("Verkürzungsfaktor"), "", velocity_factor, 2);
  }
  return parts;
}

namespace {

ResultGroup MatchGroup(const MatchChoice& choice, bool as_built, const MatchFitting& fitting,
                       const std::optional<CheckFigures>& checked) {
  const std::string title(Tr("Anpassung an 50 Ohm"));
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
  const std::string_view ohm = Tr("Ohm");
  group.quantities = {
      Labelled("kind", Tr("Art"), "", std::string(MatchKindName(choice.Kind)), 0),
      Labelled("feed_resistance_ohm", Tr("Fußpunktwiderstand (NEC)"), ohm, feed.DesignOhm.real(),
               1),
      Labelled("feed_reactance_ohm", Tr("Fußpunktblindwiderstand (NEC)"), ohm,
               feed.DesignOhm.imag(), 1),
      Labelled("swr_50", Tr("SWR an 50 Ohm bei der Mittenfrequenz"), "", FiniteValue(at_design), 2),
      Labelled("swr_50_band_max", Tr("größtes SWR an 50 Ohm im Band"), "", FiniteValue(band_worst),
               2),
  };
  for (Quantity& part : NetworkQuantities(feed.Match, choice.VelocityFactor)) {
    group.quantities.push_back(std::move(part));
  }
  if (as_built) {
    AddLines(group.notes,
             Tr("Die Anpassung der Entwurfsdatei, für die Elemente, wie sie sind, neu berechnet."));
  } else if (choice.Kind != MatchKind::kGamma) {
    group.quantities.push_back(Labelled("driven_shortening_cm", Tr("Strahler gekürzt um"), "cm",
                                        feed.DrivenShorteningCm, 2));
    AddLines(group.notes, Tr("Der Strahler ist im Zuschnitt und im NEC-Modell entsprechend "
                             "gekürzt (negativ: verlängert)."));
  }
  if (choice.Kind == MatchKind::kFoldedDipole) {
    AddLines(group.notes, Tr("Das NEC-Modell bleibt ein gestreckter Strahler; das SWR nach der "
                             "Anpassung folgt der Lehrbuch-Aufwärtstransformation seiner "
                             "Impedanz."));
  }
  return group;
}

std::string ToleranceTitle() { return std::string(Tr("Nachbau-Toleranz")); }

ResultGroup ToleranceGroup(const ToleranceResult& result, const YagiModel& model,
                           const TuningRequest& request) {
  ResultGroup group = NamedGroup("tolerance", ToleranceTitle());
  group.quantities = {
      Labelled("builds", Tr("Nachbauten"), "", static_cast<long long>(result.Judged), 0),
      Labelled("failed_builds", Tr("nicht berechenbar"), "", static_cast<long long>(result.Failed),
               0),
      Labelled("length_sigma_mm", Tr("Standardabweichung der Längen"), "mm",
               *request.LengthToleranceMm, 1),
      Labelled("position_sigma_mm", Tr("Standardabweichung der Positionen"), "mm",
               request.PositionToleranceMm, 1),
      Labelled("gain_dbi_p5", Tr("Gewinn, 5 %-Quantil"), "dBi", result.GainDbiP5, 2),
      Labelled("front_to_back_db_p5", Tr("Vor-Rück-Verhältnis, 5 %-Quantil"), "dB",
               result.FrontToBackDbP5, 1),
      Labelled("swr_50_p95", Tr("SWR an 50 Ohm, 95 %-Quantil"), "", FiniteValue(result.SwrP95), 2),
      Labelled("most_sensitive_element", Tr("empfindlichstes Element"), "",
               result.MostSensitiveElement
                   ? ResultValue(ElementName(model.Elements[*result.MostSensitiveElement].Role,
                                             model.Elements[*result.MostSensitiveElement].Director))
                   : ResultValue(Because(Tr("ohne Streuung ändert kein Element etwas"))),
               0),
  };
  AddLines(group.notes, Tr("Gewinn bei der Mittenfrequenz, Vor-Rück-Verhältnis und SWR jeweils "
                           "der schlechteste Wert über das Band; normalverteilte Fehler."));
  AddLines(group.notes,
           Tr("Empfindlichstes Element: jedes Element allein um eine Standardabweichung länger, "
              "kürzer, weiter und näher gerechnet; es ändert Gewinn, Vor-Rück-Verhältnis und SWR "
              "am meisten (1 dB zählt wie 0,05 SWR). Es hängt nicht vom Startwert ab."));
  if (request.Match) {
    AddLines(group.notes, Tr("SWR nach einer für jeden Nachbau neu abgeglichenen Anpassung."));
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
                                       : MissingGroup("optimisation", OptimisationTitle(),
                                                      outcome.OptimiseFailure));
  }
  if (request.Match) {
    groups.push_back(MatchGroup(*request.Match, request.MatchAsBuilt, outcome.Matched, checked));
  }
  if (request.LengthToleranceMm) {
    groups.push_back(outcome.Tolerance
                         ? ToleranceGroup(*outcome.Tolerance, model, request)
                         : MissingGroup("tolerance", ToleranceTitle(), outcome.ToleranceFailure));
  }
  return groups;
}

}  // namespace parayagi
