#include "feeds/helix_results.h"

#include <cmath>
#include <cstdio>

#include "nec/antenna_figures.h"

namespace parayagi {
namespace {

const char* SenseWord(Polarisation sense) {
  switch (sense) {
    case Polarisation::kRight:
      return "rechtsdrehend";
    case Polarisation::kLeft:
      return "linksdrehend";
    case Polarisation::kLinear:
      break;
  }
  return "linear";
}

}  // namespace

std::string HelixGroupTitle(double frequency_mhz) {
  char text[120];
  std::snprintf(text, sizeof text, "Speisung: Wendel (Helix) für %g MHz, nachgerechnet mit nec2c",
                frequency_mhz);
  return text;
}

ResultGroup HelixGroup(const HelixFeed& feed, const std::optional<std::string>& nec_file) {
  const HelixDesign& d = feed.Design;
  const HelixFigures& f = feed.Figures;
  const KrausHelix kraus = KrausFigures(d);
  ResultGroup group = NamedGroup(kHelixGroupKey, HelixGroupTitle(d.FrequencyMhz));
  const auto matched = [&](double value) -> ResultValue {
    if (feed.Match) return value;
    return Missing{"kein einzelnes Leitungsstück passt diese Impedanz an"};
  };
  group.quantities = {
      {"frequency_mhz", "Frequenz", "MHz", d.FrequencyMhz, 3},
      {"winding", "Wicklung, in Strahlrichtung gesehen", "",
       std::string(d.Sense == HelixSense::kRight ? "rechts (im Uhrzeigersinn)"
                                                 : "links (gegen den Uhrzeigersinn)"),
       0},
      {"turns", "Windungen", "", static_cast<long long>(d.Turns), 0},
      {"diameter_mm", "Durchmesser der Wicklung (Drahtmitte)", "mm", d.DiameterMm, 1},
      {"circumference_mm", "Umfang", "mm", d.CircumferenceMm, 1},
      {"pitch_mm", "Steigung je Windung", "mm", d.PitchMm, 1},
      {"pitch_angle_deg", "Steigungswinkel", "Grad", d.PitchAngleDeg, 1},
      {"wire_diameter_mm", "Drahtdurchmesser", "mm", d.WireDiameterMm, 1},
      {"ground_plate_diameter_mm", "Durchmesser der Grundplatte", "mm", d.GroundPlateDiameterMm, 0},
      {"pin_height_mm", "Stift von der Platte bis zum Beginn der Wicklung", "mm", d.PinHeightMm, 1},
      {"length_mm", "Länge über der Platte", "mm", d.LengthMm, 0},
      {"wanted_beam_width_10db_deg", "-10-dB-Breite, die der Spiegel wünscht", "Grad",
       feed.WantedBeamWidth10DbDeg, 1},
      {"gain_dbi", "Gewinn (nec2c)", "dBi", f.GainDbi, 2},
      {"beam_width_3db_deg", "Öffnungswinkel -3 dB (nec2c)", "Grad", f.BeamWidth3DbDeg, 1},
      {"beam_width_10db_deg", "-10-dB-Breite (nec2c)", "Grad", f.BeamWidth10DbDeg, 1},
      {"axial_ratio_db", "Achsverhältnis in der Achse (nec2c)", "dB", f.AxialRatioDb, 2},
      {"polarisation", "Polarisation in der Achse (nec2c)", "", std::string(SenseWord(f.Sense)), 0},
      {"front_to_back_db", "Vor-Rück-Verhältnis (nec2c)", "dB", f.FrontToBackDb, 1},
      {"impedance_real_ohm", "Fußpunktimpedanz, Wirkanteil (nec2c)", "Ohm", f.ImpedanceOhm.real(),
       1},
      {"impedance_imag_ohm", "Fußpunktimpedanz, Blindanteil (nec2c)", "Ohm", f.ImpedanceOhm.imag(),
       1},
      {"swr_50_without_match", "SWR an 50 Ohm ohne Anpassung", "",
       FiniteValue(StandingWaveRatio(f.ImpedanceOhm)), 2},
      {"match_impedance_ohm", "Anpassung: Wellenwiderstand des Leitungsstücks", "Ohm",
       matched(feed.Match ? feed.Match->ImpedanceOhm : 0), 1},
      {"match_length_mm", "Anpassung: Länge des Leitungsstücks (Luft)", "mm",
       matched(feed.MatchLengthMm), 1},
      {"match_tube_diameter_mm", "Anpassung: Rohr innen um den Stift (Luftkoax)", "mm",
       matched(feed.MatchTubeDiameterMm), 1},
      {"swr_50", "SWR an 50 Ohm mit der Anpassung", "", matched(feed.MatchedSwr), 2},
      {"phase_centre_mm", "Phasenzentrum über der Platte", "mm", f.PhaseCentreMm, 0},
      {"kraus_gain_dbi", "Gewinn nach Kraus (15 C² N S)", "dBi", kraus.GainDbi, 1},
      {"kraus_beam_width_3db_deg", "Öffnungswinkel nach Kraus", "Grad", kraus.BeamWidth3DbDeg, 1},
      {"kraus_resistance_ohm", "Fußpunktwiderstand nach Kraus (140 C)", "Ohm", kraus.ResistanceOhm,
       0},
      {"kraus_axial_ratio_db", "Achsverhältnis nach Kraus", "dB", kraus.AxialRatioDb, 2},
  };
  if (nec_file) group.quantities.push_back({"nec_file", "NEC-2-Kartenliste in", "", *nec_file, 0});
  if (feed.WidestTaken) {
    group.notes.push_back(
        "Der Spiegel wünscht eine breitere Keule, als 3 Windungen geben: die Wendel leuchtet");
    group.notes.push_back("ihn zu schmal aus.");
  }
  if (feed.NarrowestTaken) {
    group.notes.push_back(
        "Der Spiegel wünscht eine schmalere Keule, als 16 Windungen geben: die Wendel leuchtet");
    group.notes.push_back("über seinen Rand hinaus.");
  }
  group.notes.insert(
      group.notes.end(),
      {"nec2c rechnet die Wicklung in Stücken von λ/30, gespeist am Fuß des Stifts,",
       "und die Grundplatte als Drahtgitter (Maschen λ/10) im freien Raum. Das",
       "Phasenzentrum gehört in den Brennpunkt, die Achse der Wendel in die Mitte des",
       "Winkels, unter dem der Spiegel vom Brennpunkt aus erscheint.",
       "Anpassung: ein Stück Luftkoax zwischen Fußpunkt und 50-Ohm-Buchse, der Stift",
       "ist sein Innenleiter (Bramham); mit einem Messgerät nachstellen.",
       "Kraus' Faustformeln stehen zum Vergleich daneben."});
  return group;
}

}  // namespace parayagi
