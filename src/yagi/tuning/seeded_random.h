#pragma once
// Random numbers that are the same for the same seed on every machine and library: the
// standard distributions are not, so uniform and normal deviates are made here.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace parayagi {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  // In [0, 1).
  double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // In [0, count).
  std::size_t Below(std::size_t count) {
    return static_cast<std::size_t>(Uniform() * static_cast<double>(count));
  }
  // Standard normal, by Box and Muller.
  double Normal() {
    const double u = 1 - Uniform();  // in (0, 1], so the logarithm is finite
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * Uniform());
  }

 private:
  std::mt19937_64 engine_;  // its output sequence is fixed by the standard
};

}  // namespace parayagi
