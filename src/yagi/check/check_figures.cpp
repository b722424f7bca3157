#include "yagi/check/check_figures.h"
#include "dialogue/wavelength.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kReferenceOhm = 50;
constexpr double kSwrLimit = 2;

// Degrees from the forward direction, going one way round the cut, to where the gain falls
// 3 dB below the forward gain.
std::optional<double> HalfWidth(const std::vector<double>& cut, int direction) {
  const int points = static_cast<int>(cut.size());
  const double edge = cut.front() - 3;
  for (int i = 1; i < points / 2; ++i) {
    const double before =
        cut[static_cast<std::size_t>((direction * (i - 1) + points - 1) % (points - 1))];
    const double here = cut[static_cast<std::size_t>((direction * i + points - 1) % (points - 1))];
    if (here <= edge) return (i - 1) + (before - edge) / (before - here);
  }
  return std::nullopt;
}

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

double Swr50(std::complex<double> impedance) {
  const double reflection = std::abs((impedance - kReferenceOhm) / (impedance + kReferenceOhm));
  return reflection < 1 ? (1 + reflection) / (1 - reflection)
                        : std::numeric_limits<double>::infinity();
}

StepFigures FiguresOf(const SweepStep& step) {
  return {step.FrequencyMhz, step.ForwardGainDbi(), step.ForwardGainDbi() - step.BackGainDbi(),
          step.ImpedanceOhm, Swr50(step.ImpedanceOhm)};
}

std::optional<double> BeamwidthDeg(const std::vector<double>& cut_dbi) {
  if (cut_dbi.size() < 3) return std::nullopt;
  const std::optional<double> one_way = HalfWidth(cut_dbi, 1);
  const std::optional<double> other_way = HalfWidth(cut_dbi, -1);
  if (!one_way || !other_way) return std::nullopt;
  return *one_way + *other_way;
}

CheckFigures CheckFiguresOf(const SweepStep& design, const std::vector<SweepStep>& sweep) {
  CheckFigures figures{};
  figures.AtDesign = FiguresOf(design);
  for (const SweepStep& step : sweep) figures.Sweep.push_back(FiguresOf(step));
  std::sort(
      figures.Sweep.begin(), figures.Sweep.end(),
      [](const StepFigures& a, const StepFigures& b) { return a.FrequencyMhz < b.FrequencyMhz; });

  double rear = -std::numeric_limits<double>::infinity();
  for (const std::vector<double>* cut : {&design.EPlaneDbi, &design.HPlaneDbi}) {
    const std::size_t quarter = (cut->size() - 1) / 4;
    for (std::size_t i = quarter; i <= 3 * quarter; ++i) rear = std::max(rear, (*cut)[i]);
  }
  figures.FrontToRearDb = design.ForwardGainDbi() - rear;
  figures.EPlaneDbi = design.EPlaneDbi;
  figures.HPlaneDbi = design.HPlaneDbi;

  const double wavelength_cm = WavelengthCm(design.FrequencyMhz);
  figures.EPlaneBeamwidthDeg = BeamwidthDeg(design.EPlaneDbi);
  figures.HPlaneBeamwidthDeg = BeamwidthDeg(design.HPlaneDbi);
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
