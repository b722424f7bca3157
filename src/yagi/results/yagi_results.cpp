#include "yagi/results/yagi_results.h"

#include <algorithm>
#include <cmath>

#include "dialogue/number_format.h"
#include "yagi/design/yagi_elements.h"

namespace parayagi {
namespace {

ResultValue Maybe(const std::optional<double>& value, const char* reason) {
  return value ? ResultValue(*value) : ResultValue(Missing{reason});
}

ResultGroup AnalysisGroup(const AnalysisOutcome& analysis) {
  ResultGroup group =
      NamedGroup("analysis", "NEC-2-Rechnung (nec2c), Freiraum, Elementdurchmesser " +
                                 (analysis.ElementDiameterMm
                                      ? FormatReal(*analysis.ElementDiameterMm, 0, 1) + " mm"
                                      : std::string("je Element")));
  if (!analysis.Figures) {
    group.missing = Missing{analysis.Reason};
    return group;
  }
  const YagiAnalysis& figures = *analysis.Figures;
  group.quantities = {
      {"engine", "Rechenprogramm", "", std::string("nec2c"), 0},
      {"element_diameter_mm", "Elementdurchmesser", "mm",
       Maybe(analysis.ElementDiameterMm, "je Element verschieden"), 1},
      {"gain_dbi", "Gewinn vorwärts", "dBi", figures.GainDbi, 2},
      {"front_to_back_db", "Vor-Rück-Verhältnis", "dB", figures.FrontToBackDb, 2},
      {"impedance_real_ohm", "Fußpunktimpedanz, Wirkanteil", "Ohm", figures.ImpedanceOhm.real(), 1},
      {"impedance_imag_ohm", "Fußpunktimpedanz, Blindanteil", "Ohm", figures.ImpedanceOhm.imag(),
       1},
      {"swr_50", "SWR an 50 Ohm", "", FiniteValue(figures.Swr50), 2},
  };
  group.notes = {
      "Freiraum, ohne Boom (die Elemente so lang, wie sie am Boom wirken); Speisung "
      "in der Mitte des Strahlers."};
  return group;
}

ResultGroup ValidityGroup(const ModelValidity& validity) {
  ResultGroup group = NamedGroup("model", "Gültigkeit des NEC-2-Modells");
  int fewest = 0;
  int most = 0;
  for (int segments : validity.Segments) {
    fewest = fewest == 0 ? segments : std::min(fewest, segments);
    most = std::max(most, segments);
  }
  group.quantities = {
      {"segments_min", "Segmente je Element, wenigstens", "", static_cast<long long>(fewest), 0},
      {"segments_max", "Segmente je Element, höchstens", "", static_cast<long long>(most), 0},
      {"segment_to_radius_min", "Segmentlänge/Radius, kleinster Wert", "",
       validity.MinSegmentToRadius, 2},
      {"segment_to_wavelength_max", "Segmentlänge/λ, größter Wert", "",
       validity.MaxSegmentToWavelength, 4},
      {"circumference_to_wavelength_max", "2·π·Radius/λ, größter Wert", "",
       validity.MaxCircumferenceToWavelength, 4},
      {"extended_kernel", "Erweiterter Dünndrahtkern (EK)", "", validity.ExtendedKernel, 0},
      {"within_model", "Im Gültigkeitsbereich", "", validity.Exceeded.empty(), 0},
  };
  return group;
}

constexpr const char* kConvergenceTitle = "Konvergenz: doppelt so viele Segmente";

ResultGroup ConvergenceGroup(const Convergence& finer) {
  ResultGroup group = NamedGroup("convergence", kConvergenceTitle);
  group.quantities = {
      {"segments_per_wavelength", "Segmente je Wellenlänge", "", finer.SegmentsPerWavelength, 0},
      {"segments_min", "Segmente je Element, wenigstens", "",
       static_cast<long long>(finer.SegmentsMin), 0},
      {"segments_max", "Segmente je Element, höchstens", "",
       static_cast<long long>(finer.SegmentsMax), 0},
      {"gain_change_db", "Änderung des Gewinns", "dB", finer.GainChangeDb, 2},
      {"front_to_back_change_db", "Änderung des Vor-Rück-Verhältnisses", "dB",
       finer.FrontToBackChangeDb, 2},
      {"swr_change", "Änderung des SWR", "", finer.SwrChange, 2},
      {"frequency_shift_percent", "Verschiebung der Impedanzen in der Frequenz", "%",
       100 * finer.FrequencyShift, 3},
  };
  group.notes = {
      "Die größte Änderung über alle Schritte, fein weniger grob; das Vor-Rück-Verhältnis, wo "
      "eines unter 30 dB liegt, das SWR, wo eines höchstens 2 ist. Dicke Elemente behalten "
      "Segmente von wenigstens 2 Radien. Verschiebung: das feinere Modell zeigt die Impedanzen "
      "des gröberen bei einer um so viel höheren Frequenz (kleinste Quadrate)."};
  return group;
}

ResultGroup CheckGroup(const CheckOutcome& check) {
  ResultGroup group =
      NamedGroup("check", "Entwurfsprüfung mit nec2c, Band " + FormatReal(check.Band.LowMhz, 0, 3) +
                              " bis " + FormatReal(check.Band.HighMhz, 0, 3) + " MHz");
  if (!check.Figures) {
    group.missing = Missing{check.Reason};
    return group;
  }
  const CheckFigures& f = *check.Figures;
  const std::string swr_label = f.Matched ? "SWR an 50 Ohm nach der Anpassung" : "SWR an 50 Ohm";
  const char* no_width = f.AtDesign.LobeOffBoom() || f.AtDesign.FiresBackwards()
                             ? "die stärkste Keule zeigt nicht nach vorn"
                             : "keine Hauptkeule nach vorn";
  group.quantities = {
      {"passed", "Bestanden", "", check.Findings.Passed(), 0},
      {"problems", "Mängel", "", check.Findings.Problems, 0},
      {"warnings", "Warnungen", "", check.Findings.Warnings, 0},
      {"band_low_mhz", "Band von", "MHz", check.Band.LowMhz, 3},
      {"band_high_mhz", "Band bis", "MHz", check.Band.HighMhz, 3},
      {"gain_dbi", "Gewinn vorwärts", "dBi", f.AtDesign.GainDbi, 2},
      {"front_to_back_db", "Vor-Rück-Verhältnis (180°)", "dB", f.AtDesign.FrontToBackDb, 2},
      {"front_to_rear_db", "Vor-Rück-Verhältnis (rückw. Halbraum)", "dB", f.FrontToRearDb, 2},
      {"strongest_off_axis_deg", "Stärkste Richtung, Winkel zum Boom", "°",
       f.AtDesign.Strongest.OffAxisDeg, 0},
      {"e_plane_beamwidth_deg", "Öffnungswinkel E-Ebene (−3 dB)", "°",
       Maybe(f.EPlaneBeamwidthDeg, no_width), 1},
      {"h_plane_beamwidth_deg", "Öffnungswinkel H-Ebene (−3 dB)", "°",
       Maybe(f.HPlaneBeamwidthDeg, no_width), 1},
      {"stacking_side_by_side_cm", "Stockungsabstand nebeneinander", "cm",
       Maybe(f.SideBySideCm, "ohne Öffnungswinkel"), 1},
      {"stacking_one_above_other_cm", "Stockungsabstand übereinander", "cm",
       Maybe(f.OneAboveTheOtherCm, "ohne Öffnungswinkel"), 1},
      {"impedance_real_ohm", "Fußpunktimpedanz, Wirkanteil", "Ohm", f.AtDesign.ImpedanceOhm.real(),
       1},
      {"impedance_imag_ohm", "Fußpunktimpedanz, Blindanteil", "Ohm", f.AtDesign.ImpedanceOhm.imag(),
       1},
      {"swr_50", swr_label, "", FiniteValue(f.AtDesign.Swr50), 2},
      {"matched", "SWR nach der Anpassung (--match)", "", f.Matched, 0},
  };
  ResultGroup bandwidth =
      NamedGroup("swr_2to1_bandwidth_mhz",
                 f.Matched ? "SWR bis 2 (an 50 Ohm, nach der Anpassung)" : "SWR bis 2 (an 50 Ohm)");
  if (f.Swr2To1) {
    bandwidth.quantities = {{"low", "von", "MHz", f.Swr2To1->LowMhz, 3},
                            {"high", "bis", "MHz", f.Swr2To1->HighMhz, 3}};
  } else {
    bandwidth.missing = Missing{"das SWR ist schon bei der Mittenfrequenz über 2"};
  }
  group.groups.push_back(std::move(bandwidth));
  group.groups.push_back(ValidityGroup(check.Validity));
  group.groups.push_back(f.Finer
                             ? ConvergenceGroup(*f.Finer)
                             : MissingGroup("convergence", kConvergenceTitle, check.FinerReason));
  ResultTable sweep{"sweep",
                    f.Matched ? "Über das Band (SWR nach der Anpassung)" : "Über das Band",
                    {{"frequency_mhz", "Frequenz", "MHz", 3},
                     {"gain_dbi", "Gewinn", "dBi", 2},
                     {"front_to_back_db", "V/R", "dB", 1},
                     {"strongest_off_axis_deg", "Keule", "°", 0},
                     {"impedance_real_ohm", "R", "Ohm", 1},
                     {"impedance_imag_ohm", "X", "Ohm", 1},
                     {"swr_50", "SWR", "", 2}},
                    {}};
  for (const StepFigures& step : f.Sweep) {
    sweep.rows.push_back({step.FrequencyMhz, step.GainDbi, step.FrontToBackDb,
                          step.Strongest.OffAxisDeg, step.ImpedanceOhm.real(),
                          step.ImpedanceOhm.imag(), FiniteValue(step.Swr50)});
  }
  group.tables.push_back(std::move(sweep));
  group.notes = {
      "Stockungsabstände nach DL6WU: λ / (2·sin(Öffnungswinkel/2)); nebeneinander "
      "aus der E-Ebene, übereinander aus der H-Ebene.",
      "Keule: Winkel der stärksten Richtung zum Boom (E- und H-Ebene, in den Schritten des "
      "Bandes alle 5°); über 90° strahlt die Antenne nach hinten."};
  return group;
}

}  // namespace

Results YagiResults(const YagiBuild& build, const std::optional<AnalysisOutcome>& analysis,
                    const std::optional<CheckOutcome>& check) {
  Results results{"yagi",
                  "Der " + FormatInteger(build.ElementCount, 0) + " Element-Yagi für " +
                      FormatReal(build.FrequencyMhz, 0, 3) + " MHz",
                  {}};
  ResultGroup& top = results.top;
  top.quantities = {
      {"frequency_mhz", "Mittenfrequenz", "MHz", build.FrequencyMhz, 3},
      {"element_count", "Anzahl der Elemente", "", static_cast<long long>(build.ElementCount), 0},
      {"boom_length_m", "Boomlänge", "m", build.BoomLengthCm / 100, 2},
      {"method", "Verfahren", "", build.Method, 0},
      {"element_diameter_mm", "Elementdurchmesser", "mm",
       Maybe(CommonDiameterMm(build), "je Element verschieden"), 1},
      {"nominal", "Längen unkorrigiert (--nominal)", "", build.Options.Nominal, 0},
  };
  if (build.Options.OnBoom) {
    top.quantities.push_back(
        {"boom_diameter_mm", "Boomdurchmesser", "mm", build.Options.OnBoom->DiameterMm, 1});
    top.quantities.push_back({"mounting", "Befestigung", "",
                              std::string(MountingWord(build.Options.OnBoom->Mounting)), 0});
  }
  // Millimetres on every band, to the tenth: on 23 cm and above the directors differ by
  // about a millimetre. What the match and the optimiser changed stand apart, where they did.
  const auto changed = [&](double CutElement::*column) {
    return std::any_of(build.Cut.begin(), build.Cut.end(),
                       [&](const CutElement& element) { return element.*column != 0; });
  };
  const bool matched = changed(&CutElement::MatchChangeCm);
  const bool optimised = changed(&CutElement::OptimiserChangeCm);
  ResultTable elements{"elements",
                       "",
                       {{"element", "Element", "", 0, false},
                        {"director", "Nr.", "", 0, false},
                        {"name", "Bezeichnung", "", 0},
                        {"length_mm", "Länge", "mm", 1},
                        {"diameter_correction_mm", "Dicke", "mm", 1},
                        {"boom_correction_mm", "Boom", "mm", 1}},
                       {}};
  if (matched) elements.columns.push_back({"match_change_mm", "Anpassung", "mm", 1});
  if (optimised) elements.columns.push_back({"optimiser_change_mm", "Optimierung", "mm", 1});
  for (ResultColumn column : {ResultColumn{"cut_length_mm", "Zuschnitt", "mm", 1},
                              ResultColumn{"spacing_mm", "Abstand", "mm", 1},
                              ResultColumn{"position_mm", "Position", "mm", 1},
                              ResultColumn{"diameter_mm", "Ø", "mm", 1}}) {
    elements.columns.push_back(std::move(column));
  }
  for (std::size_t i = 0; i < build.Cut.size(); ++i) {
    const CutElement& element = build.Cut[i];
    std::vector<ResultValue> row = {std::string(RoleWord(element.Role)),
                                    element.Director > 0
                                        ? ResultValue(static_cast<long long>(element.Director))
                                        : ResultValue(Missing{}),
                                    GermanElementName(element.Role, element.Director, 2),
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
  const std::string changes =
      std::string(matched ? " + Anpassung" : "") + (optimised ? " + Optimierung" : "");
  top.notes = {"Abstand: vom Element davor; Position: vom Reflektor aus."};
  if (build.Method == "file") {
    // A file gives what is cut; what the element acts with on the boom is nec2c's model.
    top.notes.push_back("Zuschnitt: aus der Datei" + changes +
                        "; Länge: so lang wirkt das Element am Boom, so rechnet nec2c.");
  } else {
    top.notes.push_back(
        "Länge: nach dem Verfahren, für d/λ = 0,0025; Zuschnitt: Länge + Dicke + "
        "Boom" +
        changes + ".");
    top.notes.push_back(
        "Dicke: gleicher Blindwiderstand am Speisepunkt (Dünndrahttheorie) wie bei d/λ = "
        "0,0025.");
  }
  if (matched) top.notes.push_back("Anpassung: was die Anpassung (--match) am Strahler ändert.");
  if (optimised) {
    top.notes.push_back("Optimierung: was die Optimierung (--optimise) an jedem Element ändert.");
  }
  if (build.Options.OnBoom && build.Options.OnBoom->Mounting == BoomMounting::kThrough) {
    top.notes.push_back(
        build.Options.DrivenBonded
            ? "Boom: DL6WU/G3SEK; der Strahler der Gamma-Anpassung ist ein durchgehender Stab, "
              "in der Mitte mit dem Boom verbunden, und erhält die Korrektur für leitende "
              "Durchführung."
            : "Boom: DL6WU/G3SEK; der Strahler ist am Speisepunkt nicht mit dem Boom verbunden "
              "und erhält die Korrektur für isolierte Durchführung.");
  } else if (build.Options.OnBoom && build.Options.OnBoom->Mounting == BoomMounting::kInsulated) {
    top.notes.push_back("Boom: DL6WU/G3SEK, für isolierte Durchführung.");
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
