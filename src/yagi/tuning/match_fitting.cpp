#include "yagi/tuning/match_fitting.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "nec/model_run.h"

namespace parayagi {
namespace {

// The driven element is set to the reactance a network wants, computed again and the network
// fitted anew this often: the change comes from a line model of the element, nec2c has the
// last word.
constexpr int kResonanceRounds = 3;

struct MatchRun {
  ModelRun Run;
  std::complex<double> DesignOhm;
};

MatchRun RunForMatch(const YagiModel& model, const BandEdges& band,
                     std::string_view path_variable) {
  // The check's own run: the figures of the match are the check's.
  ModelRun run = RunNecModel(NecModelOf(model), CheckSweeps(model, band), path_variable);
  const std::complex<double> z =
      run.Steps.empty() ? std::complex<double>() : run.Steps.front().ImpedanceOhm;
  return {std::move(run), z};
}

// The reason `choice` cannot be built, with the networks that could be at this impedance.
std::string WithOthers(const std::string& reason, const MatchChoice& choice, const YagiModel& model,
                       std::complex<double> design_ohm) {
  std::vector<std::string> others;
  for (const MatchKind kind : {MatchKind::kFoldedDipole, MatchKind::kHairpin, MatchKind::kGamma,
                               MatchKind::kQuarterWave}) {
    if (kind != choice.Kind && std::holds_alternative<FeedMatch>(DesignNetwork(
                                   model, design_ohm, {kind, choice.VelocityFactor}))) {
      others.push_back("--match " + std::string(MatchKindName(kind)));
    }
  }
  if (others.empty()) return reason;
  std::string text = reason + "; bauen ließe sich hier ";
  for (std::size_t i = 0; i < others.size(); ++i) {
    text += (i == 0 ? "" : (i + 1 == others.size() ? " oder " : ", ")) + others[i];
  }
  return text;
}

}  // namespace

MatchFitting FitMatch(const MatchChoice& choice, const BandEdges& band,
                      std::string_view path_variable, YagiModel& model, YagiBuild& build,
                      bool as_built) {
  MatchRun run = RunForMatch(model, band, path_variable);
  if (run.Run.Result != NecRun::Outcome::kAnalysed) {
    return {std::nullopt,
            run.Run.Result == NecRun::Outcome::kProgramMissing ? kNeedsNec2c : run.Run.Problem};
  }
  std::variant<FeedMatch, std::string> network = DesignNetwork(model, run.DesignOhm, choice);
  // The hairpin wants its element capacitive, the folded dipole and the quarter-wave line
  // want it resonant: the driven element is shortened (or lengthened) to that reactance and
  // computed again, the network fitted anew each time. The gamma's capacitor takes any.
  double shortened_cm = 0;
  if (choice.Kind != MatchKind::kGamma && !as_built) {
    auto& driven = model.Elements[static_cast<std::size_t>(FeedTag(model) - 1)];
    for (int round = 0; round < kResonanceRounds && std::holds_alternative<FeedMatch>(network);
         ++round) {
      const double target = WantedDrivenReactanceOhm(std::get<FeedMatch>(network)).value_or(0);
      const double cut = ShorteningForReactanceCm(run.DesignOhm, target, model.FrequencyMhz,
                                                  driven.LengthCm, driven.DiameterMm);
      driven.LengthCm -= cut;
      shortened_cm += cut;
      run = RunForMatch(model, band, path_variable);
      if (run.Run.Result != NecRun::Outcome::kAnalysed) return {std::nullopt, run.Run.Problem};
      network = DesignNetwork(model, run.DesignOhm, choice);
    }
    FollowModel(model, build, &CutElement::MatchChangeCm);
  }
  if (const auto* reason = std::get_if<std::string>(&network)) {
    return {std::nullopt, WithOthers(*reason, choice, model, run.DesignOhm)};
  }
  const FeedMatch& match = std::get<FeedMatch>(network);
  double band_worst = 0;
  for (std::size_t i = 1; i < run.Run.Steps.size(); ++i) {
    const SweepStep& step = run.Run.Steps[i];
    band_worst = std::max(band_worst, SwrThroughMatch(match, step.ImpedanceOhm, step.FrequencyMhz));
  }
  return {
      MatchedFeed{match, run.DesignOhm, SwrThroughMatch(match, run.DesignOhm, model.FrequencyMhz),
                  band_worst, shortened_cm},
      {}};
}

}  // namespace parayagi
