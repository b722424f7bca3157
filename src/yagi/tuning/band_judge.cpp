#include "yagi/tuning/band_judge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "nec/model_run.h"
#include "nec/nec_deck.h"

namespace parayagi {
namespace {

// The judge needs the forward and back directions only: the pattern cards of the check would
// take nearly half of each run.
constexpr PatternCuts kJudgeCuts{2, 2, 0, 0, 180, 90};

const ModelElement& Driven(const YagiModel& model) {
  return model.Elements[static_cast<std::size_t>(FeedTag(model) - 1)];
}

// What the network's far side sees: the folded element's impedance is the plain one's
// stepped up (the element list models the plain one).
std::complex<double> FeedSideOhm(const FeedMatch& match, std::complex<double> plain_ohm) {
  if (const auto* folded = std::get_if<FoldedDipoleMatch>(&match.Network)) {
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

double SwrThroughMatch(const FeedMatch& match, std::complex<double> plain_ohm,
                       double frequency_mhz) {
  return StandingWaveRatio(CoaxImpedance(match, FeedSideOhm(match, plain_ohm), frequency_mhz));
}

std::optional<BandFigures> FiguresOfSweep(const YagiModel& model,
                                          const std::vector<SweepStep>& steps,
                                          const std::optional<MatchChoice>& match) {
  if (steps.empty()) return std::nullopt;
  // The two steps round the design frequency, or the nearest end twice outside the sweep.
  const double f0 = model.FrequencyMhz;
  std::size_t upper = 0;
  while (upper + 1 < steps.size() && steps[upper].FrequencyMhz < f0) ++upper;
  const std::size_t lower = upper > 0 ? upper - 1 : 0;
  const double span = steps[upper].FrequencyMhz - steps[lower].FrequencyMhz;
  const double t = span > 0 ? std::clamp((f0 - steps[lower].FrequencyMhz) / span, 0.0, 1.0) : 0.0;
  const double gain = (1 - t) * steps[lower].ForwardGainDbi() + t * steps[upper].ForwardGainDbi();
  const std::complex<double> design_ohm =
      (1 - t) * steps[lower].ImpedanceOhm + t * steps[upper].ImpedanceOhm;

  std::optional<FeedMatch> network;
  if (match) {
    network = MatchFor(model, design_ohm, *match);
    if (!network) return std::nullopt;
  }
  BandFigures figures{gain, HUGE_VAL, 0};
  for (const SweepStep& step : steps) {
    figures.FrontToBackDb =
        std::min(figures.FrontToBackDb, step.ForwardGainDbi() - step.BackGainDbi());
    const std::complex<double> coax =
        network
            ? CoaxImpedance(*network, FeedSideOhm(*network, step.ImpedanceOhm), step.FrequencyMhz)
            : step.ImpedanceOhm;
    figures.Swr = std::max(figures.Swr, StandingWaveRatio(coax));
  }
  return figures;
}

std::optional<BandFigures> JudgeByNec(const YagiModel& model, double low_mhz, double high_mhz,
                                      const std::optional<MatchChoice>& match,
                                      std::string_view path_variable, int steps) {
  return JudgeRunByNec(model, low_mhz, high_mhz, match, path_variable, steps).Figures;
}

Judgement JudgeRunByNec(const YagiModel& model, double low_mhz, double high_mhz,
                        const std::optional<MatchChoice>& match, std::string_view path_variable,
                        int steps) {
  const ModelRun run =
      RunNecModel(NecModelOf(model), {{{low_mhz, high_mhz, steps}, kJudgeCuts}}, path_variable);
  switch (run.Result) {
    case NecRun::Outcome::kAnalysed:
      return FiguresOfSweep(model, run.Steps, match);
    case NecRun::Outcome::kProgramMissing:
      return {std::nullopt, kNeedsNec2c};
    case NecRun::Outcome::kFailed:
      return {std::nullopt, run.Problem};
    case NecRun::Outcome::kInterrupted:
      break;
  }
  return {};
}

std::string JudgeDeck(const YagiModel& model, double low_mhz, double high_mhz, int steps) {
  return NecDeck(NecModelOf(model), {{{low_mhz, high_mhz, steps}, kJudgeCuts}});
}

}  // namespace parayagi
