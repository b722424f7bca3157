#include "offset/results/offset_results.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "dialogue/wavelength.h"
#include "feeds/surface_accuracy.h"

namespace parayagi {
namespace {

constexpr const char* kRimTooWide =
    "der Rand liegt 90 Grad oder mehr neben der Achse der Speisung, dort gilt das cos^q-Modell "
    "nicht";
constexpr const char* kSixPoints =
    "sechs Punkte legen die Fläche genau fest, über die Oberfläche sagen sie nichts";

ResultValue Figure(const std::optional<double>& value, const char* reason) {
  if (value) return *value;
  return Missing{reason};
}

// The feed model's figures, or each missing with the reason.
void AddBudget(std::vector<Quantity>& q, const OffsetRun& run) {
  const std::optional<OffsetIllumination>& lit = run.Illumination;
  const auto figure = [&](auto pick) -> ResultValue {
    if (!lit) return Missing{kRimTooWide};
    return pick(*lit);
  };
  q.push_back({"edge_taper_db", "Abfall der Speisung am Rand", "dB", run.Inputs.EdgeTaperDb, 1});
  q.push_back({"surface_rms_mm", "Oberflächenfehler rms", "mm", run.Inputs.SurfaceRmsMm, 2});
  q.push_back({"feed_exponent", "Exponent q der Speisung (cos^q)", "",
               figure([](const OffsetIllumination& l) { return l.FeedExponent; }), 3});
  q.push_back({"feed_beam_width_10db_deg", "-10-dB-Breite dieser Speisung", "Grad",
               figure([](const OffsetIllumination& l) { return l.FeedBeamWidth10DbDeg; }), 1});
  q.push_back({"illumination_efficiency", "Wirkungsgrad Ausleuchtung", "",
               figure([](const OffsetIllumination& l) { return l.IlluminationEfficiency; }), 3});
  q.push_back({"spillover_efficiency", "Wirkungsgrad Überstrahlung", "",
               figure([](const OffsetIllumination& l) { return l.SpilloverEfficiency; }), 3});
  q.push_back(
      {"surface_efficiency", "Wirkungsgrad Oberfläche (Ruze)", "", run.SurfaceEfficiency, 3});
  q.push_back({"aperture_efficiency", "Flächenwirkungsgrad (Produkt)", "",
               Figure(ApertureEfficiency(run), kRimTooWide), 3});
  q.push_back({"predicted_gain_dbi", "Gewinn nach dem Modell", "dBi",
               lit && !(*ApertureEfficiency(run) > 0)
                   ? ResultValue(Missing{"die Oberfläche ist für diese Wellenlänge zu rau"})
                   : Figure(PredictedGainDbi(run), kRimTooWide),
               2});
  const std::optional<OffsetBeam>& beam = run.Beam;
  const char* no_half = "die Hauptkeule fällt nicht auf die halbe Leistung ab";
  q.push_back(
      {"predicted_beam_width_offset_plane_deg", "Öffnungswinkel (-3 dB) in der Offsetebene", "Grad",
       beam ? Figure(beam->OffsetPlaneDeg, no_half) : ResultValue(Missing{kRimTooWide}), 2});
  q.push_back({"predicted_beam_width_across_deg", "Öffnungswinkel (-3 dB) quer dazu", "Grad",
               beam ? Figure(beam->AcrossDeg, no_half) : ResultValue(Missing{kRimTooWide}), 2});
  const std::optional<WantedFeed>& wanted = run.Wanted;
  q.push_back({"best_edge_taper_db", "Günstigster Abfall am Rand", "dB",
               wanted && !wanted->Taper.AtSearchLimit
                   ? ResultValue(wanted->Taper.EdgeTaperDb)
                   : ResultValue(Missing{wanted ? "die Suche endet an ihrer Grenze (0,5 bis 40 dB)"
                                                : kRimTooWide}),
               1});
  q.push_back({"wanted_beam_width_10db_deg", "-10-dB-Breite, die der Spiegel wünscht", "Grad",
               wanted ? ResultValue(wanted->BeamWidth10DbDeg) : ResultValue(Missing{kRimTooWide}),
               1});
}

ResultTable ProfileTable(const OffsetRun& run) {
  ResultTable table{"profile",
                    "Tiefe unter der Latte vom untersten zum obersten Randpunkt",
                    {{"along_edge_cm", "Längs der Latte", "cm", 1},
                     {"depth_cm", "Tiefe", "cm", 2},
                     {"mark", "", "", 0}},
                    {}};
  for (const EdgeDepth& row : run.Profile) {
    table.rows.push_back({row.AlongCm, row.DepthCm, std::string(row.Rim ? "Rand" : "")});
  }
  return table;
}

ResultGroup FitGroup(const OffsetRun& run) {
  const MeasuredSurface& measured = *run.Measured;
  const SurfaceFit& fit = measured.Fit;
  const double wavelength = WavelengthMm(run.Inputs.FrequencyMhz);
  ResultGroup group = NamedGroup("fit", "Anpassung an die Messpunkte aus " + measured.File);
  group.quantities = {
      {"point_count", "Messpunkte", "", static_cast<long long>(measured.Points.size()), 0},
      {"focal_length_cm", "Brennweite", "cm", fit.FocalLengthCm, 2},
      {"focus_x_cm", "Brennpunkt x", "cm", fit.FocusCm[0], 2},
      {"focus_y_cm", "Brennpunkt y", "cm", fit.FocusCm[1], 2},
      {"focus_z_cm", "Brennpunkt z", "cm", fit.FocusCm[2], 2},
      {"vertex_x_cm", "Scheitel x", "cm", fit.VertexCm[0], 2},
      {"vertex_y_cm", "Scheitel y", "cm", fit.VertexCm[1], 2},
      {"vertex_z_cm", "Scheitel z", "cm", fit.VertexCm[2], 2},
      {"axis_x", "Achse zum Brennpunkt, x", "", fit.Axis[0], 4},
      {"axis_y", "Achse zum Brennpunkt, y", "", fit.Axis[1], 4},
      {"axis_z", "Achse zum Brennpunkt, z", "", fit.Axis[2], 4},
  };
  for (Quantity& quantity :
       FitDeviationQuantities(fit.RmsDeviationMm, fit.SurfaceSigmaMm, fit.MaxDeviationMm,
                              wavelength, static_cast<int>(kFewestSurfacePoints), kSixPoints)) {
    group.quantities.push_back(std::move(quantity));
  }
  ResultTable residuals{"residuals",
                        "Abweichung je Punkt (senkrecht zur Fläche, positiv zum Brennpunkt)",
                        {{"x_cm", "x", "cm", 2},
                         {"y_cm", "y", "cm", 2},
                         {"z_cm", "z", "cm", 2},
                         {"residual_mm", "Abweichung", "mm", 2}},
                        {}};
  for (std::size_t i = 0; i < measured.Points.size(); ++i) {
    const SurfacePoint& p = measured.Points[i];
    residuals.rows.push_back({p.XCm, p.YCm, p.ZCm, fit.ResidualsMm[i]});
  }
  group.tables.push_back(std::move(residuals));
  group.notes = {
      "Frei sind Brennweite, Scheitel und Achse (sechs Unbekannte); Brennpunkt, Scheitel und",
      "Achse in den Koordinaten der Messpunkte. Der Oberflächenfehler zählt n - 6",
      "Freiheitsgrade; er gilt für Ruze und --surface-rms."};
  return group;
}

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::fabs(value));
  std::string word = text;
  for (char& c : word) c = c == '.' ? ',' : c;
  return word;
}

ResultGroup PointingGroup(const OffsetRun& run) {
  const StationAim& station = *run.Station;
  const Pointing& aim = station.Aim;
  ResultGroup group = NamedGroup(
      "pointing", "Ausrichtung auf den Satelliten bei " + Degrees(station.SatelliteLongitudeDeg) +
                      (station.SatelliteLongitudeDeg < 0 ? "° W" : "° O"));
  group.quantities = {
      {"latitude_deg", "Breite des Standorts (Nord positiv)", "Grad", station.Place.LatitudeDeg, 4},
      {"longitude_deg", "Länge des Standorts (Ost positiv)", "Grad", station.Place.LongitudeDeg, 4},
      {"satellite_longitude_deg", "Länge des Satelliten (Ost positiv)", "Grad",
       station.SatelliteLongitudeDeg, 2},
      {"azimuth_deg", "Azimut (von geografisch Nord über Ost)", "Grad", aim.AzimuthDeg, 1},
  };
  if (station.DeclinationDeg) {
    group.quantities.push_back(
        {"declination_deg", "Missweisung (Ost positiv)", "Grad", *station.DeclinationDeg, 1});
    group.quantities.push_back({"magnetic_azimuth_deg", "Azimut am Kompass (magnetisch)", "Grad",
                                std::fmod(aim.AzimuthDeg - *station.DeclinationDeg + 720, 360), 1});
  }
  group.quantities.insert(
      group.quantities.end(),
      {
          {"elevation_deg", "Elevation", "Grad", aim.ElevationDeg, 1},
          {"face_elevation_deg", "Elevation der Spiegelfläche (Elevation - Offsetwinkel)", "Grad",
           aim.ElevationDeg - run.Section.OffsetAngleDeg, 1},
          {"skew_deg", "Drehung des LNB (Skew)", "Grad", aim.SkewDeg, 1},
          {"range_km", "Entfernung zum Satelliten", "km", aim.RangeKm, 0},
      });
  group.notes = {"Skew positiv: das LNB gegen den Uhrzeigersinn drehen, von hinten durch den",
                 "Spiegel zum Satelliten gesehen (vom Satelliten aus im Uhrzeigersinn); negativ",
                 "andersherum.",
                 "Erde als Kugel (Radius 6378,137 km), Satellit 42164 km vom Erdmittelpunkt.",
                 "Die Spiegelfläche steht um den Offsetwinkel steiler, als die Keule zielt."};
  if (station.SatelliteByDefault) {
    group.notes.push_back("Satellit: Vorgabe 25,9° O, Es'hail-2 mit dem Transponder QO-100.");
  }
  return group;
}

}  // namespace

Results OffsetResults(const OffsetRun& run) {
  const OffsetSection& s = run.Section;
  const OffsetInputs& in = run.Inputs;
  Results results{"offset", "Berechnung eines Offsetspiegels", {}};
  ResultGroup& top = results.top;
  std::vector<Quantity>& q = top.quantities;
  q.push_back({"width_m", "Breite des Randes (kürzere Achse)", "m", in.Rim.WidthCm / 100, 3});
  q.push_back({"height_m", "Höhe des Randes (längere Achse)", "m", in.Rim.HeightCm / 100, 3});
  if (in.DepthCm) q.push_back({"depth_m", "Tiefe unter der Latte", "m", *in.DepthCm / 100, 4});
  q.push_back({"frequency_mhz", "Frequenz", "MHz", in.FrequencyMhz, 3});
  q.push_back({"focal_length_cm", "Brennweite des Mutterparaboloids", "cm", s.FocalLengthCm, 2});
  if (!in.DepthCm) {
    q.push_back({"edge_depth_cm", "Tiefe unter der Latte, die dazu gehört", "cm", s.DepthCm, 2});
  }
  q.push_back(
      {"offset_angle_deg", "Offsetwinkel (Neigung der Randebene)", "Grad", s.OffsetAngleDeg, 2});
  q.push_back(
      {"aperture_diameter_cm", "Durchmesser der projizierten Öffnung", "cm", in.Rim.WidthCm, 1});
  q.push_back({"parent_f_over_d", "f/D des Mutterparaboloids", "", s.ParentFOverD, 3});
  q.push_back({"effective_f_over_d", "wirksames f/D der Offsetöffnung", "", s.EffectiveFOverD, 3});
  q.push_back(
      {"lower_rim_from_axis_cm", "unterster Randpunkt neben der Achse", "cm", s.LowerRimCm, 1});
  q.push_back(
      {"upper_rim_from_axis_cm", "oberster Randpunkt neben der Achse", "cm", s.UpperRimCm, 1});
  q.push_back({"feed_to_lower_rim_cm", "Brennpunkt bis zum untersten Randpunkt", "cm",
               s.LowerRimDistanceCm, 1});
  q.push_back({"feed_to_upper_rim_cm", "Brennpunkt bis zum obersten Randpunkt", "cm",
               s.UpperRimDistanceCm, 1});
  q.push_back({"lower_rim_angle_deg", "Winkel zum untersten Randpunkt (von der Achse)", "Grad",
               s.LowerRimAngleDeg, 1});
  q.push_back({"upper_rim_angle_deg", "Winkel zum obersten Randpunkt (von der Achse)", "Grad",
               s.UpperRimAngleDeg, 1});
  q.push_back({"subtended_angle_deg", "Randwinkel am Brennpunkt in der Offsetebene", "Grad",
               s.SubtendedAngleDeg, 1});
  q.push_back({"subtended_angle_across_deg", "Randwinkel am Brennpunkt quer dazu", "Grad",
               s.AcrossAngleDeg, 1});
  q.push_back({"feed_tilt_deg", "Neigung der Speisung gegen die Achse (Winkelhalbierende)", "Grad",
               s.FeedTiltDeg, 1});
  AddBudget(q, run);
  top.tables.push_back(ProfileTable(run));
  top.notes = {in.DepthCm
                   ? "Brennweite aus Breite, Höhe und Tiefe: f = B³ / (16 Tiefe H)."
                   : "Brennweite aus der Anpassung an die Messpunkte; die Tiefe folgt aus ihr.",
               "Winkel am Brennpunkt von der Richtung zum Scheitel, positiv zum Spiegel hin.",
               "Die Speisung zielt auf der Winkelhalbierenden; ihre Abstände zum untersten und",
               "obersten Randpunkt legen sie mit zwei Maßbändern fest.",
               "Modell: Speisung mit cos^q-Leistungsdiagramm längs der Winkelhalbierenden, q aus",
               "dem Abfall am Rand (der Rand erscheint vom Brennpunkt aus als Kreiskegel); keine",
               "Abschattung, Ruze für zufällige Oberflächenfehler."};
  if (in.SurfaceRmsFromFit) {
    top.notes.push_back("Oberflächenfehler: der aus den Messpunkten geschätzte.");
  }
  if (run.Measured) top.groups.push_back(FitGroup(run));
  if (run.Station) top.groups.push_back(PointingGroup(run));
  return results;
}

}  // namespace parayagi
