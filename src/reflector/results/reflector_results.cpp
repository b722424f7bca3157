#include "reflector/results/reflector_results.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "feeds/feed_illumination.h"
#include "feeds/surface_accuracy.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "reflector/dish/dish_efficiency.h"
#include "reflector/dish/dish_geometry.h"

namespace parayagi {
namespace {

std::string_view NoFeedModel(const DishRun& run) {
  return run.Inputs.FocalLengthM / run.Inputs.DiameterM > 0.25
             ? Tr("für diesen Randwinkel und Abfall lässt sich kein cos^q der Speisung rechnen")
             : Tr("bei f/D bis 0,25 liegt der Rand hinter dem Brennpunkt, dort gilt das "
                  "cos^q-Modell nicht");
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A cos^q feed's -10 dB width, or the reason when it shows as 180 degrees.
ResultValue FeedWidth(double feed_exponent) {
  const double width = Degrees(FeedBeamWidth10Db(feed_exponent));
  if (!(width <= kWidestFeedBeamDeg)) {
    return Because(
        Tr("180°: bei diesem Abfall fällt die Speisung bis 90° zur Seite um keine 10 dB"));
  }
  return width;
}

ResultValue Figure(const std::optional<double>& value, std::string_view reason) {
  if (value) return *value;
  return Because(reason);
}

// The feed model's figures, or each missing with the reason.
void AddEfficiencies(std::vector<Quantity>& q, const DishRun& run) {
  const std::optional<DishEfficiency>& e = run.Efficiency;
  const std::string_view no_model = NoFeedModel(run);
  const std::string_view degrees = Tr("Grad");
  const auto figure = [&](auto pick) -> ResultValue {
    if (!e) return Because(no_model);
    return pick(*e);
  };
  const double f_over_d = run.Inputs.FocalLengthM / run.Inputs.DiameterM;
  const bool has_rim = f_over_d > 0;
  const std::string_view no_focal_length = Tr("Brennweite nicht positiv");
  const ResultValue rim_angle = has_rim ? ResultValue(Degrees(RimHalfAngle(f_over_d)))
                                        : ResultValue(Because(no_focal_length));
  const ResultValue space = has_rim ? ResultValue(SpaceAttenuationDb(RimHalfAngle(f_over_d)))
                                    : ResultValue(Because(no_focal_length));
  q.push_back(
      Labelled("rim_half_angle_deg", Tr("Randwinkel vom Brennpunkt"), degrees, rim_angle, 1));
  q.push_back(Labelled("space_attenuation_db", Tr("Raumdämpfung zum Rand"), "dB", space, 2));
  q.push_back(Labelled("edge_illumination_db", Tr("Randausleuchtung (Abfall + Raumdämpfung)"), "dB",
                       figure([](const DishEfficiency& d) { return d.Feed.EdgeIlluminationDb; }),
                       2));
  q.push_back(Labelled("feed_exponent", Tr("Exponent q der Speisung (cos^q)"), "",
                       figure([](const DishEfficiency& d) { return d.Feed.FeedExponent; }), 3));
  q.push_back(Labelled("feed_beam_width_10db_deg", Tr("-10-dB-Breite der Speisung"), degrees,
                       e ? FeedWidth(e->Feed.FeedExponent) : ResultValue(Because(no_model)), 1));
  q.push_back(
      Labelled("illumination_efficiency", Tr("Wirkungsgrad Ausleuchtung"), "",
               figure([](const DishEfficiency& d) { return d.Feed.IlluminationEfficiency; }), 3));
  q.push_back(Labelled("spillover_efficiency", Tr("Wirkungsgrad Überstrahlung"), "",
                       figure([](const DishEfficiency& d) { return d.Feed.SpilloverEfficiency; }),
                       3));
  q.push_back(
      Labelled("surface_efficiency", Tr("Wirkungsgrad Oberfläche (Ruze)"), "",
               RuzeEfficiency(run.Inputs.SurfaceRmsMm, WavelengthMm(run.Inputs.FrequencyMhz)), 3));
  q.push_back(Labelled("blockage_efficiency", Tr("Wirkungsgrad Abschattung"), "",
                       BlockageEfficiency(run.Inputs.FeedDiameterM, run.Inputs.DiameterM), 3));
  q.push_back(Labelled("aperture_efficiency", Tr("Flächenwirkungsgrad (Produkt)"), "",
                       figure([](const DishEfficiency& d) { return d.ApertureEfficiency; }), 3));
  q.push_back(
      Labelled("predicted_gain_dbi", Tr("Gewinn nach dem Modell"), "dBi",
               e && !(e->ApertureEfficiency > 0)
                   ? ResultValue(Because(Tr("die Oberfläche ist für diese Wellenlänge zu rau")))
                   : figure([](const DishEfficiency& d) { return d.PredictedGainDbi; }),
               2));
  q.push_back(Labelled("predicted_beam_width_deg", Tr("Öffnungswinkel (-3 dB) nach dem Modell"),
                       degrees,
                       e ? Figure(e->PredictedBeamWidthDeg,
                                  Tr("die Hauptkeule fällt nicht auf die halbe Leistung ab"))
                         : ResultValue(Because(no_model)),
                       2));
}

ResultTable ProfileTable(const DishRun& run) {
  bool whole = true;
  for (const ProfileRow& row : run.Profile)
    whole = whole && row.RadiusCm == std::round(row.RadiusCm);
  ResultTable table{std::string("profile"),
                    std::string(Tr("Tiefenprofil bis zum Rand")),
                    {{"offset_cm", std::string(Tr("Abstand von der Achse")), "cm", whole ? 0 : 2},
                     {"depth_cm", std::string(Tr("Tiefe")), "cm", 2},
                     {"mark", "", "", 0}},
                    {}};
  const std::string rim(Tr("Rand"));
  for (const ProfileRow& row : run.Profile) {
    // Cut to hundredths as the dialogue lists its rows, so both show the same depths.
    table.rows.push_back(
        {row.RadiusCm, CutToHundredths(row.DepthCm), row.OffTheStep ? rim : std::string()});
  }
  return table;
}

std::string_view TaperAtLimit() {
  return Tr("unter 0,5 dB, der Grenze der Suche: zu tief für eine Speisung im Brennpunkt");
}

ResultValue BestTaperFigure(const DishRun& run) {
  if (!run.Best) return Because(NoFeedModel(run));
  if (run.Best->AtSearchLimit) return Because(TaperAtLimit());
  return run.Best->EdgeTaperDb;
}

ResultValue WantedWidth(const DishRun& run) {
  if (!run.Best) return Because(NoFeedModel(run));
  if (run.Best->AtSearchLimit) return Because(TaperAtLimit());
  return Figure(WantedFeedWidthDeg(run), Tr("180°: zu tief für eine Speisung im Brennpunkt"));
}

ResultGroup FeedGroup(const DishRun& run) {
  const CoffeeCanFeed& can = run.Can;
  const double focal_cm = run.Design.FocalLengthCm;
  ResultGroup group =
      NamedGroup("feed", std::string(Tr("Speisung: Rundhohlleiter (Dose) im TE11-Grundmodus")));
  group.quantities = {
      Labelled("inner_diameter_mm",
               can.DiameterGiven ? Tr("Innendurchmesser (gegeben)")
                                 : Tr("Innendurchmesser (Mitte des Bereichs)"),
               "mm", can.InnerDiameterMm, 1),
      Labelled("min_inner_diameter_mm", Tr("Innendurchmesser mindestens (TE11)"), "mm",
               can.MinInnerDiameterMm, 1),
      Labelled("max_inner_diameter_mm", Tr("Innendurchmesser höchstens (TM01)"), "mm",
               can.MaxInnerDiameterMm, 1),
      Labelled("guide_wavelength_mm", Tr("Hohlleiterwellenlänge"), "mm", can.GuideWavelengthMm, 1),
      Labelled("probe_distance_mm", Tr("Abstand des Stifts von der Rückwand"), "mm",
               can.ProbeDistanceMm, 1),
      Labelled("probe_length_mm", Tr("Länge des Stifts"), "mm", can.ProbeLengthMm, 1),
      Labelled("length_mm", Tr("Länge der Dose"), "mm", can.LengthMm, 1),
      Labelled("back_wall_from_vertex_cm", Tr("Rückwand vom Scheitel"), "cm",
               focal_cm > 0 ? ResultValue(focal_cm + can.LengthMm / 10)
                            : ResultValue(Because(Tr("Brennweite nicht positiv"))),
               1),
      Labelled("best_edge_taper_db", Tr("Günstigster Abfall am Randwinkel"), "dB",
               BestTaperFigure(run), 1),
      Labelled("wanted_beam_width_10db_deg", Tr("-10-dB-Breite, die der Spiegel wünscht"),
               Tr("Grad"), WantedWidth(run), 1),
  };
  AddLines(group.notes,
           Tr("Das Phasenzentrum der offenen Dose liegt nahe ihrer Öffnung: die Öffnung in den\n"
              "Brennpunkt setzen, die Dose reicht von dort vom Spiegel weg. Ihr eigenes Diagramm\n"
              "rechnet parayagi nicht; ihre -10-dB-Breite mit der gewünschten vergleichen."));
  return group;
}

ResultGroup FitGroup(const DishRun& run) {
  const MeasuredDish& measured = *run.Measured;
  const DishFit& fit = measured.Fit;
  const double wavelength = WavelengthMm(run.Inputs.FrequencyMhz);
  ResultGroup group =
      NamedGroup("fit", Format(Tr("Anpassung an die Messpunkte aus %s"), {measured.File}));
  group.quantities = {
      Labelled("point_count", Tr("Messpunkte"), "", static_cast<long long>(measured.Points.size()),
               0),
      Labelled("focal_length_cm", Tr("Brennweite"), "cm", fit.FocalLengthCm, 2),
      Labelled("f_over_d", "f/D", "", fit.FocalLengthCm / (run.Inputs.DiameterM * 100), 3),
      Labelled("centre_offset_cm", Tr("Lage der Achse auf der Radiusskala"), "cm",
               fit.CentreOffsetCm, 2),
      Labelled("vertex_depth_cm", Tr("Tiefe des Scheitels auf der Tiefenskala"), "cm",
               fit.VertexDepthCm, 2),
      Labelled("measured_from_rim", Tr("Tiefen von einer Latte über dem Rand"), "",
               fit.MeasuredFromRim, 0),
      Labelled("tilt_deg", Tr("Neigung der Achse gegen die Tiefenrichtung"), Tr("Grad"),
               fit.TiltDeg, 2),
  };
  for (Quantity& quantity : FitDeviationQuantities(
           fit.RmsDeviationMm, fit.SurfaceSigmaMm, fit.MaxDeviationMm, wavelength,
           static_cast<int>(kFewestFitPoints),
           Tr("vier Punkte legen die Kurve genau fest, über die Oberfläche sagen sie nichts"))) {
    group.quantities.push_back(std::move(quantity));
  }
  if (run.PlotFile) {
    group.quantities.push_back(
        Labelled("plot_file", Tr("Abweichungen gezeichnet in"), "", *run.PlotFile, 0));
  }
  ResultTable residuals{std::string("residuals"),
                        std::string(Tr("Abweichung je Punkt (gemessen minus angepasst)")),
                        {{"radius_cm", std::string(Tr("Radius")), "cm", 2},
                         {"depth_cm", std::string(Tr("Tiefe")), "cm", 2},
                         {"residual_mm", std::string(Tr("Abweichung")), "mm", 2}},
                        {}};
  for (std::size_t i = 0; i < measured.Points.size(); ++i) {
    residuals.rows.push_back(
        {measured.Points[i].RadiusCm, measured.Points[i].DepthCm, fit.ResidualsMm[i]});
  }
  group.tables.push_back(std::move(residuals));
  AddLines(group.notes,
           Tr("Abweichungen senkrecht zur angepassten Fläche; frei sind Brennweite, Neigung\n"
              "und Lage der Achse und der Scheitel. Der Oberflächenfehler zählt n - 4\n"
              "Freiheitsgrade (vier gehen in die Kurve); er gilt für Ruze und --surface-rms."));
  return group;
}

}  // namespace

Results ReflectorResults(const DishRun& run) {
  const ReflectorDesign& design = run.Design;
  const DishGeometry dish = MeasureDish(design);
  Results results{
      "reflector", std::string(Tr("Berechnung der Werte eines Parabol-Reflektors")), {}};
  ResultGroup& top = results.top;
  std::vector<Quantity>& q = top.quantities;
  const std::string_view degrees = Tr("Grad");
  q.push_back(Labelled("diameter_m", Tr("Durchmesser des Reflektors"), "m", design.Diameter,
                       run.DiameterDecimals));
  if (run.DepthM) q.push_back(Labelled("depth_m", Tr("Tiefe in der Mitte"), "m", *run.DepthM, 4));
  q.push_back(Labelled("focal_length_m", Tr("Brennweite"), "m", design.FocalLength,
                       run.FocalLengthDecimals));
  q.push_back(Labelled("frequency_mhz", Tr("Frequenz"), "MHz", design.Frequency, 3));
  q.push_back(Labelled("f_over_d", "f/D", "", dish.FOverD, 3));
  q.push_back(Labelled("rim_depth_cm", Tr("Tiefe am Rand"), "cm", dish.RimDepthCm, 2));
  q.push_back(Labelled("illumination_half_angle_deg", Tr("Halber Ausleuchtungswinkel"), degrees,
                       dish.IlluminationHalfAngleDeg, 1));
  q.push_back(Labelled("gain_dbi", Tr("Gewinn nach Faustformel (54 %)"), "dBi", design.Gain, 1));
  q.push_back(Labelled("beam_width_deg", Tr("Öffnungswinkel nach Faustformel"), degrees,
                       design.BeamWidth, 1));
  q.push_back(Labelled("edge_taper_db", Tr("Abfall der Speisung am Randwinkel"), "dB",
                       run.Inputs.EdgeTaperDb, 1));
  q.push_back(
      Labelled("surface_rms_mm", Tr("Oberflächenfehler rms"), "mm", run.Inputs.SurfaceRmsMm, 2));
  q.push_back(Labelled("feed_diameter_m", Tr("Durchmesser der Speisung (Abschattung)"), "m",
                       run.Inputs.FeedDiameterM, 3));
  AddEfficiencies(q, run);
  if (run.TemplateFile) {
    q.push_back(Labelled("template_file", Tr("Schablone 1:1"), "", *run.TemplateFile, 0));
    q.push_back(Labelled("template_pages", Tr("Seiten der Schablone"), "",
                         static_cast<long long>(run.TemplatePages), 0));
  }

  top.tables.push_back(ProfileTable(run));
  if (run.Source == FocalLengthSource::kDepth) {
    top.notes.emplace_back(Tr("Brennweite aus der Tiefe in der Mitte: f = D² / (16 Tiefe)."));
  } else if (run.Source == FocalLengthSource::kFit) {
    top.notes.emplace_back(Tr("Brennweite aus der Anpassung an die Messpunkte."));
  }
  if (run.DiameterFromFit) {
    top.notes.emplace_back(
        Tr("Durchmesser (ohne --diameter): zweimal der größte Abstand eines Messpunkts von der "
           "Achse."));
  }
  if (run.SurfaceRmsFromFit) {
    top.notes.emplace_back(
        Tr("Oberflächenfehler: aus den Abweichungen der Messpunkte (n - 4 Freiheitsgrade)."));
  }
  AddLines(
      top.notes,
      Tr("Modell: Speisung mit cos^q-Leistungsdiagramm aus dem Brennpunkt, q aus dem Abfall am\n"
         "Randwinkel; Abschattung mittig bei gleichmäßiger Ausleuchtung, Ruze für zufällige\n"
         "Oberflächenfehler. Streben, Phasenfehler und Kreuzpolarisation bleiben außen vor."));
  top.notes.emplace_back(
      Tr("Die Faustformel nimmt 54 % Flächenwirkungsgrad an, gleich welche Speisung."));
  if (!run.HelixFeed) top.groups.push_back(FeedGroup(run));
  if (run.Measured) top.groups.push_back(FitGroup(run));
  return results;
}

}  // namespace parayagi
