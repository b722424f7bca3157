/*
 * Reduces sampled pattern cuts to single numbers. The width and phase-centre code takes sample 0
 * as the forward direction and walks from it both ways through RoundTheCut, while the direction
 * lookups work from a cut's start angle and step. A figure that cannot be had comes back as NaN,
 * an infinity or an empty optional, so callers must test for it.
 */
#include "nec/antenna_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kHalfPowerDb = 3;

// The sample `steps` from theta 0 going one way round a closed cut of `points` samples, the
// last of which repeats the first.
std::size_t RoundTheCut(int steps, int direction, int points) {
  // With 361 points, one step backwards gives (-1 + 360) % 360 = 359, the sample before the
  // repeated last one. Adding points - 1 keeps the dividend from going negative while steps stays
  // within one round.
  return static_cast<std::size_t>((direction * steps + points - 1) % (points - 1));
}

// Steps from the forward sample, going one way round the closed cut, to where the gain falls
// `below_db` below it.
std::optional<double> HalfWidthSteps(const std::vector<double>& cut, int direction,
                                     double below_db) {
  const int points = static_cast<int>(cut.size());
  const double edge = cut.front() - below_db;
  for (int i = 1; i < points / 2; ++i) {
    const double before = cut[RoundTheCut(i - 1, direction, points)];
    const double here = cut[RoundTheCut(i, direction, points)];
    // The sample before still lies above the edge, so the divisor is positive. With a forward gain
    // of 10 dB and an edge of 7 dB, samples of 8 and 6 at steps 4 and 5 give 4 + 1 / 2 = 4.5
    // steps.
    if (here <= edge) return (i - 1) + (before - edge) / (before - here);
  }
  return std::nullopt;
}

// The component of the field whose phase shows where it comes from.
std::complex<double> CoPolar(const PatternCut& cut, std::size_t at, Polarisation sense) {
  // With e^(j omega t), a right-hand wave towards +z has E(phi) = -j E(theta).
  const std::complex<double> j(0, 1);
  switch (sense) {
    // Putting E(phi) = -j E(theta) into the sum gives 2 E(theta), while a left-hand wave cancels
    // to 0; the other case mirrors this.
    case Polarisation::kRight:
      return cut.ETheta[at] + j * cut.EPhi[at];
    case Polarisation::kLeft:
      return cut.ETheta[at] - j * cut.EPhi[at];
    case Polarisation::kLinear:
      break;
  }
  // The choice is made at sample 0 for the whole cut, because changing component between samples
  // would make the phase jump.
  return std::abs(cut.ETheta.front()) >= std::abs(cut.EPhi.front()) ? cut.ETheta[at] : cut.EPhi[at];
}

}  // namespace

double GainTowardDbi(const PatternCut& cut, double theta_deg) {
  const double k = std::round((theta_deg - cut.ThetaStartDeg) / cut.ThetaStepDeg);
  // Tested before the cast, since converting a negative or oversized double to an index is
  // undefined; the negated form also catches NaN, as from a step of 0.
  if (!(k >= 0 && k < static_cast<double>(cut.GainDbi.size()))) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return cut.GainDbi[static_cast<std::size_t>(k)];
}

double RearHalfPeakDbi(const std::vector<PatternCut>& cuts) {
  // Stays minus infinity when no sample falls in the rear half.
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
      // NaN compares false, so such a sample is passed over.
      if (!(cut.GainDbi[i] > strongest.GainDbi)) continue;
      const double theta =
          std::fmod(std::fabs(cut.ThetaStartDeg + static_cast<double>(i) * cut.ThetaStepDeg), 360);
      // Folds the angle onto the shorter way round: 350 becomes 10 degrees.
      strongest = {cut.GainDbi[i], cut.PhiDeg, theta > 180 ? 360 - theta : theta};
    }
  }
  return strongest;
}

std::optional<double> WidthBelowForwardDeg(const PatternCut& cut, double below_db) {
  if (cut.GainDbi.size() < 3) return std::nullopt;
  const std::optional<double> one_way = HalfWidthSteps(cut.GainDbi, 1, below_db);
  const std::optional<double> other_way = HalfWidthSteps(cut.GainDbi, -1, below_db);
  if (!one_way || !other_way) return std::nullopt;
  return (*one_way + *other_way) * cut.ThetaStepDeg;
}

std::optional<double> BeamwidthDeg(const PatternCut& cut) {
  return WidthBelowForwardDeg(cut, kHalfPowerDb);
}

double AxialRatioDb(double minor_to_major) { return -20 * std::log10(minor_to_major); }

std::optional<double> PhaseCentreM(const PatternCut& cut, double half_angle_deg,
                                   double wavelength_m, Polarisation sense) {
  const int points = static_cast<int>(cut.GainDbi.size());
  // The components are indexed by the gain's sample numbers, so all three lists must be equally
  // long.
  if (points < 3 || cut.ETheta.size() != cut.GainDbi.size() ||
      cut.EPhi.size() != cut.GainDbi.size()) {
    return std::nullopt;
  }
  // Sums for the straight line phase = a + b cos(theta).
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  int off_axis = 0;
  const std::complex<double> on_axis = CoPolar(cut, 0, sense);
  if (!std::isfinite(on_axis.real()) || !std::isfinite(on_axis.imag())) return std::nullopt;
  for (const int direction : {1, -1}) {
    // Each way round restarts from the phase on the axis, which keeps both halves on the same
    // branch for the common fit.
    double previous = std::arg(on_axis);
    // Theta 0 is counted once, on the first way round.
    for (int i = direction == 1 ? 0 : 1; i < points / 2 && i * cut.ThetaStepDeg <= half_angle_deg;
         ++i) {
      const std::complex<double> field = CoPolar(cut, RoundTheCut(i, direction, points), sense);
      if (!std::isfinite(field.real()) || !std::isfinite(field.imag())) return std::nullopt;
      // Adds the difference folded into half a turn either way: after 170 degrees, a reading of
      // -170 becomes 190. This holds only while the true phase moves less than half a turn between
      // samples.
      const double phase =
          previous + std::remainder(std::arg(field) - previous, 2 * std::numbers::pi);
      previous = phase;
      if (i > 0) ++off_axis;
      const double x = std::cos(i * cut.ThetaStepDeg * std::numbers::pi / 180);
      n += 1;
      sx += x;
      sy += phase;
      sxx += x * x;
      sxy += x * phase;
    }
  }
  // The divisor vanishes when all cosines coincide, and then no slope exists.
  if (off_axis < 2 || !(n * sxx - sx * sx > 0)) return std::nullopt;
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  // The slope is k z with k = 2 pi / lambda, so a slope of pi at a wavelength of 0.2 m puts the
  // centre at 0.1 m.
  return slope * wavelength_m / (2 * std::numbers::pi);
}

double StandingWaveRatio(std::complex<double> impedance, double reference) {
  // 100 ohms on a 50 ohm line reflects 1/3, an SWR of 2. A reflection of 1 or more, as from a
  // short or a negative resistance, becomes infinity below.
  const double reflection = std::abs((impedance - reference) / (impedance + reference));
  return reflection < 1 ? (1 + reflection) / (1 - reflection)
                        : std::numeric_limits<double>::infinity();
}

}  // namespace parayagi
