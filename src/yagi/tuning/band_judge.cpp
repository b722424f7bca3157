#include "yagi/tuning/band_judge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "nec/model_run.h"
#include "nec/nec_deck.h"

namespace parayagi {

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

  // The match sets the driven element to the reactance its network wants (FitMatch): each
  // candidate is judged as if it had been, every step's reactance moved by what that takes at
  // the design frequency.
  std::optional<FeedMatch> network;
  std::complex<double> retuned{0, 0};
  if (match) {
    network = MatchFor(model, design_ohm, *match);
    if (!network) return std::nullopt;
    if (const std::optional<double> wanted = WantedDrivenReactanceOhm(*network)) {
      retuned = {0, *wanted - design_ohm.imag()};
      network = MatchFor(model, design_ohm + retuned, *match);
      if (!network) return std::nullopt;
    }
  }
  BandFigures figures{gain, HUGE_VAL, 0};
  for (const SweepStep& step : steps) {
    figures.FrontToBackDb =
        std::min(figures.FrontToBackDb, step.ForwardGainDbi() - step.BackGainDbi());
    figures.Swr =
        std::max(figures.Swr,
                 network ? SwrThroughMatch(*network, step.ImpedanceOhm + retuned, step.FrequencyMhz)
                         : StandingWaveRatio(step.ImpedanceOhm));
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
  const ModelRun run = RunNecModel(
      NecModelOf(model), {{{low_mhz, high_mhz, steps}, kYagiForwardBackCuts}}, path_variable);
  switch (run.Result) {
    case NecRun::Outcome::kAnalysed:
      return FiguresOfSweep(model, run.Steps, match);
    case NecRun::Outcome::kProgramMissing:
      return {std::nullopt, std::string(NeedsNec2c())};
    case NecRun::Outcome::kFailed:
      return {std::nullopt, run.Problem};
    case NecRun::Outcome::kInterrupted:
      break;
  }
  return {};
}

std::string JudgeDeck(const YagiModel& model, double low_mhz, double high_mhz, int steps) {
  return NecDeck(NecModelOf(model), {{{low_mhz, high_mhz, steps}, kYagiForwardBackCuts}});
}

}  // namespace parayagi
