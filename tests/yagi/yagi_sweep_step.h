#pragma once
// A step of a Yagi run made up of its two cuts, as the engine would have parsed it.

#include <complex>
#include <utility>
#include <vector>

#include "yagi/design/yagi_deck.h"

namespace parayagi::testing {

inline PatternCut YagiCut(double phi, std::vector<double> gains) {
  const std::size_t points = gains.size();
  return {phi,
          kYagiCuts.ThetaStartDeg,
          kYagiCuts.ThetaStepDeg * (kPatternPoints - 1) / static_cast<double>(points - 1),
          std::move(gains),
          std::vector<double>(points, 0),
          std::vector<Polarisation>(points, Polarisation::kLinear),
          {},
          {}};
}

inline SweepStep YagiStep(double mhz, std::complex<double> z, std::vector<double> e_plane,
                          std::vector<double> h_plane) {
  return {mhz, z, {YagiCut(0, std::move(e_plane)), YagiCut(90, std::move(h_plane))}};
}

}  // namespace parayagi::testing
