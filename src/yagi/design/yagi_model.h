#pragma once
// An antenna as the NEC-2 engine is given it: any list of straight elements on a boom, each with
// its own length and diameter, at one design frequency. The rules' design, a corrected cut
// list or an optimiser's trial all become one of these.

#include <vector>

#include "yagi/dialogue/yagi_design.h"
#include "yagi/design/yagi_elements.h"

namespace parayagi {

struct ModelElement {
  ElementRole Role;
  int Director;       // 1.. for directors, 0 otherwise
  double PositionCm;  // along the boom, from the reflector
  double LengthCm;    // tip to tip
  double DiameterMm;
};

struct YagiModel {
  double FrequencyMhz;
  // Along the boom: the reflector first; exactly one driven element.
  std::vector<ModelElement> Elements;
};

// The wire tag NEC-2 gives the driven element: its place in the list, counted from 1.
int FeedTag(const YagiModel& model);

// The rules' design as DimensionYagi filled it, every element `diameter_mm` thick and as long
// as the rules say.
YagiModel NominalModel(const YagiDesign& design, double diameter_mm);

}  // namespace parayagi
