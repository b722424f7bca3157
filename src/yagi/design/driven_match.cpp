/*
 * Sends the builder's choice of match to its design function and later works out the SWR the coax
 * sees through the result. Each design starts from the plain driven element's feed impedance, and
 * a network that can be built is stored with the frequency it was designed for, so that
 * CoaxImpedance can follow it to others. A folded dipole needs one step more, since the model has
 * only the plain element.
 */
#include "yagi/design/driven_match.h"

namespace parayagi {
namespace {

// Tags count from 1, hence the minus one; the model must have a fed element.
const ModelElement& Driven(const YagiModel& model) {
  return model.Elements[static_cast<std::size_t>(FeedTag(model) - 1)];
}

// What the network's far side sees: the folded element's impedance is the plain one's
// stepped up (the element list models the plain one).
std::complex<double> FeedSideOhm(const FeedMatch& match, std::complex<double> plain_ohm) {
  if (const auto* folded = std::get_if<FoldedDipoleMatch>(&match.Network)) {
    // For a plain element of 25 ohms StepUp is 200 / 25 = 8, so this gives 200 ohms, which
    // CoaxImpedance divides by 4 to reach 50.
    return folded->StepUp * plain_ohm;
  }
  return plain_ohm;
}

}  // namespace

std::variant<FeedMatch, std::string> DesignNetwork(const YagiModel& model,
                                                   std::complex<double> design_ohm,
                                                   const MatchChoice& choice) {
  const double f = model.FrequencyMhz;
  const ModelElement& driven = Driven(model);
  switch (choice.Kind) {
    case MatchKind::kFoldedDipole: {
      const FoldedDipoleMatch m =
          DesignFoldedDipole(design_ohm, f, driven.DiameterMm, choice.VelocityFactor);
      if (m.Problem) return *m.Problem;
      return FeedMatch{m, f};
    }
    case MatchKind::kHairpin: {
      const HairpinMatch m = DesignHairpin(design_ohm, f, driven.LengthCm, driven.DiameterMm);
      if (m.Problem) return *m.Problem;
      return FeedMatch{m, f};
    }
    case MatchKind::kGamma: {
      const GammaMatch m = DesignGamma(design_ohm, f, driven.DiameterMm);
      if (m.Problem) return *m.Problem;
      return FeedMatch{m, f};
    }
    case MatchKind::kQuarterWave:
      return FeedMatch{DesignQuarterWave(design_ohm, f, choice.VelocityFactor), f};
  }
  return std::string();
}

std::optional<FeedMatch> MatchFor(const YagiModel& model, std::complex<double> design_ohm,
                                  const MatchChoice& choice) {
  std::variant<FeedMatch, std::string> network = DesignNetwork(model, design_ohm, choice);
  if (FeedMatch* match = std::get_if<FeedMatch>(&network)) return *match;
  return std::nullopt;
}

std::optional<double> WantedDrivenReactanceOhm(const FeedMatch& match) {
  if (const auto* hairpin = std::get_if<HairpinMatch>(&match.Network)) {
    // An element of 20 ohms resistance has to show -sqrt(20 * 30), about -24.5 ohms.
    return hairpin->ElementReactanceOhm;
  }
  if (std::holds_alternative<GammaMatch>(match.Network)) return std::nullopt;
  return 0.0;
}

double SwrThroughMatch(const FeedMatch& match, std::complex<double> plain_ohm,
                       double frequency_mhz) {
  return StandingWaveRatio(CoaxImpedance(match, FeedSideOhm(match, plain_ohm), frequency_mhz));
}

}  // namespace parayagi
