#include "yagi/design/thin_wire_reactance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kEulerGamma = 0.57721566490153286;
// eta / (4 pi) with eta = 120 pi ohms.
constexpr double kThirtyOhms = 30;
constexpr int kMostSeriesTerms = 60;
// Once the terms fall, the series stops where they no longer change the sum.
constexpr double kSeriesPrecision = 1e-17;
// The search ends when the length is known this closely (a nanometre on 2 m).
constexpr double kLengthPrecision = 1e-12;
constexpr int kMostSearchSteps = 100;

}  // namespace

double SineIntegral(double x) {
  double term = x;  // (-1)^n x^(2n+1) / (2n+1)!
  double sum = x;
  for (int n = 1; n < kMostSeriesTerms; ++n) {
    term *= -x * x / ((2.0 * n) * (2.0 * n + 1));
    sum += term / (2.0 * n + 1);
    if (2 * n > x && std::fabs(term) < kSeriesPrecision * std::fabs(sum)) break;
  }
  return sum;
}

double CosineIntegral(double x) {
  double term = 1;  // (-1)^n x^(2n) / (2n)!
  double sum = kEulerGamma + std::log(x);
  for (int n = 1; n < kMostSeriesTerms; ++n) {
    term *= -x * x / ((2.0 * n - 1) * (2.0 * n));
    sum += term / (2.0 * n);
    if (2 * n > x && std::fabs(term) < kSeriesPrecision * std::fabs(sum)) break;
  }
  return sum;
}

double SelfReactanceOhm(double length_wavelengths, double radius_wavelengths) {
  const double kl = 2 * std::numbers::pi * length_wavelengths;
  const double ka2_l = 2 * std::numbers::pi * radius_wavelengths * radius_wavelengths /
                       length_wavelengths;  // k a^2 / l
  const double si = SineIntegral(kl);
  return kThirtyOhms * (2 * si + std::cos(kl) * (2 * si - SineIntegral(2 * kl)) -
                        std::sin(kl) * (2 * CosineIntegral(kl) - CosineIntegral(2 * kl) -
                                        CosineIntegral(2 * ka2_l)));
}

double InputReactanceOhm(double length_wavelengths, double radius_wavelengths) {
  const double half = std::sin(std::numbers::pi * length_wavelengths);
  return SelfReactanceOhm(length_wavelengths, radius_wavelengths) / (half * half);
}

std::optional<double> LengthForReactance(double reactance_ohm, double radius_wavelengths) {
  // Regula falsi with the Illinois step (the end kept twice has its value halved): as sure as
  // halving the range, in a tenth of the steps.
  double low = kShortestSearchedWavelengths;
  double high = kLongestSearchedWavelengths;
  double f_low = InputReactanceOhm(low, radius_wavelengths) - reactance_ohm;
  double f_high = InputReactanceOhm(high, radius_wavelengths) - reactance_ohm;
  if (!(f_low <= 0 && f_high >= 0)) return std::nullopt;
  int kept = 0;  // which end stayed last: -1 low, +1 high
  for (int step = 0; step < kMostSearchSteps && high - low > kLengthPrecision; ++step) {
    const double middle = f_high > f_low
                              ? std::clamp(low - f_low * (high - low) / (f_high - f_low), low, high)
                              : (low + high) / 2;
    const double f = InputReactanceOhm(middle, radius_wavelengths) - reactance_ohm;
    if (f == 0) return middle;
    if (f < 0) {
      low = middle;
      f_low = f;
      if (kept == 1) f_high /= 2;
      kept = 1;
    } else {
      high = middle;
      f_high = f;
      if (kept == -1) f_low /= 2;
      kept = -1;
    }
  }
  return (low + high) / 2;
}

}  // namespace parayagi
