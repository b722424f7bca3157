#pragma once
// A Yagi's element list as the NEC-2 engine's model, and its card deck swept over a band.
//
// Geometry, in metres, free space: the boom is the z axis with the reflector at z = 0 and the
// directors towards +z; every element is a straight wire along x, centred on the boom, fed at
// its centre segment. The pattern is read in two cuts through the forward direction (theta =
// 0): phi = 0, the plane of the elements (E-plane), and phi = 90, across them (H-plane), theta
// = 180 being the back. The antenna is a mirror image of itself across both planes, so half a
// turn of each cut shows every direction the cut holds.

#include <string>
#include <vector>

#include "nec/nec_model.h"
#include "nec/nec_output_parse.h"
#include "nec/wire_segments.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

// The whole turn in steps of 1 degree: for the beamwidths and the charts.
inline constexpr int kPatternPoints = 361;  // theta 0..360
inline constexpr PatternCuts kYagiCuts{kPatternPoints, 2, 0, 0, 1, 90};
// Half a turn in steps of 5 degrees: where the strongest lobe points, and the back.
inline constexpr PatternCuts kYagiLobeCuts{37, 2, 0, 0, 5, 90};
// Forward and back alone.
inline constexpr PatternCuts kYagiForwardBackCuts{2, 2, 0, 0, 180, 90};

// One wire per element, segments of about lambda / `segments_per_wavelength` at the design
// frequency (SegmentsFor), the source at the driven element's centre segment, comments naming
// each element.
NecModel NecModelOf(const YagiModel& model,
                    double segments_per_wavelength = kSegmentsPerWavelength);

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
