/*
 * Finds the driven element's resonant length by a secant search on the feed reactance that nec2c
 * reports. Only a copy of the model is changed, and a failed run ends the search with its outcome
 * and problem.
 */
#include "yagi/design/driven_resonance.h"

#include <cmath>
#include <cstddef>

#include "platform/language/translation.h"
#include "yagi/design/yagi_run.h"

namespace parayagi {
namespace {

constexpr double kWithinOhm = 1;
constexpr int kMaxRuns = 8;

}  // namespace

Resonance ResonantDrivenLength(const YagiModel& model, std::string_view path_variable) {
  const int tag = FeedTag(model);
  if (tag == 0) return {NecRun::Outcome::kFailed, 0, std::string(Tr("kein gespeistes Element"))};
  const std::size_t driven = static_cast<std::size_t>(tag - 1);
  YagiModel trial = model;
  const FrequencySweep spot{model.FrequencyMhz, model.FrequencyMhz, 1};
  auto reactance = [&](double length, std::string& problem, NecRun::Outcome& outcome) {
    trial.Elements[driven].LengthCm = length;
    const ModelRun run = RunModel(trial, spot, path_variable);
    outcome = run.Result;
    problem = run.Problem;
    return run.Result == NecRun::Outcome::kAnalysed ? run.Steps[0].ImpedanceOhm.imag() : 0.0;
  };
  std::string problem;
  NecRun::Outcome outcome = NecRun::Outcome::kAnalysed;
  double a = model.Elements[driven].LengthCm;
  double xa = reactance(a, problem, outcome);
  if (outcome != NecRun::Outcome::kAnalysed) return {outcome, 0, problem};
  double b = a * 0.98;
  for (int run = 1; run < kMaxRuns && std::fabs(xa) > kWithinOhm; ++run) {
    const double xb = reactance(b, problem, outcome);
    if (outcome != NecRun::Outcome::kAnalysed) return {outcome, 0, problem};
    // Equal reactances would make the secant step divide by zero.
    if (xb == xa) break;
    // With 20 ohms at 100 cm and 10 ohms at 98 cm the next length is 98 - 10 * (-2) / (-10) = 96
    // cm.
    const double next = b - xb * (b - a) / (xb - xa);
    a = b;
    xa = xb;
    b = next;
  }
  // a is the length that gave xa, whereas b may be an estimate nec2c has not run.
  return {NecRun::Outcome::kAnalysed, a, {}};
}

}  // namespace parayagi
