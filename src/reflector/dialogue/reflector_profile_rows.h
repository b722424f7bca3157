#pragma once
// One row of the depth profile as the result screen and the report both list it: two rows to
// a line, the even row in the left half and the odd row in the right half.

#include <string>
#include <string_view>

#include "platform/language/translation.h"
#include "reflector/dialogue/reflector_design.h"

namespace parayagi {

// The result screen's heading over the rows, marked for the catalogue; the printed report
// spaces its words otherwise.
inline constexpr std::string_view kProfileHeading =
    N_("         Achsenabstand    Tiefe       Achsenabstand     Tiefe");

// The text of row `row`; it fills columns 1 to 33 of a line when even, 34 to 63 when odd.
std::string ProfileRowText(const ProfilePoint& point, int row);

// Odd rows end their line.
inline bool EndsProfileLine(int row) { return row % 2 == 1; }

}  // namespace parayagi
