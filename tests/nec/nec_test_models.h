#pragma once
// Small antennas of straight wires for the engine's own tests, with no calculator behind them.

#include <vector>

#include "nec/nec_model.h"

namespace parayagi::testing {

// A centre-fed dipole along x at the origin, `length_m` long.
inline NecModel Dipole(double length_m, double radius_m, int segments) {
  return {{"a dipole"},
          {{{-length_m / 2, 0, 0}, {length_m / 2, 0, 0}, radius_m, segments}},
          {{0, segments / 2 + 1}},
          {},
          Ground::kFreeSpace};
}

// The three wires of tests/nec/fixtures/model_3_144.nec, fed at the second: a beam along +z.
inline NecModel ThreeWires() {
  return {{},
          {{{-0.518715, 0, 0}, {0.518715, 0, 0}, 0.002, 15},
           {{-0.495332, 0, 0.520833}, {0.495332, 0, 0.520833}, 0.002, 15},
           {{-0.472074, 0, 0.9375}, {0.472074, 0, 0.9375}, 0.002, 13}},
          {{1, 8}},
          {},
          Ground::kFreeSpace,
          true};
}

// Both principal cuts through +z over a whole turn in steps of 1 degree.
inline constexpr PatternCuts kWholeTurns{361, 2, 0, 0, 1, 90};

inline std::vector<Sweep> AtOneFrequency(double mhz, PatternCuts cuts = kWholeTurns) {
  return {{{mhz, mhz, 1}, cuts}};
}

}  // namespace parayagi::testing
