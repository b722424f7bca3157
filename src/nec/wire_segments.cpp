/*
 * Chooses odd segment counts for wires and measures a finished model against the limits of the
 * thin-wire method. The counts depend on ratios alone, while ValidityOf works in metres and takes
 * the worst wire for each limit.
 */
#include "nec/wire_segments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "dialogue/wavelength.h"

namespace parayagi {
namespace {

double Length(const Wire& wire) {
  return std::hypot(wire.To.X - wire.From.X, wire.To.Y - wire.From.Y, wire.To.Z - wire.From.Z);
}

}  // namespace

int OddSegmentCount(double length, double segment) {
  // Rounds the number of pairs around the centre segment: a ratio of 16 gives 7.5, then 8 pairs
  // and 17 segments.
  const double count = 2 * std::round((length / segment - 1) / 2) + 1;
  return count < 1 ? 1 : static_cast<int>(count);
}

int SegmentsFor(double length, double radius, double wavelength, double per_wavelength) {
  int segments = OddSegmentCount(length, wavelength / per_wavelength);
  // Steps of two keep the count odd. Length 100 and radius 5 need segments of 10, so 15 falls to
  // 9.
  while (segments > 3 && length / segments < kExtendedKernelSegmentToRadius * radius) {
    segments -= 2;
  }
  return segments;
}

ModelValidity ValidityOf(const std::vector<Wire>& wires, double highest_mhz) {
  const double shortest_wavelength_m = WavelengthCm(highest_mhz) / 100;
  // Starting from infinity and zeros, an empty model exceeds nothing.
  ModelValidity validity{{}, std::numeric_limits<double>::infinity(), 0, 0, false, {}};
  for (const Wire& wire : wires) {
    validity.Segments.push_back(wire.Segments);
    const double segment_m = Length(wire) / wire.Segments;
    validity.MinSegmentToRadius = std::min(validity.MinSegmentToRadius, segment_m / wire.RadiusM);
    validity.MaxSegmentToWavelength =
        std::max(validity.MaxSegmentToWavelength, segment_m / shortest_wavelength_m);
    validity.MaxCircumferenceToWavelength =
        std::max(validity.MaxCircumferenceToWavelength,
                 2 * std::numbers::pi * wire.RadiusM / shortest_wavelength_m);
  }
  // All limits compare strictly, so a value exactly on one still passes.
  validity.ExtendedKernel = validity.MinSegmentToRadius < kThinKernelSegmentToRadius;
  if (validity.MaxCircumferenceToWavelength > kMaxCircumferenceToWavelength) {
    validity.Exceeded.push_back(ModelLimit::kElementTooThick);
  }
  if (validity.MinSegmentToRadius < kExtendedKernelSegmentToRadius) {
    validity.Exceeded.push_back(ModelLimit::kSegmentTooShort);
  }
  if (validity.MaxSegmentToWavelength > kMaxSegmentToWavelength) {
    validity.Exceeded.push_back(ModelLimit::kSegmentTooLong);
  }
  return validity;
}

}  // namespace parayagi
