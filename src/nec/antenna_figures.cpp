#include "nec/antenna_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace parayagi {
namespace {

constexpr double kHalfPowerDb = 3;

// Steps from the forward sample, going one way round the closed cut, to where the gain falls
// 3 dB below it.
std::optional<double> HalfWidthSteps(const std::vector<double>& cut, int direction) {
  const int points = static_cast<int>(cut.size());
  const double edge = cut.front() - kHalfPowerDb;
  for (int i = 1; i < points / 2; ++i) {
    const double before =
        cut[static_cast<std::size_t>((direction * (i - 1) + points - 1) % (points - 1))];
    const double here = cut[static_cast<std::size_t>((direction * i + points - 1) % (points - 1))];
    if (here <= edge) return (i - 1) + (before - edge) / (before - here);
  }
  return std::nullopt;
}

}  // namespace

double GainTowardDbi(const PatternCut& cut, double theta_deg) {
  const double k = std::round((theta_deg - cut.ThetaStartDeg) / cut.ThetaStepDeg);
  if (!(k >= 0 && k < static_cast<double>(cut.GainDbi.size()))) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return cut.GainDbi[static_cast<std::size_t>(k)];
}

double RearHalfPeakDbi(const std::vector<PatternCut>& cuts) {
  double rear = -std::numeric_limits<double>::infinity();
  for (const PatternCut& cut : cuts) {
    for (std::size_t i = 0; i < cut.GainDbi.size(); ++i) {
      const double theta = cut.ThetaStartDeg + static_cast<double>(i) * cut.ThetaStepDeg;
      if (theta >= 90 && theta <= 270) rear = std::max(rear, cut.GainDbi[i]);
    }
  }
  return rear;
}

Direction StrongestDirection(const std::vector<PatternCut>& cuts) {
  Direction strongest{-std::numeric_limits<double>::infinity(), 0, 0};
  for (const PatternCut& cut : cuts) {
    for (std::size_t i = 0; i < cut.GainDbi.size(); ++i) {
      if (!(cut.GainDbi[i] > strongest.GainDbi)) continue;
      const double theta =
          std::fmod(std::fabs(cut.ThetaStartDeg + static_cast<double>(i) * cut.ThetaStepDeg), 360);
      strongest = {cut.GainDbi[i], cut.PhiDeg, theta > 180 ? 360 - theta : theta};
    }
  }
  return strongest;
}

std::optional<double> BeamwidthDeg(const PatternCut& cut) {
  if (cut.GainDbi.size() < 3) return std::nullopt;
  const std::optional<double> one_way = HalfWidthSteps(cut.GainDbi, 1);
  const std::optional<double> other_way = HalfWidthSteps(cut.GainDbi, -1);
  if (!one_way || !other_way) return std::nullopt;
  return (*one_way + *other_way) * cut.ThetaStepDeg;
}

double StandingWaveRatio(std::complex<double> impedance, double reference) {
  const double reflection = std::abs((impedance - reference) / (impedance + reference));
  return reflection < 1 ? (1 + reflection) / (1 - reflection)
                        : std::numeric_limits<double>::infinity();
}

}  // namespace parayagi
