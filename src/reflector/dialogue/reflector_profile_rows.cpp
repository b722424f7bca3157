/*
 * Formats one profile point as a table cell whose offset is padded by the row's parity.
 */
#include "reflector/dialogue/reflector_profile_rows.h"

#include "dialogue/number_format.h"

namespace parayagi {

std::string ProfileRowText(const ProfilePoint& point, int row) {
  // The even cell is wider by 3, its left margin.
  const int offset_width = row % 2 == 0 ? 15 : 12;
  return FormatReal(point.Offset, offset_width, 0) + " cm" + FormatReal(point.Depth, 12, 2) + " cm";
}

}  // namespace parayagi
