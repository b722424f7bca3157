#include "yagi/check/check_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "dialogue/wavelength.h"
#include "yagi/design/yagi_deck.h"

namespace parayagi {
namespace {

constexpr double kSwrLimit = 2;
// The beamwidth comes from 1 degree samples by linear interpolation: a tenth of a degree is
// what it holds, and a millimetre what the stacking distance then holds.
constexpr double kBeamwidthStepDeg = 0.1;
constexpr double kStackingStepCm = 0.1;

double Rounded(double value, double step) { return std::round(value / step) * step; }

double Stacking(double wavelength_cm, double beamwidth_deg) {
  return Rounded(wavelength_cm / (2 * std::sin(beamwidth_deg / 2 * std::numbers::pi / 180)),
                 kStackingStepCm);
}

// The frequency between two steps where the SWR crosses the limit.
double Crossing(const StepFigures& a, const StepFigures& b) {
  if (!std::isfinite(a.Swr50) || !std::isfinite(b.Swr50)) {
    return std::isfinite(a.Swr50) ? a.FrequencyMhz : b.FrequencyMhz;
  }
  const double t = (kSwrLimit - a.Swr50) / (b.Swr50 - a.Swr50);
  return a.FrequencyMhz + t * (b.FrequencyMhz - a.FrequencyMhz);
}

bool Lower(const StepFigures& a, const StepFigures& b) { return a.FrequencyMhz < b.FrequencyMhz; }

std::optional<SwrBand> TwoToOneBand(const CheckFigures& figures) {
  if (!(figures.AtDesign.Swr50 <= kSwrLimit)) return std::nullopt;
  const std::vector<StepFigures> all = AllSteps(figures);
  const auto at = std::find_if(all.begin(), all.end(), [&](const StepFigures& step) {
    return step.FrequencyMhz == figures.AtDesign.FrequencyMhz;
  });
  auto low = at;
  while (low != all.begin() && std::prev(low)->Swr50 <= kSwrLimit) --low;
  auto high = at;
  while (std::next(high) != all.end() && std::next(high)->Swr50 <= kSwrLimit) ++high;
  return SwrBand{
      low == all.begin() ? low->FrequencyMhz : Crossing(*std::prev(low), *low),
      std::next(high) == all.end() ? high->FrequencyMhz : Crossing(*high, *std::next(high))};
}

// Of `changes`, the one furthest from 0; 0 for none.
double Largest(const std::vector<double>& changes) {
  double largest = 0;
  for (double change : changes) {
    if (std::fabs(change) > std::fabs(largest)) largest = change;
  }
  return largest;
}

// s with finer(f) = coarse(f (1 + s)) = coarse(f) + s f coarse'(f), by least squares over the
// steps, the slope between each step's neighbours.
double ShiftBetween(const std::vector<StepFigures>& coarse, const std::vector<StepFigures>& finer) {
  double along = 0;
  double norm = 0;
  for (std::size_t i = 0; i < coarse.size() && i < finer.size(); ++i) {
    const StepFigures& below = coarse[i > 0 ? i - 1 : i];
    const StepFigures& above = coarse[i + 1 < coarse.size() ? i + 1 : i];
    const double span = above.FrequencyMhz - below.FrequencyMhz;
    if (!(span > 0)) continue;
    const std::complex<double> slope =
        (above.ImpedanceOhm - below.ImpedanceOhm) / span * coarse[i].FrequencyMhz;
    along += std::real(std::conj(slope) * (finer[i].ImpedanceOhm - coarse[i].ImpedanceOhm));
    norm += std::norm(slope);
  }
  return norm > 0 ? along / norm : 0;
}

}  // namespace

bool StepFigures::LobeOffBoom() const {
  return Strongest.GainDbi > GainDbi + kLobeToleranceDb && Strongest.OffAxisDeg <= 90;
}

bool StepFigures::FiresBackwards() const {
  return FrontToBackDb < 0 ||
         (Strongest.GainDbi > GainDbi + kLobeToleranceDb && Strongest.OffAxisDeg > 90);
}

bool FrontToBackCounts(const StepFigures& coarse, const StepFigures& finer) {
  return std::min(coarse.FrontToBackDb, finer.FrontToBackDb) < kSettledFrontToBackDb;
}

bool SwrCounts(const StepFigures& coarse, const StepFigures& finer) {
  return std::isfinite(coarse.Swr50) && std::isfinite(finer.Swr50) &&
         std::min(coarse.Swr50, finer.Swr50) <= kSettledSwr;
}

StepFigures FiguresOf(const SweepStep& step, const std::optional<FeedMatch>& match) {
  const double swr = match ? SwrThroughMatch(*match, step.ImpedanceOhm, step.FrequencyMhz)
                           : StandingWaveRatio(step.ImpedanceOhm);
  return {step.FrequencyMhz,
          step.ForwardGainDbi(),
          step.ForwardGainDbi() - step.BackGainDbi(),
          step.ImpedanceOhm,
          swr,
          StrongestDirection(step.Cuts)};
}

std::vector<StepFigures> AllSteps(const CheckFigures& figures) {
  std::vector<StepFigures> all = figures.Sweep;
  all.push_back(figures.AtDesign);
  std::stable_sort(all.begin(), all.end(), Lower);
  return all;
}

CheckFigures CheckFiguresOf(const SweepStep& design, const std::vector<SweepStep>& sweep,
                            const std::optional<FeedMatch>& match) {
  CheckFigures figures{};
  figures.AtDesign = FiguresOf(design, match);
  for (const SweepStep& step : sweep) figures.Sweep.push_back(FiguresOf(step, match));
  std::sort(figures.Sweep.begin(), figures.Sweep.end(), Lower);
  figures.Matched = match.has_value();

  figures.FrontToRearDb = design.ForwardGainDbi() - RearHalfPeakDbi(design.Cuts);
  figures.EPlaneDbi = EPlaneDbi(design);
  figures.HPlaneDbi = HPlaneDbi(design);

  // The widths of the lobe along the boom describe the antenna only where that lobe is its
  // main one.
  const bool forward = !figures.AtDesign.LobeOffBoom() && !figures.AtDesign.FiresBackwards();
  const double wavelength_cm = WavelengthCm(design.FrequencyMhz);
  const std::optional<double> e_plane = forward ? BeamwidthDeg(design.Cuts[0]) : std::nullopt;
  const std::optional<double> h_plane = forward ? BeamwidthDeg(design.Cuts[1]) : std::nullopt;
  if (e_plane) {
    figures.EPlaneBeamwidthDeg = Rounded(*e_plane, kBeamwidthStepDeg);
    figures.SideBySideCm = Stacking(wavelength_cm, *figures.EPlaneBeamwidthDeg);
  }
  if (h_plane) {
    figures.HPlaneBeamwidthDeg = Rounded(*h_plane, kBeamwidthStepDeg);
    figures.OneAboveTheOtherCm = Stacking(wavelength_cm, *figures.HPlaneBeamwidthDeg);
  }
  figures.Swr2To1 = TwoToOneBand(figures);
  return figures;
}

Convergence ConvergenceOf(const CheckFigures& figures, const std::vector<SweepStep>& steps,
                          const std::optional<FeedMatch>& match, double segments_per_wavelength,
                          const std::vector<int>& segments) {
  Convergence convergence{
      segments_per_wavelength,
      segments.empty() ? 0 : *std::min_element(segments.begin(), segments.end()),
      segments.empty() ? 0 : *std::max_element(segments.begin(), segments.end()),
      {},
      0,
      0,
      0,
      0};
  for (const SweepStep& step : steps) convergence.Steps.push_back(FiguresOf(step, match));
  std::stable_sort(convergence.Steps.begin(), convergence.Steps.end(), Lower);
  const std::vector<StepFigures> coarse = AllSteps(figures);
  std::vector<double> gain;
  std::vector<double> front_to_back;
  std::vector<double> swr;
  for (std::size_t i = 0; i < coarse.size() && i < convergence.Steps.size(); ++i) {
    const StepFigures& a = coarse[i];
    const StepFigures& b = convergence.Steps[i];
    gain.push_back(b.GainDbi - a.GainDbi);
    if (FrontToBackCounts(a, b)) front_to_back.push_back(b.FrontToBackDb - a.FrontToBackDb);
    if (SwrCounts(a, b)) swr.push_back(b.Swr50 - a.Swr50);
  }
  convergence.FrequencyShift = ShiftBetween(coarse, convergence.Steps);
  convergence.GainChangeDb = Largest(gain);
  convergence.FrontToBackChangeDb = Largest(front_to_back);
  convergence.SwrChange = Largest(swr);
  return convergence;
}

}  // namespace parayagi
