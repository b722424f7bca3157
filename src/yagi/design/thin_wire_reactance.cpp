#include "yagi/design/thin_wire_reactance.h"

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kEulerGamma = 0.57721566490153286;
// eta / (4 pi) with eta = 120 pi ohms.
constexpr double kThirtyOhms = 30;

}  // namespace

double SineIntegral(double x) {
  double term = x;  // (-1)^n x^(2n+1) / (2n+1)!
  double sum = x;
  for (int n = 1; n < 60; ++n) {
    term *= -x * x / ((2.0 * n) * (2.0 * n + 1));
    sum += term / (2.0 * n + 1);
  }
  return sum;
}

double CosineIntegral(double x) {
  double term = 1;  // (-1)^n x^(2n) / (2n)!
  double sum = kEulerGamma + std::log(x);
  for (int n = 1; n < 60; ++n) {
    term *= -x * x / ((2.0 * n - 1) * (2.0 * n));
    sum += term / (2.0 * n);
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

double LengthForReactance(double reactance_ohm, double radius_wavelengths) {
  double low = 0.25;
  double high = 0.6;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    if (InputReactanceOhm(middle, radius_wavelengths) < reactance_ohm) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

}  // namespace parayagi
