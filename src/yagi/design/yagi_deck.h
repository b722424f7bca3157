#pragma once
// A Yagi's element list as the NEC-2 engine's model, and its card deck swept over a band.
//
// Geometry, in metres, free space: the boom is the z axis with the reflector at z = 0 and the
// directors towards +z; every element is a straight wire along x, centred on the boom, fed at
// its centre segment. Every run asks for two cuts through the forward direction (theta = 0):
// phi = 0, the plane of the elements (E-plane), and phi = 90, across them (H-plane); theta runs
// 0 to 360 in steps of 1, so theta = 180 is the back.

#include <string>
#include <vector>

#include "nec/nec_model.h"
#include "nec/nec_output_parse.h"
#include "nec/wire_segments.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

inline constexpr int kPatternPoints = 361;  // theta 0..360 in steps of 1 degree
inline constexpr PatternCuts kYagiCuts{kPatternPoints, 2, 0, 0, 1, 90};

// One wire per element, segments of about lambda / 30 at the design frequency (SegmentsFor),
// the source at the driven element's centre segment, comments naming each element.
NecModel NecModelOf(const YagiModel& model);

// The limits of the thin-wire model for the element list, at the sweep's highest frequency.
ModelValidity ValidityOf(const YagiModel& model, double highest_mhz);

// `sweeps` with both cuts at every frequency.
std::vector<Sweep> WithYagiCuts(const std::vector<FrequencySweep>& sweeps);

// The deck over `sweeps`, both cuts at every frequency.
std::string ModelDeck(const YagiModel& model, const FrequencySweep& sweep);
std::string ModelDeck(const YagiModel& model, const std::vector<FrequencySweep>& sweeps);

// The planes of a step computed with kYagiCuts.
inline const std::vector<double>& EPlaneDbi(const SweepStep& step) { return step.Cuts[0].GainDbi; }
inline const std::vector<double>& HPlaneDbi(const SweepStep& step) { return step.Cuts[1].GainDbi; }

}  // namespace parayagi
