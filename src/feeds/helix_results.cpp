/*
 * Puts an analysed helix into the results record: dimensions to build it by, nec2c's figures, the
 * matching section, Kraus's estimates and notes on how to read them. HelixGroup takes the finished
 * HelixFeed and computes little itself, only Kraus's figures and the SWR without a match. A value
 * that does not exist is given as a reason in place of a number, so the list of quantities keeps
 * its shape. The title is a function of its own because a missing group needs it too, when there
 * are no figures to show.
 */
#include "feeds/helix_results.h"

#include <cmath>
#include <cstdio>

#include "nec/antenna_figures.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// one is added; linear leaves through the break to the last return.
std::string_view SenseWord(Polarisation sense) {
  switch (sense) {
    case Polarisation::kRight:
      return Tr("rechtsdrehend");
    case Polarisation::kLeft:
      return Tr("linksdrehend");
    case Polarisation::kLinear:
      break;
  }
  return Tr("linear");
}

}  // namespace

std::string HelixGroupTitle(double frequency_mhz) {
  char number[32];
  // %g drops trailing zeros and keeps six significant digits: 2400 stays 2400 and 1296.5 stays
  // 1296.5, but 1234567 would read 1.23457e+06.
  std::snprintf(number, sizeof number, "%g", frequency_mhz);
  return Format(Tr("Speisung: Wendel (Helix) für %s MHz, nachgerechnet mit nec2c"), {number});
}

// Only for a feed whose Result is kAnalysed; a failed one carries a design, but its figures were
// never filled in.
ResultGroup HelixGroup(const HelixFeed& feed, const std::optional<std::string>& nec_file) {
  const HelixDesign& d = feed.Design;
  const HelixFigures& f = feed.Figures;
  const KrausHelix kraus = KrausFigures(d);
  ResultGroup group = NamedGroup(kHelixGroupKey, HelixGroupTitle(d.FrequencyMhz));
  // Used for the four values that rest on a matching section. Without one, each shows the same
  // reason, as the feed's fields then hold no result.
  const auto matched = [&](double value) -> ResultValue {
    if (feed.Match) return value;
    return Because(Tr("kein einzelnes Leitungsstück passt diese Impedanz an"));
  };
  const std::string_view degrees = Tr("Grad");
  const std::string_view ohm = Tr("Ohm");
  // The first argument of each entry is its key, which stays untranslated, while the label beside
  // it goes through Tr. The section's impedance needs its own test of feed.Match, because the
  // argument is evaluated before matched can look: reading through an empty optional would be
  // undefined. The SWR without a match passes through FiniteValue since the ratio has no upper
  // bound; a purely reactive foot point reflects everything. Kraus's figures come last under keys
  // of their own, so they cannot be mistaken for nec2c's.
  group.quantities = {
      Labelled("frequency_mhz", Tr("Frequenz"), "MHz", d.FrequencyMhz, 3),
      Labelled("winding", Tr("Wicklung, in Strahlrichtung gesehen"), "",
               std::string(d.Sense == HelixSense::kRight ? Tr("rechts (im Uhrzeigersinn)")
                                                         : Tr("links (gegen den Uhrzeigersinn)")),
               0),
      Labelled("turns", Tr("Windungen"), "", static_cast<long long>(d.Turns), 0),
      Labelled("diameter_mm", Tr("Durchmesser der Wicklung (Drahtmitte)"), "mm", d.DiameterMm, 1),
      Labelled("circumference_mm", Tr("Umfang"), "mm", d.CircumferenceMm, 1),
      Labelled("pitch_mm", Tr("Steigung je Windung"), "mm", d.PitchMm, 1),
      Labelled("pitch_angle_deg", Tr("Steigungswinkel"), degrees, d.PitchAngleDeg, 1),
      Labelled("wire_diameter_mm", Tr("Drahtdurchmesser"), "mm", d.WireDiameterMm, 1),
      Labelled("ground_plate_diameter_mm", Tr("Durchmesser der Grundplatte"), "mm",
               d.GroundPlateDiameterMm, 0),
      Labelled("pin_height_mm", Tr("Stift von der Platte bis zum Beginn der Wicklung"), "mm",
               d.PinHeightMm, 1),
      Labelled("length_mm", Tr("Länge über der Platte"), "mm", d.LengthMm, 0),
      Labelled("wanted_beam_width_10db_deg", Tr("-10-dB-Breite, die der Spiegel wünscht"), degrees,
               feed.WantedBeamWidth10DbDeg, 1),
      Labelled("gain_dbi", Tr("Gewinn (nec2c)"), "dBi", f.GainDbi, 2),
      Labelled("beam_width_3db_deg", Tr("Öffnungswinkel -3 dB (nec2c)"), degrees, f.BeamWidth3DbDeg,
               1),
      Labelled("beam_width_10db_deg", Tr("-10-dB-Breite (nec2c)"), degrees, f.BeamWidth10DbDeg, 1),
      Labelled("axial_ratio_db", Tr("Achsverhältnis in der Achse (nec2c)"), "dB", f.AxialRatioDb,
               2),
      Labelled("polarisation", Tr("Polarisation in der Achse (nec2c)"), "",
               std::string(SenseWord(f.Sense)), 0),
      Labelled("front_to_back_db", Tr("Vor-Rück-Verhältnis (nec2c)"), "dB", f.FrontToBackDb, 1),
      Labelled("impedance_real_ohm", Tr("Fußpunktimpedanz, Wirkanteil (nec2c)"), ohm,
               f.ImpedanceOhm.real(), 1),
      Labelled("impedance_imag_ohm", Tr("Fußpunktimpedanz, Blindanteil (nec2c)"), ohm,
               f.ImpedanceOhm.imag(), 1),
      Labelled("swr_50_without_match", Tr("SWR an 50 Ohm ohne Anpassung"), "",
               FiniteValue(StandingWaveRatio(f.ImpedanceOhm)), 2),
      Labelled("match_impedance_ohm", Tr("Anpassung: Wellenwiderstand des Leitungsstücks"), ohm,
               matched(feed.Match ? feed.Match->ImpedanceOhm : 0), 1),
      Labelled("match_length_mm", Tr("Anpassung: Länge des Leitungsstücks (Luft)"), "mm",
               matched(feed.MatchLengthMm), 1),
      Labelled("match_tube_diameter_mm", Tr("Anpassung: Rohr innen um den Stift (Luftkoax)"), "mm",
               matched(feed.MatchTubeDiameterMm), 1),
      Labelled("swr_50", Tr("SWR an 50 Ohm mit der Anpassung"), "", matched(feed.MatchedSwr), 2),
      Labelled("phase_centre_mm", Tr("Phasenzentrum über der Platte"), "mm", f.PhaseCentreMm, 0),
      Labelled("kraus_gain_dbi", Tr("Gewinn nach Kraus (15 C² N S)"), "dBi", kraus.GainDbi, 1),
      Labelled("kraus_beam_width_3db_deg", Tr("Öffnungswinkel nach Kraus"), degrees,
               kraus.BeamWidth3DbDeg, 1),
      Labelled("kraus_resistance_ohm", Tr("Fußpunktwiderstand nach Kraus (140 C)"), ohm,
               kraus.ResistanceOhm, 0),
      Labelled("kraus_axial_ratio_db", Tr("Achsverhältnis nach Kraus"), "dB", kraus.AxialRatioDb,
               2),
  };
  // Added only when a deck was asked for; the caller has written the file by then, so the entry
  // names one that exists.
  if (nec_file) {
    group.quantities.push_back(Labelled("nec_file", Tr("NEC-2-Kartenliste in"), "", *nec_file, 0));
  }
  // Fewer turns give a wider beam, so the shortest helix is the limit on this side. The 3 stands
  // in the text itself and has to change together with kFewestHelixTurns, in the translations as
  // well.
  if (feed.WidestTaken) {
    AddLines(group.notes,
             Tr("Der Spiegel wünscht eine breitere Keule, als 3 Windungen geben: die Wendel "
                "leuchtet\nihn zu schmal aus."));
  }
  // The opposite limit: the longest helix is still too wide and part of its power misses the dish.
  // The 16 is tied to kMostHelixTurns in the same way.
  if (feed.NarrowestTaken) {
    AddLines(group.notes,
             Tr("Der Spiegel wünscht eine schmalere Keule, als 16 Windungen geben: die Wendel "
                "leuchtet\nüber seinen Rand hinaus."));
  }
  // The fractions of a wavelength quoted here describe the model HelixModel and GroundDiscWires
  // build, so a change to the segment or mesh size has to be carried into this text.
  AddLines(group.notes,
           Tr("nec2c rechnet die Wicklung in Stücken von λ/30, gespeist am Fuß des Stifts,\n"
              "und die Grundplatte als Drahtgitter (Maschen λ/10) im freien Raum. Das\n"
              "Phasenzentrum gehört in den Brennpunkt, die Achse der Wendel in die Mitte des\n"
              "Winkels, unter dem der Spiegel vom Brennpunkt aus erscheint.\n"
              "Anpassung: ein Stück Luftkoax zwischen Fußpunkt und 50-Ohm-Buchse, der Stift\n"
              "ist sein Innenleiter (Bramham); mit einem Messgerät nachstellen.\n"
              "Kraus' Faustformeln stehen zum Vergleich daneben."));
  return group;
}

}  // namespace parayagi
