#pragma once
// Networks that feed a Yagi from 50 ohm coax, designed from the feed impedance the NEC model
// gives at the design frequency: pure functions of that impedance and the frequency.
//
// Each design states its values and the SWR at 50 ohms it gives on the impedance it was
// designed for; CoaxImpedance carries any other impedance at any other frequency of the sweep
// through the same network, for the SWR across the band.

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "nec/antenna_figures.h"

namespace parayagi {

inline constexpr double kMatchReferenceOhm = kReferenceOhm;
inline constexpr double kDefaultVelocityFactor = 0.66;

enum class MatchKind { kFoldedDipole, kHairpin, kGamma, kQuarterWave };

// "folded-dipole", "hairpin", "gamma", "quarter-wave"; none for any other word.
std::optional<MatchKind> MatchKindNamed(std::string_view name);
std::string_view MatchKindName(MatchKind kind);

// A driven element folded of two conductors with a half-wave coax balun (4:1) to the coax.
// The step-up is chosen so that the folded element shows 200 ohms resistive where the plain
// element shows R; with the element's own diameter for the fed conductor, the second
// conductor's diameter sets it, at a hundredth of a wavelength apart or wider where needed.
struct FoldedDipoleMatch {
  double StepUp;           // impedance ratio folded : plain
  double SpacingMm;        // conductor centre to centre
  double FedDiameterMm;    // the conductor with the feed gap, the element's own
  double OtherDiameterMm;  // the unbroken conductor
  double BalunLengthCm;    // electrical half wave times the velocity factor
  double Swr50;            // on the plain element's impedance, folded and through the balun
  std::optional<std::string> Problem;  // why it cannot be built (as spoken); none when it can
};
FoldedDipoleMatch DesignFoldedDipole(std::complex<double> plain_ohm, double frequency_mhz,
                                     double element_diameter_mm, double velocity_factor);

// How much shorter (negative: longer) an element `length_cm` long must be for its reactance to
// go from that of `element_ohm` to `target_reactance_ohm`: near resonance a dipole is an open
// line of Schelkunoff's impedance 120 (ln(l/a) - 1), X = -Z0 cot(beta l / 2), whose slope is
// Z0 pi / lambda per unit of its whole length.
double ShorteningForReactanceCm(std::complex<double> element_ohm, double target_reactance_ohm,
                                double frequency_mhz, double element_length_cm,
                                double element_diameter_mm);

// A hairpin (shunt inductance across the feed) on a driven element shortened until it shows
// R - jX with R^2 + X^2 = 50 R; only for R below 50 ohms.
struct HairpinMatch {
  double ElementReactanceOhm;  // what the shortened element is to show, negative
  double ShorteningCm;         // of the whole element, by its transmission-line slope
  double ShuntReactanceOhm;    // the hairpin's at the design frequency
  double InductanceNh;
  double LegDiameterMm;  // the element's own
  double SpacingMm;      // of the hairpin's two legs, centre to centre
  double LengthCm;       // of the shorted two-wire line giving that reactance
  double Swr50;          // this hairpin on the impedance it was designed from
  std::optional<std::string> Problem;
};
HairpinMatch DesignHairpin(std::complex<double> element_ohm, double frequency_mhz,
                           double element_length_cm, double element_diameter_mm);

// A gamma rod of half the element's diameter beside one half of the driven element, shorted
// to it at its far end, with a series capacitor at the coax.
struct GammaMatch {
  double RodDiameterMm;
  double SpacingMm;  // rod centre to element centre
  double RodLengthCm;
  double SeriesReactanceOhm;  // the capacitor's, positive as a magnitude
  double CapacitancePf;
  double Swr50;
  std::optional<std::string> Problem;
};
GammaMatch DesignGamma(std::complex<double> element_ohm, double frequency_mhz,
                       double element_diameter_mm);

// A quarter-wave line between the feed and the coax, of sqrt(50 |Z|) ohms: the impedance that
// gives the least SWR on a load Z, and exactly 1 on a resistive one.
struct QuarterWaveMatch {
  double LineImpedanceOhm;
  double LengthCm;  // quarter wave times the velocity factor
  double Swr50;
};
QuarterWaveMatch DesignQuarterWave(std::complex<double> element_ohm, double frequency_mhz,
                                   double velocity_factor);

// A designed network, with the frequency it was designed for.
struct FeedMatch {
  std::variant<FoldedDipoleMatch, HairpinMatch, GammaMatch, QuarterWaveMatch> Network;
  double DesignFrequencyMhz;
};

// What the coax sees at `frequency_mhz` through the network when the NEC model's feed shows
// `feed_ohm`: the folded element's impedance for the folded dipole (its NEC model is folded),
// the shortened element's for the hairpin, the plain element's for the gamma rod and the line.
std::complex<double> CoaxImpedance(const FeedMatch& match, std::complex<double> feed_ohm,
                                   double frequency_mhz);

}  // namespace parayagi
