#include "yagi/design/dl6wu_design.h"
#include "dialogue/wavelength.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace parayagi {
namespace {

// Wavelengths from each element to the next: reflector to driven element, driven element to
// director 1, director 1 to 2, ...; every later spacing is the last.
constexpr std::array<double, 14> kSpacing = {0.200, 0.075, 0.180, 0.215, 0.250, 0.280, 0.300,
                                             0.315, 0.330, 0.345, 0.360, 0.375, 0.390, 0.400};
constexpr double kReflector = 0.490;
constexpr double kDrivenGuess = 0.470;
// Director n is kFirstDirector - kTaper ln(n) wavelengths: steep over the first directors,
// flattening along the boom.
constexpr double kFirstDirector = 0.455;
constexpr double kTaper = 0.013;

// Where the taper leaves the front-to-back under 15 dB (F/B rises and falls with the count
// whatever the taper), the reflector and the directors lengthened (or, negative, shortened) by
// these wavelengths, fitted with nec2c at 144.3, 432.2 and 1296.2 MHz: the 6-element design
// gives 0.35 dB of gain for it, the 8-element one 0.05 dB; the 12-element one keeps its gain.
struct CountAdjustment {
  int Elements;
  double Reflector;
  double Directors;
};
constexpr std::array<CountAdjustment, 3> kCountAdjustments = {
    {{6, 0.0, -0.011}, {8, 0.010, 0.0}, {12, 0.010, 0.003}}};

CountAdjustment AdjustmentFor(int elements) {
  for (const CountAdjustment& adjustment : kCountAdjustments) {
    if (adjustment.Elements == elements) return adjustment;
  }
  return {elements, 0.0, 0.0};
}

}  // namespace

std::vector<YagiElement> Dl6wuElements(double frequency_mhz, int elements) {
  const double wavelength = WavelengthCm(frequency_mhz);
  const CountAdjustment adjustment = AdjustmentFor(elements);
  std::vector<YagiElement> list;
  list.push_back({ElementRole::kReflector, 0, (kReflector + adjustment.Reflector) * wavelength,
                  std::nullopt, 0});
  double position = 0;
  for (int i = 1; i < elements; ++i) {
    const std::size_t index = static_cast<std::size_t>(i - 1);
    const double spacing =
        (index < kSpacing.size() ? kSpacing[index] : kSpacing.back()) * wavelength;
    position += spacing;
    if (i == 1) {
      list.push_back({ElementRole::kDriven, 0, kDrivenGuess * wavelength, spacing, position});
    } else {
      const int director = i - 1;
      list.push_back(
          {ElementRole::kDirector, director,
           (kFirstDirector - kTaper * std::log(director) + adjustment.Directors) * wavelength,
           spacing, position});
    }
  }
  return list;
}

}  // namespace parayagi
