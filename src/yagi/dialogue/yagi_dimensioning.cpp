#include "yagi/dialogue/yagi_design.h"

namespace parayagi {

// Each step is one real operation, in this order, so the figures come out to the last digit as
// the dimensioning has always given them. ElementCount must lie within 3..15: the entry screen
// sees to that, and director entries up to ElementCount - 2 are written without a check.
void DimensionYagi(YagiDesign& design) {
  design.BoomLength = 0;
  for (int i = 1; i <= kMaxDirectors; ++i) {
    design.DirectorLength[i] = 0;
    design.DirectorSpacing[i] = 0;
  }
  design.Wavelength = 30000 / design.Frequency;
  design.DrivenLength = 14225 / design.Frequency;
  design.ReflectorLength = design.DrivenLength * 1.05;
  design.DirectorLength[1] = design.DrivenLength * 0.95;
  design.ReflectorSpacing = design.Wavelength * 0.25;
  design.DirectorSpacing[1] = design.Wavelength * 0.2;
  const int directors = design.ElementCount - 2;
  for (int i = 2; i <= directors; ++i) {
    // Director i is (96 - i) % of the driven element: the integer percentage first.
    design.DirectorLength[i] = static_cast<double>(100 - (i + 4)) * design.DrivenLength * 0.01;
    design.DirectorSpacing[i] = design.DirectorSpacing[i - 1] * 1.1;
    design.BoomLength = design.DirectorSpacing[i] + design.BoomLength;
  }
  design.BoomLength = (design.ReflectorSpacing + design.BoomLength) + design.DirectorSpacing[1];
}

}  // namespace parayagi
