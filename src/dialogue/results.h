#pragma once
// The one record every calculator's command fills: named quantities with their units, tables of
// rows, nested groups, notes and assumptions. The text, CSV and JSON writers read only this, so
// a new output or a new calculator touches no writer.
//
// Keys carry their unit as the JSON and CSV names do ("gain_dbi", "length_cm"); labels and
// units are what the text shows, in the language spoken when the record was made.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/language/translation.h"

namespace parayagi {

// A figure that could not be had, with the reason why (JSON: null beside "<key>_reason"); with
// no reason, a figure that has no meaning in its place (JSON: null alone).
struct Missing {
  std::string reason;
};

// A number (shown with `decimals` in the text), a whole number, a word, yes/no, a list of
// words (problems, warnings), or missing.
using ResultValue =
    std::variant<Missing, double, long long, std::string, bool, std::vector<std::string>>;

struct Quantity {
  std::string key;    // JSON/CSV name, unit included: "gain_dbi"
  std::string label;  // text: "Gewinn vorwärts"
  std::string unit;   // text: "dBi"; empty for none
  ResultValue value;
  int decimals = 2;  // text only; JSON and CSV carry kResultSignificantDigits
};

struct ResultColumn {
  std::string key;      // "length_cm"
  std::string heading;  // "Länge"
  std::string unit;     // "cm"
  int decimals = 1;     // text only
  bool in_text = true;  // false: a key for JSON and CSV that a text column beside it says
};

// Rows of values under named columns: JSON an array of objects, CSV one record per row.
struct ResultTable {
  std::string key;    // "elements"
  std::string title;  // text heading; may be empty
  std::vector<ResultColumn> columns;
  std::vector<std::vector<ResultValue>> rows;  // each as many values as columns
};

// A part of the results: the top level, or a nested object in JSON ("analysis", "check").
// A group that could not be computed keeps its key with `missing` set: JSON null and a reason.
struct ResultGroup {
  std::string key;    // empty for the top level
  std::string title;  // text heading
  std::vector<Quantity> quantities;
  std::vector<ResultTable> tables;
  std::vector<ResultGroup> groups;
  std::vector<std::string> notes;  // text lines; JSON "notes": [..]
  std::optional<Missing> missing;
};

// A group with nothing in it yet.
inline ResultGroup NamedGroup(std::string key, std::string title) {
  return {std::move(key), std::move(title), {}, {}, {}, {}, std::nullopt};
}

// A group that could not be computed, and why.
inline ResultGroup MissingGroup(std::string key, std::string title, std::string reason) {
  ResultGroup group = NamedGroup(std::move(key), std::move(title));
  group.missing = Missing{std::move(reason)};
  return group;
}

// A real that may be infinite (an SWR of a feed that reflects everything): missing then.
inline ResultValue FiniteValue(double value) {
  return std::isfinite(value) ? ResultValue(value)
                              : ResultValue(Missing{std::string(Tr("unendlich"))});
}

// The texts of a record come in the language spoken, as Tr gives them; these take them so.
inline Quantity Labelled(std::string key, std::string_view label, std::string_view unit,
                         ResultValue value, int decimals) {
  return {std::move(key), std::string(label), std::string(unit), std::move(value), decimals};
}
inline Missing Because(std::string_view reason) { return Missing{std::string(reason)}; }
// A note of several lines: `text` split at its line breaks, a note each, so that a translation
// breaks its lines where its own words fall.
inline void AddLines(std::vector<std::string>& notes, std::string_view text) {
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    notes.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

struct Results {
  std::string calculator;  // "reflector", "yagi"
  std::string title;       // the text's first line
  ResultGroup top;
};

}  // namespace parayagi
