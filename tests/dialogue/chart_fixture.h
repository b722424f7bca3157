#pragma once
// Synthetic charts with known answers: cos^n field patterns, whose half-power beamwidth is
// 2 acos(10^(-3 / 20n)), and an SWR parabola with a gain curve over 144-146 MHz.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dialogue/chart_model.h"

namespace parayagi::testing {

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The level of a cos^n field (main beam at `peak_deg`) with a back lobe 22 dB down.
inline double CosPatternDb(int n, double angle_deg, double peak_deg = 0) {
  const double c = std::cos(Radians(angle_deg - peak_deg));
  const double main = 20.0 * n * std::log10(std::max(c, 1e-3));
  const double back = -22.0 + 40.0 * std::log10(std::max(-c, 1e-3));
  return std::max(main, back) + 12.0;  // in dBi, say: the chart shows it against its maximum
}

inline double CosBeamwidthDeg(int n) {
  return 2 * std::acos(std::pow(10.0, -3.0 / (20.0 * n))) * 180 / std::numbers::pi;
}

// A whole turn in steps of `step_deg`, its first point repeated at 360°.
inline PolarCurve CosPattern(const std::string& label, int n, double peak_deg = 0,
                             double step_deg = 1) {
  PolarCurve curve{label, {}};
  for (double angle = 0; angle <= 360 + 1e-9; angle += step_deg) {
    curve.points.push_back({angle, CosPatternDb(n, angle, peak_deg)});
  }
  return curve;
}

inline PolarChart PatternChart() {
  return {"Richtdiagramm 144,3 MHz", {CosPattern("E-Ebene", 8), CosPattern("H-Ebene", 4)}};
}

inline double SwrAt(double mhz) { return 1.1 + 0.35 * (mhz - 145) * (mhz - 145); }
inline double GainAt(double mhz) {
  return 14.0 + 0.3 * (mhz - 144) - 0.2 * (mhz - 145) * (mhz - 145);
}

inline XYChart SwrGainChart() {
  XYChart chart{"SWR und Gewinn über dem Band", "Frequenz (MHz)", "SWR", "Gewinn (dBi)", {}};
  XYCurve swr{"SWR", {}, YAxis::kLeft};
  XYCurve gain{"Gewinn", {}, YAxis::kRight};
  for (int i = 0; i <= 40; ++i) {
    const double mhz = 144 + 0.05 * i;
    swr.points.push_back({mhz, SwrAt(mhz)});
    gain.points.push_back({mhz, GainAt(mhz)});
  }
  chart.curves = {swr, gain};
  chart.left_scale = {1, 1.0};
  chart.right_scale = {3, std::nullopt};
  chart.mark = XMark{144.3, "144,3 MHz"};
  return chart;
}

}  // namespace parayagi::testing
