#include "reflector/results/reflector_results.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "feeds/feed_illumination.h"
#include "feeds/surface_accuracy.h"
#include "reflector/dish/dish_efficiency.h"
#include "reflector/dish/dish_geometry.h"

namespace parayagi {
namespace {

constexpr const char* kRimBehindFocus =
    "bei f/D bis 0,25 liegt der Rand hinter dem Brennpunkt, dort gilt das cos^q-Modell nicht";
constexpr const char* kNoExponent =
    "für diesen Randwinkel und Abfall lässt sich kein cos^q der Speisung rechnen";

const char* NoFeedModel(const DishRun& run) {
  return run.Inputs.FocalLengthM / run.Inputs.DiameterM > 0.25 ? kNoExponent : kRimBehindFocus;
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

constexpr const char* kFeedTooWide =
    "180°: bei diesem Abfall fällt die Speisung bis 90° zur Seite um keine 10 dB";
constexpr const char* kWantedTooWide = "180°: zu tief für eine Speisung im Brennpunkt";

// A cos^q feed's -10 dB width, or the reason when it shows as 180 degrees.
ResultValue FeedWidth(double feed_exponent, const char* too_wide) {
  const double width = Degrees(FeedBeamWidth10Db(feed_exponent));
  if (!(width <= kWidestFeedBeamDeg)) return Missing{too_wide};
  return width;
}

ResultValue Figure(const std::optional<double>& value, const char* reason) {
  if (value) return *value;
  return Missing{reason};
}

// The feed model's figures, or each missing with the reason.
void AddEfficiencies(std::vector<Quantity>& q, const DishRun& run) {
  const std::optional<DishEfficiency>& e = run.Efficiency;
  const char* no_model = NoFeedModel(run);
  const auto figure = [&](auto pick) -> ResultValue {
    if (!e) return Missing{no_model};
    return pick(*e);
  };
  const double f_over_d = run.Inputs.FocalLengthM / run.Inputs.DiameterM;
  const bool has_rim = f_over_d > 0;
  const ResultValue rim_angle = has_rim ? ResultValue(Degrees(RimHalfAngle(f_over_d)))
                                        : ResultValue(Missing{"Brennweite nicht positiv"});
  const ResultValue space = has_rim ? ResultValue(SpaceAttenuationDb(RimHalfAngle(f_over_d)))
                                    : ResultValue(Missing{"Brennweite nicht positiv"});
  q.push_back({"rim_half_angle_deg", "Randwinkel vom Brennpunkt", "Grad", rim_angle, 1});
  q.push_back({"space_attenuation_db", "Raumdämpfung zum Rand", "dB", space, 2});
  q.push_back({"edge_illumination_db", "Randausleuchtung (Abfall + Raumdämpfung)", "dB",
               figure([](const DishEfficiency& d) { return d.Feed.EdgeIlluminationDb; }), 2});
  q.push_back({"feed_exponent", "Exponent q der Speisung (cos^q)", "",
               figure([](const DishEfficiency& d) { return d.Feed.FeedExponent; }), 3});
  q.push_back({"feed_beam_width_10db_deg", "-10-dB-Breite der Speisung", "Grad",
               e ? FeedWidth(e->Feed.FeedExponent, kFeedTooWide) : ResultValue(Missing{no_model}),
               1});
  q.push_back({"illumination_efficiency", "Wirkungsgrad Ausleuchtung", "",
               figure([](const DishEfficiency& d) { return d.Feed.IlluminationEfficiency; }), 3});
  q.push_back({"spillover_efficiency", "Wirkungsgrad Überstrahlung", "",
               figure([](const DishEfficiency& d) { return d.Feed.SpilloverEfficiency; }), 3});
  q.push_back({"surface_efficiency", "Wirkungsgrad Oberfläche (Ruze)", "",
               RuzeEfficiency(run.Inputs.SurfaceRmsMm, WavelengthMm(run.Inputs.FrequencyMhz)), 3});
  q.push_back({"blockage_efficiency", "Wirkungsgrad Abschattung", "",
               BlockageEfficiency(run.Inputs.FeedDiameterM, run.Inputs.DiameterM), 3});
  q.push_back({"aperture_efficiency", "Flächenwirkungsgrad (Produkt)", "",
               figure([](const DishEfficiency& d) { return d.ApertureEfficiency; }), 3});
  q.push_back({"predicted_gain_dbi", "Gewinn nach dem Modell", "dBi",
               e && !(e->ApertureEfficiency > 0)
                   ? ResultValue(Missing{"die Oberfläche ist für diese Wellenlänge zu rau"})
                   : figure([](const DishEfficiency& d) { return d.PredictedGainDbi; }),
               2});
  q.push_back(
      {"predicted_beam_width_deg", "Öffnungswinkel (-3 dB) nach dem Modell", "Grad",
       e ? Figure(e->PredictedBeamWidthDeg, "die Hauptkeule fällt nicht auf die halbe Leistung ab")
         : ResultValue(Missing{no_model}),
       2});
}

ResultTable ProfileTable(const DishRun& run) {
  bool whole = true;
  for (const ProfileRow& row : run.Profile)
    whole = whole && row.RadiusCm == std::round(row.RadiusCm);
  ResultTable table{"profile",
                    "Tiefenprofil bis zum Rand",
                    {{"offset_cm", "Abstand von der Achse", "cm", whole ? 0 : 2},
                     {"depth_cm", "Tiefe", "cm", 2},
                     {"mark", "", "", 0}},
                    {}};
  for (const ProfileRow& row : run.Profile) {
    // Cut to hundredths as the dialogue lists its rows, so both show the same depths.
    table.rows.push_back(
        {row.RadiusCm, CutToHundredths(row.DepthCm), std::string(row.OffTheStep ? "Rand" : "")});
  }
  return table;
}

constexpr const char* kTaperAtLimit =
    "unter 0,5 dB, der Grenze der Suche: zu tief für eine Speisung im Brennpunkt";

ResultValue BestTaperFigure(const DishRun& run) {
  if (!run.Best) return Missing{NoFeedModel(run)};
  if (run.Best->AtSearchLimit) return Missing{kTaperAtLimit};
  return run.Best->EdgeTaperDb;
}

ResultValue WantedWidth(const DishRun& run) {
  if (!run.Best) return Missing{NoFeedModel(run)};
  if (run.Best->AtSearchLimit) return Missing{kTaperAtLimit};
  return Figure(WantedFeedWidthDeg(run), kWantedTooWide);
}

ResultGroup FeedGroup(const DishRun& run) {
  const CoffeeCanFeed& can = run.Can;
  const double focal_cm = run.Design.FocalLengthCm;
  ResultGroup group{"feed", "Speisung: Rundhohlleiter (Dose) im TE11-Grundmodus", {}, {}, {}, {},
                    {}};
  group.quantities = {
      {"inner_diameter_mm",
       can.DiameterGiven ? "Innendurchmesser (gegeben)" : "Innendurchmesser (Mitte des Bereichs)",
       "mm", can.InnerDiameterMm, 1},
      {"min_inner_diameter_mm", "Innendurchmesser mindestens (TE11)", "mm", can.MinInnerDiameterMm,
       1},
      {"max_inner_diameter_mm", "Innendurchmesser höchstens (TM01)", "mm", can.MaxInnerDiameterMm,
       1},
      {"guide_wavelength_mm", "Hohlleiterwellenlänge", "mm", can.GuideWavelengthMm, 1},
      {"probe_distance_mm", "Abstand des Stifts von der Rückwand", "mm", can.ProbeDistanceMm, 1},
      {"probe_length_mm", "Länge des Stifts", "mm", can.ProbeLengthMm, 1},
      {"length_mm", "Länge der Dose", "mm", can.LengthMm, 1},
      {"back_wall_from_vertex_cm", "Rückwand vom Scheitel", "cm",
       focal_cm > 0 ? ResultValue(focal_cm + can.LengthMm / 10)
                    : ResultValue(Missing{"Brennweite nicht positiv"}),
       1},
      {"best_edge_taper_db", "Günstigster Abfall am Randwinkel", "dB", BestTaperFigure(run), 1},
      {"wanted_beam_width_10db_deg", "-10-dB-Breite, die der Spiegel wünscht", "Grad",
       WantedWidth(run), 1},
  };
  group.notes = {
      "Das Phasenzentrum der offenen Dose liegt nahe ihrer Öffnung: die Öffnung in den",
      "Brennpunkt setzen, die Dose reicht von dort vom Spiegel weg. Ihr eigenes Diagramm",
      "rechnet parayagi nicht; ihre -10-dB-Breite mit der gewünschten vergleichen.",
  };
  return group;
}

constexpr const char* kFourPoints =
    "vier Punkte legen die Kurve genau fest, über die Oberfläche sagen sie nichts";

ResultGroup FitGroup(const DishRun& run) {
  const MeasuredDish& measured = *run.Measured;
  const DishFit& fit = measured.Fit;
  const double wavelength = WavelengthMm(run.Inputs.FrequencyMhz);
  ResultGroup group{"fit", "Anpassung an die Messpunkte aus " + measured.File, {}, {}, {}, {}, {}};
  group.quantities = {
      {"point_count", "Messpunkte", "", static_cast<long long>(measured.Points.size()), 0},
      {"focal_length_cm", "Brennweite", "cm", fit.FocalLengthCm, 2},
      {"f_over_d", "f/D", "", fit.FocalLengthCm / (run.Inputs.DiameterM * 100), 3},
      {"centre_offset_cm", "Lage der Achse auf der Radiusskala", "cm", fit.CentreOffsetCm, 2},
      {"vertex_depth_cm", "Tiefe des Scheitels auf der Tiefenskala", "cm", fit.VertexDepthCm, 2},
      {"measured_from_rim", "Tiefen von einer Latte über dem Rand", "", fit.MeasuredFromRim, 0},
      {"tilt_deg", "Neigung der Achse gegen die Tiefenrichtung", "Grad", fit.TiltDeg, 2},
  };
  for (Quantity& quantity :
       FitDeviationQuantities(fit.RmsDeviationMm, fit.SurfaceSigmaMm, fit.MaxDeviationMm,
                              wavelength, static_cast<int>(kFewestFitPoints), kFourPoints)) {
    group.quantities.push_back(std::move(quantity));
  }
  if (run.PlotFile) {
    group.quantities.push_back({"plot_file", "Abweichungen gezeichnet in", "", *run.PlotFile, 0});
  }
  ResultTable residuals{"residuals",
                        "Abweichung je Punkt (gemessen minus angepasst)",
                        {{"radius_cm", "Radius", "cm", 2},
                         {"depth_cm", "Tiefe", "cm", 2},
                         {"residual_mm", "Abweichung", "mm", 2}},
                        {}};
  for (std::size_t i = 0; i < measured.Points.size(); ++i) {
    residuals.rows.push_back(
        {measured.Points[i].RadiusCm, measured.Points[i].DepthCm, fit.ResidualsMm[i]});
  }
  group.tables.push_back(std::move(residuals));
  group.notes = {"Abweichungen senkrecht zur angepassten Fläche; frei sind Brennweite, Neigung",
                 "und Lage der Achse und der Scheitel. Der Oberflächenfehler zählt n - 4",
                 "Freiheitsgrade (vier gehen in die Kurve); er gilt für Ruze und --surface-rms."};
  return group;
}

}  // namespace

Results ReflectorResults(const DishRun& run) {
  const ReflectorDesign& design = run.Design;
  const DishGeometry dish = MeasureDish(design);
  Results results{"reflector", "Berechnung der Werte eines Parabol-Reflektors", {}};
  ResultGroup& top = results.top;
  std::vector<Quantity>& q = top.quantities;
  q.push_back(
      {"diameter_m", "Durchmesser des Reflektors", "m", design.Diameter, run.DiameterDecimals});
  if (run.DepthM) q.push_back({"depth_m", "Tiefe in der Mitte", "m", *run.DepthM, 4});
  q.push_back({"focal_length_m", "Brennweite", "m", design.FocalLength, run.FocalLengthDecimals});
  q.push_back({"frequency_mhz", "Frequenz", "MHz", design.Frequency, 3});
  q.push_back({"f_over_d", "f/D", "", dish.FOverD, 3});
  q.push_back({"rim_depth_cm", "Tiefe am Rand", "cm", dish.RimDepthCm, 2});
  q.push_back({"illumination_half_angle_deg", "Halber Ausleuchtungswinkel", "Grad",
               dish.IlluminationHalfAngleDeg, 1});
  q.push_back({"gain_dbi", "Gewinn nach Faustformel (54 %)", "dBi", design.Gain, 1});
  q.push_back({"beam_width_deg", "Öffnungswinkel nach Faustformel", "Grad", design.BeamWidth, 1});
  q.push_back(
      {"edge_taper_db", "Abfall der Speisung am Randwinkel", "dB", run.Inputs.EdgeTaperDb, 1});
  q.push_back({"surface_rms_mm", "Oberflächenfehler rms", "mm", run.Inputs.SurfaceRmsMm, 2});
  q.push_back({"feed_diameter_m", "Durchmesser der Speisung (Abschattung)", "m",
               run.Inputs.FeedDiameterM, 3});
  AddEfficiencies(q, run);
  if (run.TemplateFile) {
    q.push_back({"template_file", "Schablone 1:1", "", *run.TemplateFile, 0});
    q.push_back({"template_pages", "Seiten der Schablone", "",
                 static_cast<long long>(run.TemplatePages), 0});
  }

  top.tables.push_back(ProfileTable(run));
  if (run.Source == FocalLengthSource::kDepth) {
    top.notes.push_back("Brennweite aus der Tiefe in der Mitte: f = D² / (16 Tiefe).");
  } else if (run.Source == FocalLengthSource::kFit) {
    top.notes.push_back("Brennweite aus der Anpassung an die Messpunkte.");
  }
  if (run.DiameterFromFit) {
    top.notes.push_back(
        "Durchmesser (ohne --diameter): zweimal der größte Abstand eines Messpunkts von der "
        "Achse.");
  }
  if (run.SurfaceRmsFromFit) {
    top.notes.push_back(
        "Oberflächenfehler: aus den Abweichungen der Messpunkte (n - 4 Freiheitsgrade).");
  }
  top.notes.push_back(
      "Modell: Speisung mit cos^q-Leistungsdiagramm aus dem Brennpunkt, q aus dem Abfall am");
  top.notes.push_back(
      "Randwinkel; Abschattung mittig bei gleichmäßiger Ausleuchtung, Ruze für zufällige");
  top.notes.push_back(
      "Oberflächenfehler. Streben, Phasenfehler und Kreuzpolarisation bleiben außen vor.");
  top.notes.push_back("Die Faustformel nimmt 54 % Flächenwirkungsgrad an, gleich welche Speisung.");
  if (!run.HelixFeed) top.groups.push_back(FeedGroup(run));
  if (run.Measured) top.groups.push_back(FitGroup(run));
  return results;
}

}  // namespace parayagi
