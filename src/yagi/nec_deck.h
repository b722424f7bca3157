#pragma once
// The NEC-2 card deck of a dimensioned Yagi, for nec2c or any other NEC-2 engine.
//
// Geometry, in metres, free space: the boom is the x axis with the reflector at x = 0 and the
// directors towards +x; every element is a straight wire along y, centred on the boom, in the
// plane z = 0. The pattern is asked for in that plane (theta = 90 degrees, phi 0 to 360 in steps
// of 1), where phi = 0 is the forward direction and phi = 180 the back.

#include <string>

#include "yagi/yagi_design.h"

namespace parayagi {

inline constexpr double kDefaultElementDiameterMm = 4.0;
inline constexpr int kDrivenSegments = 21;
// The wire tag of the driven element: the reflector is wire 1.
inline constexpr int kDrivenTag = 2;

// Number of segments of an element `length` long when segments are about `segment` long:
// the nearest odd count, at least 1, so every wire has a centre segment.
int OddSegmentCount(double length, double segment);

// CM/CE, one GW per element, GE 0, EX at the driven element's centre segment, FR, RP, EN.
std::string NecDeck(const YagiDesign& design, double element_diameter_mm);

}  // namespace parayagi
