#pragma once
// Elements from a CSV table, as spreadsheets and other calculators write them: a header naming
// the columns with their units, position_mm, length_mm and diameter_mm (also _cm and _m) and
// an optional role (reflector, driven, director), then one element a line in any order.
// Commas separate, or semicolons or tabs, with which a decimal comma is read as well; other
// columns are passed over; "#" starts a comment. The program's own CSV results read so too: their
// cut_length is the length to cut, their element the role.

#include <string_view>
#include <variant>
#include <vector>

#include "yagi/files/file_elements.h"

namespace parayagi {

std::variant<std::vector<FileElement>, FileRefusal> ReadElementsCsv(std::string_view text);

}  // namespace parayagi
