#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dialogue/number_format.h"
#include "dialogue/result_writers.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// A list's items stand on lines of their own, this far in; their wrapped lines further.
constexpr std::size_t kItemIndent = 4;
constexpr std::size_t kWrappedIndent = 6;
constexpr std::string_view kColumnGap = "  ";

// Columns a UTF-8 text takes: one per character, whatever its bytes.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return columns >= width ? text : text + std::string(width - columns, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return columns >= width ? text : std::string(width - columns, ' ') + text;
}

// `text` in lines of at most kTextColumns, broken at spaces, the first indented by `first`
// and the others by `rest`; a word longer than a line keeps its own.
std::string Wrapped(std::string_view text, std::size_t first, std::size_t rest) {
  std::string lines;
  std::string line(first, ' ');
  std::size_t indent = first;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const bool fresh = Columns(line) == indent;
    if (!fresh && Columns(line) + 1 + Columns(word) > kTextColumns) {
      lines += line + '\n';
      line = std::string(rest, ' ');
      indent = rest;
    }
    if (Columns(line) > indent) line += ' ';
    line += word;
  }
  return lines + line + '\n';
}

std::string NotComputed(const std::string& reason) {
  return Format(Tr("nicht berechnet (%s)"), {reason});
}

std::string ValueText(const ResultValue& value, int decimals) {
  return std::visit(
      [decimals](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Missing>) {
          return NotComputed(v.reason);
        } else if constexpr (std::is_same_v<T, double>) {
          if (std::isinf(v)) return std::string(Tr("unendlich"));
          if (std::isnan(v)) return "-";
          return FormatReal(v, 0, decimals);
        } else if constexpr (std::is_same_v<T, long long>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return std::string(v ? Tr("ja") : Tr("nein"));
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return v.empty() ? std::string(Tr("keine")) : std::string();
        }
      },
      value);
}

void WriteUnderlined(std::ostream& out, const std::string& title, char line) {
  out << title << '\n' << std::string(Columns(title), line) << "\n\n";
}

void WriteQuantities(std::ostream& out, const std::vector<Quantity>& quantities) {
  std::size_t width = 0;
  for (const Quantity& quantity : quantities) width = std::max(width, Columns(quantity.label));
  for (const Quantity& quantity : quantities) {
    std::string line = PadRight(quantity.label, width) + " :";
    const std::string value = ValueText(quantity.value, quantity.decimals);
    if (!value.empty()) line += ' ' + value;
    const bool has_number = std::holds_alternative<double>(quantity.value) ||
                            std::holds_alternative<long long>(quantity.value);
    if (has_number && !quantity.unit.empty()) line += ' ' + quantity.unit;
    out << line << '\n';
    if (const auto* items = std::get_if<std::vector<std::string>>(&quantity.value)) {
      for (const std::string& item : *items) out << Wrapped(item, kItemIndent, kWrappedIndent);
    }
  }
  if (!quantities.empty()) out << '\n';
}

// The cells of a table's columns, the heading first, and how each stands.
struct TextColumn {
  std::vector<std::string> cells;
  std::size_t width = 0;
  bool left = false;  // words on the left, numbers on the right
  bool names_rows = false;
};

std::vector<TextColumn> TextColumns(const ResultTable& table) {
  std::vector<TextColumn> columns;
  bool leading = true;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const ResultColumn& column = table.columns[i];
    if (!column.in_text) continue;
    TextColumn text;
    text.cells.push_back(column.unit.empty() ? column.heading
                                             : column.heading + " (" + column.unit + ")");
    bool reals = false;
    for (const std::vector<ResultValue>& row : table.rows) {
      const bool there = i < row.size() && !std::holds_alternative<Missing>(row[i]);
      text.cells.push_back(there ? ValueText(row[i], column.decimals) : std::string());
      if (there && std::holds_alternative<std::string>(row[i])) text.left = true;
      if (there && std::holds_alternative<double>(row[i])) reals = true;
    }
    for (const std::string& cell : text.cells) text.width = std::max(text.width, Columns(cell));
    // The leading columns without figures name the rows; every part of a split table has them.
    leading = leading && !reals;
    text.names_rows = leading;
    columns.push_back(std::move(text));
  }
  if (!columns.empty() && std::none_of(columns.begin(), columns.end(),
                                       [](const TextColumn& c) { return c.names_rows; })) {
    columns.front().names_rows = true;
  }
  return columns;
}

void WriteColumns(std::ostream& out, const std::vector<const TextColumn*>& part) {
  for (std::size_t row = 0; row < part.front()->cells.size(); ++row) {
    std::string text;
    for (std::size_t i = 0; i < part.size(); ++i) {
      if (i > 0) text += kColumnGap;
      const TextColumn& column = *part[i];
      text += column.left ? PadRight(column.cells[row], column.width)
                          : PadLeft(column.cells[row], column.width);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  }
  out << '\n';
}

// The widest part when the figures [from, to) stand beside the naming columns in `parts`
// parts, split where that widest part is narrowest; `splits` gets where each part after the
// first begins.
std::size_t Balanced(const std::vector<std::size_t>& widths, std::size_t names_width,
                     std::size_t from, std::size_t parts, std::vector<std::size_t>& splits) {
  const auto width_of = [&](std::size_t a, std::size_t b) {
    std::size_t width = names_width;
    for (std::size_t i = a; i < b; ++i) width += kColumnGap.size() + widths[i];
    return width;
  };
  if (parts == 1) {
    splits.clear();
    return width_of(from, widths.size());
  }
  std::size_t best = SIZE_MAX;
  for (std::size_t end = from + 1; end + parts - 1 <= widths.size(); ++end) {
    std::vector<std::size_t> rest;
    const std::size_t widest =
        std::max(width_of(from, end), Balanced(widths, names_width, end, parts - 1, rest));
    if (widest < best) {
      best = widest;
      splits = {end};
      splits.insert(splits.end(), rest.begin(), rest.end());
    }
  }
  return best;
}

void WriteTable(std::ostream& out, const ResultTable& table) {
  if (!table.title.empty()) out << table.title << '\n';
  const std::vector<TextColumn> columns = TextColumns(table);
  if (columns.empty()) return;
  std::vector<const TextColumn*> names;
  std::vector<const TextColumn*> figures;
  std::vector<std::size_t> widths;
  std::size_t names_width = 0;
  for (const TextColumn& column : columns) {
    if (column.names_rows) {
      names_width += (names.empty() ? 0 : kColumnGap.size()) + column.width;
      names.push_back(&column);
    } else {
      figures.push_back(&column);
      widths.push_back(column.width);
    }
  }
  // The fewest parts that fit the line, the figures shared out evenly between them.
  std::vector<std::size_t> splits;
  for (std::size_t parts = 1; parts <= std::max<std::size_t>(1, figures.size()); ++parts) {
    if (Balanced(widths, names_width, 0, parts, splits) <= kTextColumns) break;
  }
  splits.push_back(figures.size());
  std::size_t from = 0;
  for (std::size_t to : splits) {
    std::vector<const TextColumn*> part = names;
    part.insert(part.end(), figures.begin() + static_cast<std::ptrdiff_t>(from),
                figures.begin() + static_cast<std::ptrdiff_t>(to));
    WriteColumns(out, part);
    from = to;
  }
}

void WriteGroup(std::ostream& out, const ResultGroup& group) {
  WriteQuantities(out, group.quantities);
  for (const ResultTable& table : group.tables) WriteTable(out, table);
  for (const std::string& note : group.notes) out << Wrapped(note, 0, 0);
  if (!group.notes.empty()) out << '\n';
  for (const ResultGroup& inner : group.groups) {
    if (inner.missing) {
      out << Wrapped(inner.title + ": " + NotComputed(inner.missing->reason), 0, 0) << '\n';
      continue;
    }
    WriteUnderlined(out, inner.title, '-');
    WriteGroup(out, inner);
  }
}

}  // namespace

void WriteResultsText(std::ostream& out, const Results& results) {
  std::ostringstream text;
  WriteUnderlined(text, results.title, '=');
  WriteGroup(text, results.top);
  // Each part ends with a blank line to part it from the next; the last needs none.
  std::string written = text.str();
  while (written.ends_with("\n\n")) written.pop_back();
  out << written;
}

}  // namespace parayagi
