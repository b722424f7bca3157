#pragma once
// The 50 ohm network a builder chose, designed for a Yagi's driven element from the feed
// impedance its NEC model gives, and what the coax sees through it at any frequency: the one
// place the SWR after a match comes from.

#include <complex>
#include <optional>
#include <string>
#include <variant>

#include "yagi/design/feed_match.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

struct MatchChoice {
  MatchKind Kind;
  double VelocityFactor = kDefaultVelocityFactor;
};

// The network `choice` names, designed for the impedance at the model's design frequency, or
// the reason (as spoken) it cannot be built there.
std::variant<FeedMatch, std::string> DesignNetwork(const YagiModel& model,
                                                   std::complex<double> design_ohm,
                                                   const MatchChoice& choice);

// The same, none for a network that cannot be built. The folded dipole is judged as its
// textbook step-up of the plain element's impedance, the element list having no folded wire.
std::optional<FeedMatch> MatchFor(const YagiModel& model, std::complex<double> design_ohm,
                                  const MatchChoice& choice);

// The reactance the network wants the driven element to show, which the driven element is set
// to (shortened or lengthened): capacitive for the hairpin, none for the folded dipole and the
// quarter-wave line; nothing for the gamma, whose capacitor takes any.
std::optional<double> WantedDrivenReactanceOhm(const FeedMatch& match);

// The SWR at 50 ohms through `match` at `frequency_mhz` of an element whose NEC model shows
// `plain_ohm` (the folded dipole's stepped up first).
double SwrThroughMatch(const FeedMatch& match, std::complex<double> plain_ohm,
                       double frequency_mhz);

}  // namespace parayagi
