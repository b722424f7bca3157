#pragma once
// The three forms every command writes its results in, from the one results record.

#include <cstddef>
#include <ostream>
#include <string_view>

#include "dialogue/report_format.h"
#include "dialogue/results.h"

namespace parayagi {

// A text in the language spoken: title, quantities as "label : value unit" (a list's items on lines
// of their own), tables in columns, groups under their headings, notes; no line wider than
// kTextColumns where words allow: notes and items wrap at spaces, a table too wide is split
// into parts by columns, each repeating the columns that name its rows.
inline constexpr std::size_t kTextColumns = 80;
void WriteResultsText(std::ostream& out, const Results& results);

// CSV (RFC 4180): one table, one record per row, every quantity of the results (nested ones as
// "group.key") repeated on each record so each is complete in itself. The table is the one
// keyed `table` wherever it stands (the first found; a nested one's columns named
// "group.table.key"), else the first of the top level. Without a table, one record of the
// quantities.
void WriteResultsCsv(std::ostream& out, const Results& results, std::string_view table = {});

// JSON: "format_version", "calculator", "language" (of its reasons, notes and words: "de" or
// "en"), the quantities, tables as arrays of objects, groups
// as nested objects, a missing group as null beside "<key>_reason".
void WriteResultsJson(std::ostream& out, const Results& results);

// `table` chooses the CSV's table (WriteResultsCsv).
void WriteResults(std::ostream& out, const Results& results, ReportFormat format,
                  std::string_view table = {});

// The version the JSON's "format_version" carries; raised when a key changes its meaning.
inline constexpr int kResultsFormatVersion = 2;

}  // namespace parayagi
