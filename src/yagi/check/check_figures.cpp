#include "yagi/check/check_figures.h"
#include "dialogue/wavelength.h"
#include "nec/antenna_figures.h"
#include "yagi/design/yagi_deck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kSwrLimit = 2;

double Stacking(double wavelength_cm, double beamwidth_deg) {
  return wavelength_cm / (2 * std::sin(beamwidth_deg / 2 * std::numbers::pi / 180));
}

// The frequency between two steps where the SWR crosses the limit.
double Crossing(const StepFigures& a, const StepFigures& b) {
  if (!std::isfinite(a.Swr50) || !std::isfinite(b.Swr50)) {
    return std::isfinite(a.Swr50) ? a.FrequencyMhz : b.FrequencyMhz;
  }
  const double t = (kSwrLimit - a.Swr50) / (b.Swr50 - a.Swr50);
  return a.FrequencyMhz + t * (b.FrequencyMhz - a.FrequencyMhz);
}

}  // namespace

StepFigures FiguresOf(const SweepStep& step) {
  return {step.FrequencyMhz, step.ForwardGainDbi(), step.ForwardGainDbi() - step.BackGainDbi(),
          step.ImpedanceOhm, StandingWaveRatio(step.ImpedanceOhm)};
}

CheckFigures CheckFiguresOf(const SweepStep& design, const std::vector<SweepStep>& sweep) {
  CheckFigures figures{};
  figures.AtDesign = FiguresOf(design);
  for (const SweepStep& step : sweep) figures.Sweep.push_back(FiguresOf(step));
  std::sort(
      figures.Sweep.begin(), figures.Sweep.end(),
      [](const StepFigures& a, const StepFigures& b) { return a.FrequencyMhz < b.FrequencyMhz; });

  figures.FrontToRearDb = design.ForwardGainDbi() - RearHalfPeakDbi(design.Cuts);
  figures.EPlaneDbi = EPlaneDbi(design);
  figures.HPlaneDbi = HPlaneDbi(design);

  const double wavelength_cm = WavelengthCm(design.FrequencyMhz);
  figures.EPlaneBeamwidthDeg = BeamwidthDeg(design.Cuts[0]);
  figures.HPlaneBeamwidthDeg = BeamwidthDeg(design.Cuts[1]);
  if (figures.EPlaneBeamwidthDeg) {
    figures.SideBySideCm = Stacking(wavelength_cm, *figures.EPlaneBeamwidthDeg);
  }
  if (figures.HPlaneBeamwidthDeg) {
    figures.OneAboveTheOtherCm = Stacking(wavelength_cm, *figures.HPlaneBeamwidthDeg);
  }

  if (figures.AtDesign.Swr50 <= kSwrLimit) {
    std::vector<StepFigures> all = figures.Sweep;
    all.push_back(figures.AtDesign);
    std::stable_sort(all.begin(), all.end(), [](const StepFigures& a, const StepFigures& b) {
      return a.FrequencyMhz < b.FrequencyMhz;
    });
    const auto at = std::find_if(all.begin(), all.end(), [&](const StepFigures& step) {
      return step.FrequencyMhz == figures.AtDesign.FrequencyMhz;
    });
    auto low = at;
    while (low != all.begin() && std::prev(low)->Swr50 <= kSwrLimit) --low;
    auto high = at;
    while (std::next(high) != all.end() && std::next(high)->Swr50 <= kSwrLimit) ++high;
    figures.Swr2To1 = SwrBand{
        low == all.begin() ? low->FrequencyMhz : Crossing(*std::prev(low), *low),
        std::next(high) == all.end() ? high->FrequencyMhz : Crossing(*high, *std::next(high))};
  }
  return figures;
}

}  // namespace parayagi
