#pragma once
// The NEC-2 card deck of any element list, swept over a band in one run, with the limits of the
// thin-wire model it is computed in.
//
// Geometry, in metres, free space: the boom is the z axis with the reflector at z = 0 and the
// directors towards +z; every element is a straight wire along x, centred on the boom. One RP
// card asks for two cuts through the forward direction (theta = 0): phi = 0, the plane of the
// elements (E-plane), and phi = 90, across them (H-plane); theta runs 0 to 360 in steps of 1,
// so theta = 180 is the back.

#include <string>
#include <vector>

#include "yagi/design/yagi_model.h"

namespace parayagi {

struct FrequencySweep {
  double LowMhz;
  double HighMhz;
  int Steps;  // 1: LowMhz alone
};

inline constexpr int kPatternPoints = 361;  // theta 0..360 in steps of 1 degree
// Segments per wavelength at the design frequency: 15 on a half-wave element.
inline constexpr double kSegmentsPerWavelength = 30;
// From the NEC-2 user's guide: the field of a segment on itself is within 1 % when its length
// is at least 8 radii with the thin-wire kernel and 2 with the extended one; a segment should
// be under 0.1 wavelength; and the thin-wire approximation wants 2 pi a / lambda much below 1,
// which we take as at most 0.1.
inline constexpr double kThinKernelSegmentToRadius = 8;
inline constexpr double kExtendedKernelSegmentToRadius = 2;
inline constexpr double kMaxSegmentToWavelength = 0.1;
inline constexpr double kMaxCircumferenceToWavelength = 0.1;

enum class ModelLimit {
  kElementTooThick,  // 2 pi a / lambda above kMaxCircumferenceToWavelength
  kSegmentTooShort,  // segment below 2 radii even with the extended kernel
  kSegmentTooLong,   // segment above 0.1 wavelength
};

struct ModelValidity {
  std::vector<int> Segments;  // per element, in the model's order
  double MinSegmentToRadius;
  double MaxSegmentToWavelength;        // at the sweep's highest frequency
  double MaxCircumferenceToWavelength;  // 2 pi a / lambda at the highest frequency
  bool ExtendedKernel;                  // some segment below 8 radii: the deck has EK
  std::vector<ModelLimit> Exceeded;     // empty when the model holds
};

// Number of segments of an element `length` long when segments are about `segment` long:
// the nearest odd count, at least 1, so every wire has a centre segment.
int OddSegmentCount(double length, double segment);

// Segments of about lambda / 30 at the design frequency, odd so each wire has a centre
// segment, fewer (down to 3) where a thick element would get segments under 2 radii.
ModelValidity ValidityOf(const YagiModel& model, double highest_mhz);

// CM/CE, one GW per element, GE 0, EK where ValidityOf says, EX at the driven element's centre
// segment, FR over the sweep, the RP card of both cuts, EN.
std::string ModelDeck(const YagiModel& model, const FrequencySweep& sweep);

// The same with an FR and RP card pair per sweep, all in one run; nec2c writes the frequency
// blocks in the sweeps' order.
std::string ModelDeck(const YagiModel& model, const std::vector<FrequencySweep>& sweeps);

}  // namespace parayagi
