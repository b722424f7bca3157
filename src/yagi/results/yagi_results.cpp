#include "yagi/results/yagi_results.h"

#include <algorithm>
#include <cmath>

#include "dialogue/number_format.h"
#include "platform/language/text_format.h"
#include "yagi/design/yagi_elements.h"

namespace parayagi {
namespace {

ResultValue Maybe(const std::optional<double>& value, std::string_view reason) {
  return value ? ResultValue(*value) : ResultValue(Because(reason));
}

ResultGroup AnalysisGroup(const AnalysisOutcome& analysis) {
  const std::string diameter = analysis.ElementDiameterMm
                                   ? FormatReal(*analysis.ElementDiameterMm, 0, 1) + " mm"
                                   : std::string(Tr("je Element"));
  ResultGroup group =
      NamedGroup("analysis",
                 Format(Tr("NEC-2-Rechnung (nec2c), Freiraum, Elementdurchmesser %s"), {diameter}));
  if (!analysis.Figures) {
    group.missing = Missing{analysis.Reason};
    return group;
  }
  const YagiAnalysis& figures = *analysis.Figures;
  const std::string_view ohm = Tr("Ohm");
  group.quantities = {
      Labelled("engine", Tr("Rechenprogramm"), "", std::string("nec2c"), 0),
      Labelled("element_diameter_mm", Tr("Elementdurchmesser"), "mm",
               Maybe(analysis.ElementDiameterMm, Tr("je Element verschieden")), 1),
      Labelled("gain_dbi", Tr("Gewinn vorwärts"), "dBi", figures.GainDbi, 2),
      Labelled("front_to_back_db", Tr("Vor-Rück-Verhältnis"), "dB", figures.FrontToBackDb, 2),
      Labelled("impedance_real_ohm", Tr("Fußpunktimpedanz, Wirkanteil"), ohm,
               figures.ImpedanceOhm.real(), 1),
      Labelled("impedance_imag_ohm", Tr("Fußpunktimpedanz, Blindanteil"), ohm,
               figures.ImpedanceOhm.imag(), 1),
      Labelled("swr_50", Tr("SWR an 50 Ohm"), "", FiniteValue(figures.Swr50), 2),
  };
  AddLines(group.notes, Tr("Freiraum, ohne Boom (die Elemente so lang, wie sie am Boom wirken); "
                           "Speisung in der Mitte des Strahlers."));
  return group;
}

ResultGroup ValidityGroup(const ModelValidity& validity) {
  ResultGroup group = NamedGroup("model", std::string(Tr("Gültigkeit des NEC-2-Modells")));
  int fewest = 0;
  int most = 0;
  for (int segments : validity.Segments) {
    fewest = fewest == 0 ? segments : std::min(fewest, segments);
    most = std::max(most, segments);
  }
  group.quantities = {
      Labelled("segments_min", Tr("Segmente je Element, wenigstens"), "",
               static_cast<long long>(fewest), 0),
      Labelled("segments_max", Tr("Segmente je Element, höchstens"), "",
               static_cast<long long>(most), 0),
      Labelled("segment_to_radius_min", Tr("Segmentlänge/Radius, kleinster Wert"), "",
               validity.MinSegmentToRadius, 2),
      Labelled("segment_to_wavelength_max", Tr("Segmentlänge/λ, größter Wert"), "",
               validity.MaxSegmentToWavelength, 4),
      Labelled("circumference_to_wavelength_max", Tr("2·π·Radius/λ, größter Wert"), "",
               validity.MaxCircumferenceToWavelength, 4),
      Labelled("extended_kernel", Tr("Erweiterter Dünndrahtkern (EK)"), "", validity.ExtendedKernel,
               0),
      Labelled("within_model", Tr("Im Gültigkeitsbereich"), "", validity.Exceeded.empty(), 0),
  };
  return group;
}

std::string ConvergenceTitle() { return std::string(Tr("Konvergenz: doppelt so viele Segmente")); }

ResultGroup ConvergenceGroup(const Convergence& finer) {
  ResultGroup group = NamedGroup("convergence", ConvergenceTitle());
  group.quantities = {
      Labelled("segments_per_wavelength", Tr("Segmente je Wellenlänge"), "",
               finer.SegmentsPerWavelength, 0),
      Labelled("segments_min", Tr("Segmente je Element, wenigstens"), "",
               static_cast<long long>(finer.SegmentsMin), 0),
      Labelled("segments_max", Tr("Segmente je Element, höchstens"), "",
               static_cast<long long>(finer.SegmentsMax), 0),
      Labelled("gain_change_db", Tr("Änderung des Gewinns"), "dB", finer.GainChangeDb, 2),
      Labelled("front_to_back_change_db", Tr("Änderung des Vor-Rück-Verhältnisses"), "dB",
               finer.FrontToBackChangeDb, 2),
      Labelled("swr_change", Tr("Änderung des SWR"), "", finer.SwrChange, 2),
      Labelled("frequency_shift_percent", Tr("Verschiebung der Impedanzen in der Frequenz"), "%",
               100 * finer.FrequencyShift, 3),
  };
  AddLines(group.notes,
           Tr("Die größte Änderung über alle Schritte, fein weniger grob; das "
              "Vor-Rück-Verhältnis, wo eines unter 30 dB liegt, das SWR, wo eines höchstens 2 "
              "ist. Dicke Elemente behalten Segmente von wenigstens 2 Radien. Verschiebung: das "
              "feinere Modell zeigt die Impedanzen des gröberen bei einer um so viel höheren "
              "Frequenz (kleinste Quadrate)."));
  return group;
}

ResultGroup CheckGroup(const CheckOutcome& check) {
  ResultGroup group = NamedGroup(
      "check", Format(Tr("Entwurfsprüfung mit nec2c, Band %s bis %s MHz"),
                      {FormatReal(check.Band.LowMhz, 0, 3), FormatReal(check.Band.HighMhz, 0, 3)}));
  if (!check.Figures) {
    group.missing = Missing{check.Reason};
    return group;
  }
  const CheckFigures& f = *check.Figures;
  const std::string_view ohm = Tr("Ohm");
  const std::string_view swr_label =
      f.Matched ? Tr("SWR an 50 Ohm nach der Anpassung") : Tr("SWR an 50 Ohm");
  const std::string_view no_width = f.AtDesign.LobeOffBoom() || f.AtDesign.FiresBackwards()
                                        ? Tr("die stärkste Keule zeigt nicht nach vorn")
                                        : Tr("keine Hauptkeule nach vorn");
  const std::string_view no_stacking = Tr("ohne Öffnungswinkel");
  group.quantities = {
      Labelled("passed", Tr("Bestanden"), "", check.Findings.Passed(), 0),
      Labelled("problems", Tr("Mängel"), "", check.Findings.Problems, 0),
      Labelled("warnings", Tr("Warnungen"), "", check.Findings.Warnings, 0),
      Labelled("band_low_mhz", Tr("Band von"), "MHz", check.Band.LowMhz, 3),
      Labelled("band_high_mhz", Tr("Band bis"), "MHz", check.Band.HighMhz, 3),
      Labelled("gain_dbi", Tr("Gewinn vorwärts"), "dBi", f.AtDesign.GainDbi, 2),
      Labelled("front_to_back_db", Tr("Vor-Rück-Verhältnis (180°)"), "dB", f.AtDesign.FrontToBackDb,
               2),
      Labelled("front_to_rear_db", Tr("Vor-Rück-Verhältnis (rückw. Halbraum)"), "dB",
               f.FrontToRearDb, 2),
      Labelled("strongest_off_axis_deg", Tr("Stärkste Richtung, Winkel zum Boom"), "°",
               f.AtDesign.Strongest.OffAxisDeg, 0),
      Labelled("e_plane_beamwidth_deg", Tr("Öffnungswinkel E-Ebene (−3 dB)"), "°",
               Maybe(f.EPlaneBeamwidthDeg, no_width), 1),
      Labelled("h_plane_beamwidth_deg", Tr("Öffnungswinkel H-Ebene (−3 dB)"), "°",
               Maybe(f.HPlaneBeamwidthDeg, no_width), 1),
      Labelled("stacking_side_by_side_cm", Tr("Stockungsabstand nebeneinander"), "cm",
               Maybe(f.SideBySideCm, no_stacking), 1),
      Labelled("stacking_one_above_other_cm", Tr("Stockungsabstand übereinander"), "cm",
               Maybe(f.OneAboveTheOtherCm, no_stacking), 1),
      Labelled("impedance_real_ohm", Tr("Fußpunktimpedanz, Wirkanteil"), ohm,
               f.AtDesign.ImpedanceOhm.real(), 1),
      Labelled("impedance_imag_ohm", Tr("Fußpunktimpedanz, Blindanteil"), ohm,
               f.AtDesign.ImpedanceOhm.imag(), 1),
      Labelled("swr_50", swr_label, "", FiniteValue(f.AtDesign.Swr50), 2),
      Labelled("matched", Tr("SWR nach der Anpassung (--match)"), "", f.Matched, 0),
  };
  ResultGroup bandwidth =
      NamedGroup("swr_2to1_bandwidth_mhz",
                 std::string(f.Matched ? Tr("SWR bis 2 (an 50 Ohm, nach der Anpassung)")
                                       : Tr("SWR bis 2 (an 50 Ohm)")));
  if (f.Swr2To1) {
    bandwidth.quantities = {Labelled("low", Tr("von"), "MHz", f.Swr2To1->LowMhz, 3),
                            Labelled("high", Tr("bis"), "MHz", f.Swr2To1->HighMhz, 3)};
  } else {
    bandwidth.missing = Because(Tr("das SWR ist schon bei der Mittenfrequenz über 2"));
  }
  group.groups.push_back(std::move(bandwidth));
  group.groups.push_back(ValidityGroup(check.Validity));
  group.groups.push_back(f.Finer
                             ? ConvergenceGroup(*f.Finer)
                             : MissingGroup("convergence", ConvergenceTitle(), check.FinerReason));
  ResultTable sweep{
      "sweep",
      std::string(f.Matched ? Tr("Über das Band (SWR nach der Anpassung)") : Tr("Über das Band")),
      {Headed("frequency_mhz", Tr("Frequenz"), "MHz", 3),
       Headed("gain_dbi", Tr("Gewinn"), "dBi", 2), Headed("front_to_back_db", Tr("V/R"), "dB", 1),
       Headed("strongest_off_axis_deg", Tr("Keule"), "°", 0),
       Headed("impedance_real_ohm", "R", ohm, 1), Headed("impedance_imag_ohm", "X", ohm, 1),
       Headed("swr_50", "SWR", "", 2)},
      {}};
  for (const StepFigures& step : f.Sweep) {
    sweep.rows.push_back({step.FrequencyMhz, step.GainDbi, step.FrontToBackDb,
                          step.Strongest.OffAxisDeg, step.ImpedanceOhm.real(),
                          step.ImpedanceOhm.imag(), FiniteValue(step.Swr50)});
  }
  group.tables.push_back(std::move(sweep));
  AddLines(group.notes, Tr("Stockungsabstände nach DL6WU: λ / (2·sin(Öffnungswinkel/2)); "
                           "nebeneinander aus der E-Ebene, übereinander aus der H-Ebene."));
  AddLines(group.notes,
           Tr("Keule: Winkel der stärksten Richtung zum Boom (E- und H-Ebene, in den Schritten "
              "des Bandes alle 5°); über 90° strahlt die Antenne nach hinten."));
  return group;
}

}  // namespace

Results YagiResults(const YagiBuild& build, const std::optional<AnalysisOutcome>& analysis,
                    const std::optional<CheckOutcome>& check) {
  Results results{
      "yagi",
      Format(Tr("Der %s Element-Yagi für %s MHz"),
             {FormatInteger(build.ElementCount, 0), FormatReal(build.FrequencyMhz, 0, 3)}),
      {}};
  ResultGroup& top = results.top;
  top.quantities = {
      Labelled("frequency_mhz", Tr("Mittenfrequenz"), "MHz", build.FrequencyMhz, 3),
      Labelled("element_count", Tr("Anzahl der Elemente"), "",
               static_cast<long long>(build.ElementCount), 0),
      Labelled("boom_length_m", Tr("Boomlänge"), "m", build.BoomLengthCm / 100, 2),
      Labelled("method", Tr("Verfahren"), "", build.Method, 0),
      Labelled("element_diameter_mm", Tr("Elementdurchmesser"), "mm",
               Maybe(CommonDiameterMm(build), Tr("je Element verschieden")), 1),
      Labelled("nominal", Tr("Längen unkorrigiert (--nominal)"), "", build.Options.Nominal, 0),
  };
  if (build.Options.OnBoom) {
    top.quantities.push_back(Labelled("boom_diameter_mm", Tr("Boomdurchmesser"), "mm",
                                      build.Options.OnBoom->DiameterMm, 1));
    top.quantities.push_back(Labelled("mounting", Tr("Befestigung"), "",
                                      std::string(MountingWord(build.Options.OnBoom->Mounting)),
                                      0));
  }
  // Millimetres on every band, to the tenth: on 23 cm and above the directors differ by
  // about a millimetre. What the match and the optimiser changed stand apart, where they did.
  const auto changed = [&](double CutElement::*column) {
    return std::any_of(build.Cut.begin(), build.Cut.end(),
                       [&](const CutElement& element) { return element.*column != 0; });
  };
  const bool matched = changed(&CutElement::MatchChangeCm);
  const bool optimised = changed(&CutElement::OptimiserChangeCm);
  ResultTable elements{
      "elements",
      "",
      {Headed("element", "Element", "", 0, false), Headed("director", Tr("Nr."), "", 0, false),
       Headed("name", Tr("Bezeichnung"), "", 0), Headed("length_mm", Tr("Länge"), "mm", 1),
       Headed("diameter_correction_mm", Tr("Dicke"), "mm", 1),
       Headed("boom_correction_mm", "Boom", "mm", 1)},
      {}};
  if (matched) elements.columns.push_back(Headed("match_change_mm", Tr("Anpassung"), "mm", 1));
  if (optimised) {
    elements.columns.push_back(Headed("optimiser_change_mm", Tr("Optimierung"), "mm", 1));
  }
  for (ResultColumn column :
       {Headed("cut_length_mm", Tr("Zuschnitt"), "mm", 1),
        Headed("spacing_mm", Tr("Abstand"), "mm", 1), Headed("position_mm", "Position", "mm", 1),
        Headed("diameter_mm", "Ø", "mm", 1)}) {
    elements.columns.push_back(std::move(column));
  }
  for (std::size_t i = 0; i < build.Cut.size(); ++i) {
    const CutElement& element = build.Cut[i];
    std::vector<ResultValue> row = {std::string(RoleWord(element.Role)),
                                    element.Director > 0
                                        ? ResultValue(static_cast<long long>(element.Director))
                                        : ResultValue(Missing{}),
                                    ElementName(element.Role, element.Director, 2),
                                    10 * element.LengthCm,
                                    10 * element.DiameterCorrectionCm,
                                    10 * element.BoomCorrectionCm};
    if (matched) row.emplace_back(10 * element.MatchChangeCm);
    if (optimised) row.emplace_back(10 * element.OptimiserChangeCm);
    row.emplace_back(10 * element.CutLengthCm);
    row.push_back(i == 0 ? ResultValue(Missing{})
                         : ResultValue(10 * (element.PositionCm - build.Cut[i - 1].PositionCm)));
    row.emplace_back(10 * element.PositionCm);
    row.emplace_back(element.DiameterMm);
    elements.rows.push_back(std::move(row));
  }
  top.tables.push_back(std::move(elements));
  const std::string changes = std::string(matched ? Tr(" + Anpassung") : "") +
                              std::string(optimised ? Tr(" + Optimierung") : "");
  AddLines(top.notes, Tr("Abstand: vom Element davor; Position: vom Reflektor aus."));
  if (build.Method == "file") {
    // A file gives what is cut; what the element acts with on the boom is nec2c's model.
    AddLines(top.notes, Format(Tr("Zuschnitt: aus der Datei%s; Länge: so lang wirkt das Element "
                                  "am Boom, so rechnet nec2c."),
                               {changes}));
  } else {
    AddLines(top.notes, Format(Tr("Länge: nach dem Verfahren, für d/λ = 0,0025; Zuschnitt: Länge "
                                  "+ Dicke + Boom%s."),
                               {changes}));
    AddLines(top.notes, Tr("Dicke: gleicher Blindwiderstand am Speisepunkt (Dünndrahttheorie) "
                           "wie bei d/λ = 0,0025."));
  }
  if (matched) {
    AddLines(top.notes, Tr("Anpassung: was die Anpassung (--match) am Strahler ändert."));
  }
  if (optimised) {
    AddLines(top.notes,
             Tr("Optimierung: was die Optimierung (--optimise) an jedem Element ändert."));
  }
  if (build.Options.OnBoom && build.Options.OnBoom->Mounting == BoomMounting::kThrough) {
    AddLines(top.notes,
             build.Options.DrivenBonded
                 ? Tr("Boom: DL6WU/G3SEK; der Strahler der Gamma-Anpassung ist ein durchgehender "
                      "Stab, in der Mitte mit dem Boom verbunden, und erhält die Korrektur für "
                      "leitende Durchführung.")
                 : Tr("Boom: DL6WU/G3SEK; der Strahler ist am Speisepunkt nicht mit dem Boom "
                      "verbunden und erhält die Korrektur für isolierte Durchführung."));
  } else if (build.Options.OnBoom && build.Options.OnBoom->Mounting == BoomMounting::kInsulated) {
    AddLines(top.notes, Tr("Boom: DL6WU/G3SEK, für isolierte Durchführung."));
  }
  top.notes.insert(top.notes.end(), build.Notes.begin(), build.Notes.end());
  if (analysis) top.groups.push_back(AnalysisGroup(*analysis));
  if (check) top.groups.push_back(CheckGroup(*check));
  return results;
}

Results YagiResults(const YagiDesign& design, const std::optional<AnalysisOutcome>& analysis) {
  return YagiResults(ClassicBuild(design, {kDefaultElementDiameterMm, std::nullopt, false}),
                     analysis, std::nullopt);
}

}  // namespace parayagi
