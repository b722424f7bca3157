/*
 * Turns a finished OffsetRun into the results record: rows with a key, a translated label and a
 * unit, followed by tables, notes and groups. OffsetResults fills the top group in the order the
 * rows are pushed, lets AddBudget append the feed model's figures and ProfileTable supply the
 * depth table, and adds FitGroup and PointingGroup just when the run holds their data. Most values
 * are taken from the run as they are; metres, the compass azimuth and the elevation of the dish's
 * face are worked out here. A figure the model cannot give keeps its row and carries a reason in
 * place of the number.
 */
#include "offset/results/offset_results.h"

#include <cmath>
#include <string>
#include <utility>

#include "dialogue/number_format.h"
#include "dialogue/wavelength.h"
#include "feeds/surface_accuracy.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The shared reason for figures without a model. cos^q falls to 0 at 90 degrees, so no exponent q
// can set a finite taper on a rim that far from the feed's axis.
std::string_view RimTooWide() {
  return Tr(
      "der Rand liegt 90 Grad oder mehr neben der Achse der Speisung, dort gilt das "
      "cos^q-Modell nicht");
}

// Tests whether a value is there, not whether it is nonzero: 0.0 is passed on as a number, and the
// reason serves an empty optional alone.
ResultValue Figure(const std::optional<double>& value, std::string_view reason) {
  if (value) return *value;
  return Because(reason);
}

// The feed model's figures, or each missing with the reason.
void AddBudget(std::vector<Quantity>& q, const OffsetRun& run) {
  const std::optional<OffsetIllumination>& lit = run.Illumination;
  const std::string_view too_wide = RimTooWide();
  const std::string_view degrees = Tr("Grad");
  // Calls pick only when there is an illumination, so the lambdas below read its fields without a
  // check of their own. The stated return type brings the number and the reason to one type.
  const auto figure = [&](auto pick) -> ResultValue {
    if (!lit) return Because(too_wide);
    return pick(*lit);
  };
  // This row and the next are inputs of the model, so they show numbers even where the figures
  // worked out from them are missing.
  q.push_back(Labelled("edge_taper_db", Tr("Abfall der Speisung am Rand"), "dB",
                       run.Inputs.EdgeTaperDb, 1));
  q.push_back(
      Labelled("surface_rms_mm", Tr("Oberflächenfehler rms"), "mm", run.Inputs.SurfaceRmsMm, 2));
  q.push_back(Labelled("feed_exponent", Tr("Exponent q der Speisung (cos^q)"), "",
                       figure([](const OffsetIllumination& l) { return l.FeedExponent; }), 3));
  q.push_back(Labelled("feed_beam_width_10db_deg", Tr("-10-dB-Breite dieser Speisung"), degrees,
                       figure([](const OffsetIllumination& l) { return l.FeedBeamWidth10DbDeg; }),
                       1));
  q.push_back(Labelled("illumination_efficiency", Tr("Wirkungsgrad Ausleuchtung"), "",
                       figure([](const OffsetIllumination& l) { return l.IlluminationEfficiency; }),
                       3));
  q.push_back(Labelled("spillover_efficiency", Tr("Wirkungsgrad Überstrahlung"), "",
                       figure([](const OffsetIllumination& l) { return l.SpilloverEfficiency; }),
                       3));
  // Depends on the surface error and the wavelength alone, not on the feed model, so it is given
  // even for a rim that is too wide.
  q.push_back(Labelled("surface_efficiency", Tr("Wirkungsgrad Oberfläche (Ruze)"), "",
                       run.SurfaceEfficiency, 3));
  q.push_back(Labelled("aperture_efficiency", Tr("Flächenwirkungsgrad (Produkt)"), "",
                       Figure(ApertureEfficiency(run), too_wide), 3));
  // PredictedGainDbi is empty in two cases, and they need different reasons. Without an
  // illumination the rim is too wide; with one, the gain is missing because the aperture
  // efficiency is not above 0 and has no logarithm. The test of lit must come first: it ensures
  // that ApertureEfficiency holds a value to dereference.
  q.push_back(
      Labelled("predicted_gain_dbi", Tr("Gewinn nach dem Modell"), "dBi",
               lit && !(*ApertureEfficiency(run) > 0)
                   ? ResultValue(Because(Tr("die Oberfläche ist für diese Wellenlänge zu rau")))
                   : Figure(PredictedGainDbi(run), too_wide),
               2));
  const std::optional<OffsetBeam>& beam = run.Beam;
  const std::string_view no_half = Tr("die Hauptkeule fällt nicht auf die halbe Leistung ab");
  // A width can be missing at two levels: no beam at all means the rim is too wide, while a beam
  // without a width in this plane means that the main lobe never falls to half power. The next row
  // does the same for the other plane.
  q.push_back(Labelled(
      "predicted_beam_width_offset_plane_deg", Tr("Öffnungswinkel (-3 dB) in der Offsetebene"),
      degrees, beam ? Figure(beam->OffsetPlaneDeg, no_half) : ResultValue(Because(too_wide)), 2));
  q.push_back(
      Labelled("predicted_beam_width_across_deg", Tr("Öffnungswinkel (-3 dB) quer dazu"), degrees,
               beam ? Figure(beam->AcrossDeg, no_half) : ResultValue(Because(too_wide)), 2));
  const std::optional<WantedFeed>& wanted = run.Wanted;
  // A search that stopped at its limit has found no optimum, so its last taper is withheld and the
  // limit is named instead. The inner choice separates this from a run without a wanted feed,
  // which gets the reason about the rim.
  q.push_back(Labelled(
      "best_edge_taper_db", Tr("Günstigster Abfall am Rand"), "dB",
      wanted && !wanted->Taper.AtSearchLimit
          ? ResultValue(wanted->Taper.EdgeTaperDb)
          : ResultValue(
                Because(wanted ? Tr("die Suche endet an ihrer Grenze (0,5 bis 40 dB)") : too_wide)),
      1));
  q.push_back(
      Labelled("wanted_beam_width_10db_deg", Tr("-10-dB-Breite, die der Spiegel wünscht"), degrees,
               wanted ? ResultValue(wanted->BeamWidth10DbDeg) : ResultValue(Because(too_wide)), 1));
}

// One row for each entry of run.Profile, in its order. The third column has no heading and holds
// text: the translated word for the rim on rows flagged Rim, an empty string on the others.
ResultTable ProfileTable(const OffsetRun& run) {
  ResultTable table{std::string("profile"),
                    std::string(Tr("Tiefe unter der Latte vom untersten zum obersten Randpunkt")),
                    {{"along_edge_cm", std::string(Tr("Längs der Latte")), "cm", 1},
                     {"depth_cm", std::string(Tr("Tiefe")), "cm", 2},
                     {"mark", "", "", 0}},
                    {}};
  const std::string rim(Tr("Rand"));
  for (const EdgeDepth& row : run.Profile) {
    table.rows.push_back({row.AlongCm, row.DepthCm, row.Rim ? rim : std::string()});
  }
  return table;
}

// Needs run.Measured to be set, as it is dereferenced unchecked; OffsetResults tests it before the
// call.
ResultGroup FitGroup(const OffsetRun& run) {
  const MeasuredSurface& measured = *run.Measured;
  const SurfaceFit& fit = measured.Fit;
  // In millimetres, to match the deviations it is passed along with below.
  const double wavelength = WavelengthMm(run.Inputs.FrequencyMhz);
  ResultGroup group =
      NamedGroup("fit", Format(Tr("Anpassung an die Messpunkte aus %s"), {measured.File}));
  const std::string_view axis = Tr("Achse zum Brennpunkt, %s");
  group.quantities = {
      Labelled("point_count", Tr("Messpunkte"), "", static_cast<long long>(measured.Points.size()),
               0),
      Labelled("focal_length_cm", Tr("Brennweite"), "cm", fit.FocalLengthCm, 2),
      Labelled("focus_x_cm", Tr("Brennpunkt x"), "cm", fit.FocusCm[0], 2),
      Labelled("focus_y_cm", Tr("Brennpunkt y"), "cm", fit.FocusCm[1], 2),
      Labelled("focus_z_cm", Tr("Brennpunkt z"), "cm", fit.FocusCm[2], 2),
      Labelled("vertex_x_cm", Tr("Scheitel x"), "cm", fit.VertexCm[0], 2),
      Labelled("vertex_y_cm", Tr("Scheitel y"), "cm", fit.VertexCm[1], 2),
      Labelled("vertex_z_cm", Tr("Scheitel z"), "cm", fit.VertexCm[2], 2),
      Labelled("axis_x", Format(axis, {"x"}), "", fit.Axis[0], 4),
      Labelled("axis_y", Format(axis, {"y"}), "", fit.Axis[1], 4),
      Labelled("axis_z", Format(axis, {"z"}), "", fit.Axis[2], 4),
  };
  // Six unknowns fitted to six points leave n - 6 = 0 degrees of freedom, so the deviations say
  // nothing about the surface; ten points leave 4. The fewest points and the text explaining this
  // are handed over together.
  for (Quantity& quantity : FitDeviationQuantities(
           fit.RmsDeviationMm, fit.SurfaceSigmaMm, fit.MaxDeviationMm, wavelength,
           static_cast<int>(kFewestSurfacePoints),
           Tr("sechs Punkte legen die Fläche genau fest, über die Oberfläche sagen sie nichts"))) {
    group.quantities.push_back(std::move(quantity));
  }
  ResultTable residuals{
      std::string("residuals"),
      std::string(Tr("Abweichung je Punkt (senkrecht zur Fläche, positiv zum Brennpunkt)")),
      {{"x_cm", "x", "cm", 2},
       {"y_cm", "y", "cm", 2},
       {"z_cm", "z", "cm", 2},
       {"residual_mm", std::string(Tr("Abweichung")), "mm", 2}},
      {}};
  // Pairs point i with residual i, so ResidualsMm must be in the order of Points and at least as
  // long.
  for (std::size_t i = 0; i < measured.Points.size(); ++i) {
    const SurfacePoint& p = measured.Points[i];
    residuals.rows.push_back({p.XCm, p.YCm, p.ZCm, fit.ResidualsMm[i]});
  }
  // The table is moved from here, so its rows have to be complete by now.
  group.tables.push_back(std::move(residuals));
  AddLines(group.notes,
           Tr("Frei sind Brennweite, Scheitel und Achse (sechs Unbekannte); Brennpunkt, Scheitel "
              "und\nAchse in den Koordinaten der Messpunkte. Der Oberflächenfehler zählt n - 6\n"
              "Freiheitsgrade; er gilt für Ruze und --surface-rms."));
  return group;
}

// Needs run.Station to be set; OffsetResults tests it before the call.
ResultGroup PointingGroup(const OffsetRun& run) {
  const StationAim& station = *run.Station;
  const Pointing& aim = station.Aim;
  const std::string_view degrees = Tr("Grad");
  const double satellite = station.SatelliteLongitudeDeg;
  // The sign of the longitude becomes a letter and the number is shown without it: -30 reads as
  // 30° W, 25.9 as 25.9° O, and 0 counts as east.
  ResultGroup group =
      NamedGroup("pointing", Format(satellite < 0 ? Tr("Ausrichtung auf den Satelliten bei %s° W")
                                                  : Tr("Ausrichtung auf den Satelliten bei %s° O"),
                                    {LocalNumber(std::fabs(satellite), 1)}));
  group.quantities = {
      Labelled("latitude_deg", Tr("Breite des Standorts (Nord positiv)"), degrees,
               station.Place.LatitudeDeg, 4),
      Labelled("longitude_deg", Tr("Länge des Standorts (Ost positiv)"), degrees,
               station.Place.LongitudeDeg, 4),
      Labelled("satellite_longitude_deg", Tr("Länge des Satelliten (Ost positiv)"), degrees,
               satellite, 2),
      Labelled("azimuth_deg", Tr("Azimut (von geografisch Nord über Ost)"), degrees, aim.AzimuthDeg,
               1),
  };
  // Without a declination both compass rows are left out, rather than shown with a reason.
  if (station.DeclinationDeg) {
    group.quantities.push_back(Labelled("declination_deg", Tr("Missweisung (Ost positiv)"), degrees,
                                        *station.DeclinationDeg, 1));
    // East declination is subtracted from the true azimuth. fmod keeps the sign of its first
    // operand, so 720 is added to keep that positive: azimuth 2 with declination 5 gives 717, and
    // so 357 instead of -3.
    group.quantities.push_back(
        Labelled("magnetic_azimuth_deg", Tr("Azimut am Kompass (magnetisch)"), degrees,
                 std::fmod(aim.AzimuthDeg - *station.DeclinationDeg + 720, 360), 1));
  }
  // Appended after the optional compass rows, so that these stay next to the true azimuth. The
  // face's elevation may be negative: a beam at 20 degrees with an offset angle of 25 gives -5, a
  // face leaning forward past the vertical.
  group.quantities.insert(
      group.quantities.end(),
      {
          Labelled("elevation_deg", Tr("Elevation"), degrees, aim.ElevationDeg, 1),
          Labelled("face_elevation_deg",
                   Tr("Elevation der Spiegelfläche (Elevation - Offsetwinkel)"), degrees,
                   aim.ElevationDeg - run.Section.OffsetAngleDeg, 1),
          Labelled("skew_deg", Tr("Drehung des LNB (Skew)"), degrees, aim.SkewDeg, 1),
          Labelled("range_km", Tr("Entfernung zum Satelliten"), "km", aim.RangeKm, 0),
      });
  AddLines(group.notes,
           Tr("Skew positiv: das LNB gegen den Uhrzeigersinn drehen, von hinten durch den\n"
              "Spiegel zum Satelliten gesehen (vom Satelliten aus im Uhrzeigersinn); negativ\n"
              "andersherum.\n"
              "Erde als Kugel (Radius 6378,137 km), Satellit 42164 km vom Erdmittelpunkt.\n"
              "Die Spiegelfläche steht um den Offsetwinkel steiler, als die Keule zielt."));
  if (station.SatelliteByDefault) {
    group.notes.emplace_back(
        Tr("Satellit: Vorgabe 25,9° O, Es'hail-2 mit dem Transponder QO-100."));
  }
  return group;
}

}  // namespace

// The top group comes in a fixed order: rim and frequency, the section's geometry, the feed
// model's budget, the profile, then the notes.
Results OffsetResults(const OffsetRun& run) {
  const OffsetSection& s = run.Section;
  const OffsetInputs& in = run.Inputs;
  Results results{"offset", std::string(Tr("Berechnung eines Offsetspiegels")), {}};
  ResultGroup& top = results.top;
  std::vector<Quantity>& q = top.quantities;
  const std::string_view degrees = Tr("Grad");
  q.push_back(
      Labelled("width_m", Tr("Breite des Randes (kürzere Achse)"), "m", in.Rim.WidthCm / 100, 3));
  q.push_back(
      Labelled("height_m", Tr("Höhe des Randes (längere Achse)"), "m", in.Rim.HeightCm / 100, 3));
  // A typed depth is shown here among the inputs, in metres: 6 cm reads as 0.06. With a fit there
  // is none, and the depth from the section follows the focal length under another key and in
  // centimetres. One of the two rows appears, never both.
  if (in.DepthCm) {
    q.push_back(Labelled("depth_m", Tr("Tiefe unter der Latte"), "m", *in.DepthCm / 100, 4));
  }
  q.push_back(Labelled("frequency_mhz", Tr("Frequenz"), "MHz", in.FrequencyMhz, 3));
  q.push_back(Labelled("focal_length_cm", Tr("Brennweite des Mutterparaboloids"), "cm",
                       s.FocalLengthCm, 2));
  if (!in.DepthCm) {
    q.push_back(Labelled("edge_depth_cm", Tr("Tiefe unter der Latte, die dazu gehört"), "cm",
                         s.DepthCm, 2));
  }
  q.push_back(Labelled("offset_angle_deg", Tr("Offsetwinkel (Neigung der Randebene)"), degrees,
                       s.OffsetAngleDeg, 2));
  // The rim's width is the diameter because a plane cut of a paraboloid looks like a circle along
  // the axis. A rim 60 cm wide and 66 cm high is tilted by acos(60/66), about 24.6 degrees, which
  // shortens its height to 60 cm too.
  q.push_back(Labelled("aperture_diameter_cm", Tr("Durchmesser der projizierten Öffnung"), "cm",
                       in.Rim.WidthCm, 1));
  q.push_back(Labelled("parent_f_over_d", Tr("f/D des Mutterparaboloids"), "", s.ParentFOverD, 3));
  q.push_back(Labelled("effective_f_over_d", Tr("wirksames f/D der Offsetöffnung"), "",
                       s.EffectiveFOverD, 3));
  q.push_back(Labelled("lower_rim_from_axis_cm", Tr("unterster Randpunkt neben der Achse"), "cm",
                       s.LowerRimCm, 1));
  q.push_back(Labelled("upper_rim_from_axis_cm", Tr("oberster Randpunkt neben der Achse"), "cm",
                       s.UpperRimCm, 1));
  q.push_back(Labelled("feed_to_lower_rim_cm", Tr("Brennpunkt bis zum untersten Randpunkt"), "cm",
                       s.LowerRimDistanceCm, 1));
  q.push_back(Labelled("feed_to_upper_rim_cm", Tr("Brennpunkt bis zum obersten Randpunkt"), "cm",
                       s.UpperRimDistanceCm, 1));
  q.push_back(Labelled("lower_rim_angle_deg", Tr("Winkel zum untersten Randpunkt (von der Achse)"),
                       degrees, s.LowerRimAngleDeg, 1));
  q.push_back(Labelled("upper_rim_angle_deg", Tr("Winkel zum obersten Randpunkt (von der Achse)"),
                       degrees, s.UpperRimAngleDeg, 1));
  q.push_back(Labelled("subtended_angle_deg", Tr("Randwinkel am Brennpunkt in der Offsetebene"),
                       degrees, s.SubtendedAngleDeg, 1));
  q.push_back(Labelled("subtended_angle_across_deg", Tr("Randwinkel am Brennpunkt quer dazu"),
                       degrees, s.AcrossAngleDeg, 1));
  q.push_back(Labelled("feed_tilt_deg",
                       Tr("Neigung der Speisung gegen die Achse (Winkelhalbierende)"), degrees,
                       s.FeedTiltDeg, 1));
  AddBudget(q, run);
  top.tables.push_back(ProfileTable(run));
  // The formula in the first note comes from the parent's sag under a chord, B² / (16 f) along the
  // axis, times B / H to measure it square to the rim plane. With B = 60, H = 66 and a depth of 6
  // cm, f is 216000 / 6336, about 34.1 cm.
  top.notes.emplace_back(
      in.DepthCm ? Tr("Brennweite aus Breite, Höhe und Tiefe: f = B³ / (16 Tiefe H).")
                 : Tr("Brennweite aus der Anpassung an die Messpunkte; die Tiefe folgt aus ihr."));
  AddLines(top.notes,
           Tr("Winkel am Brennpunkt von der Richtung zum Scheitel, positiv zum Spiegel hin.\n"
              "Die Speisung zielt auf der Winkelhalbierenden; ihre Abstände zum untersten und\n"
              "obersten Randpunkt legen sie mit zwei Maßbändern fest.\n"
              "Modell: Speisung mit cos^q-Leistungsdiagramm längs der Winkelhalbierenden, q aus\n"
              "dem Abfall am Rand (der Rand erscheint vom Brennpunkt aus als Kreiskegel); keine\n"
              "Abschattung, Ruze für zufällige Oberflächenfehler."));
  // The row surface_rms_mm looks the same for a typed and an estimated value; this note tells them
  // apart.
  if (in.SurfaceRmsFromFit) {
    top.notes.emplace_back(Tr("Oberflächenfehler: der aus den Messpunkten geschätzte."));
  }
  if (run.Measured) top.groups.push_back(FitGroup(run));
  if (run.Station) top.groups.push_back(PointingGroup(run));
  return results;
}

}  // namespace parayagi
