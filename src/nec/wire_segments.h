#pragma once
// How finely a wire is cut into segments, and how well the thin-wire model of NEC-2 then
// holds.

#include <vector>

#include "nec/nec_model.h"

namespace parayagi {

// Segments per wavelength at the design frequency: 15 on a half-wave wire. A model at a finer
// density tells how far its figures have converged.
inline constexpr double kSegmentsPerWavelength = 30;
// From the NEC-2 user's guide: the field of a segment on itself is within 1 % when its length
// is at least 8 radii with the thin-wire kernel and 2 with the extended one; a segment should
// be under 0.1 wavelength; and the thin-wire approximation wants 2 pi a / lambda much below 1,
// which we take as at most 0.1.
inline constexpr double kThinKernelSegmentToRadius = 8;
inline constexpr double kExtendedKernelSegmentToRadius = 2;
inline constexpr double kMaxSegmentToWavelength = 0.1;
inline constexpr double kMaxCircumferenceToWavelength = 0.1;
// 2 pi radius / lambda above this: no thin wire at all, whatever the kernel.
inline constexpr double kThickestCircumferenceWavelengths = 1;

enum class ModelLimit {
  kElementTooThick,  // 2 pi a / lambda above kMaxCircumferenceToWavelength
  kSegmentTooShort,  // segment below 2 radii even with the extended kernel
  kSegmentTooLong,   // segment above 0.1 wavelength
};

struct ModelValidity {
  std::vector<int> Segments;  // per wire, in the model's order
  double MinSegmentToRadius;
  double MaxSegmentToWavelength;        // at the highest frequency computed
  double MaxCircumferenceToWavelength;  // 2 pi a / lambda at the highest frequency
  bool ExtendedKernel;                  // some segment below 8 radii: the deck has EK
  std::vector<ModelLimit> Exceeded;     // empty when the model holds
};

// Number of segments of a wire `length` long when segments are about `segment` long: the
// nearest odd count, at least 1, so every wire has a centre segment.
int OddSegmentCount(double length, double segment);

// Segments of about `wavelength` / `per_wavelength`, odd, fewer (down to 3) where a thick wire
// would get segments under 2 radii. Length, radius and wavelength in any one unit.
int SegmentsFor(double length, double radius, double wavelength,
                double per_wavelength = kSegmentsPerWavelength);

// The wires' segments as they stand, judged at `highest_mhz`.
ModelValidity ValidityOf(const std::vector<Wire>& wires, double highest_mhz);

}  // namespace parayagi
