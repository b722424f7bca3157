/*
 * Turns a text table into elements in millimetres. The first line with content is the header:
 * ReadHeader notes for each known column which field holds it and the factor to millimetres, and
 * ReadRow then uses that Header to pick its numbers out of each later line. The rows are gathered
 * in file order, and ArrangeElements sorts and checks them at the end. The first fault found ends
 * the reading with a FileRefusal that names its line.
 */
#include "yagi/files/elements_csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "dialogue/text_fields.h"

namespace parayagi {
namespace {

// The values index the arrays of Header and kColumnNames, and loops run over them, so the order
// matters: the required columns come before kRole, and kColumns stays last as the count.
enum Column { kPosition, kLength, kDiameter, kRole, kColumns };

constexpr std::array<const char*, kColumns> kColumnNames = {"position", "length", "diameter",
                                                            "role"};

// The names a header may give a column, the better first: the program's own results
// (--format csv) carry the length to cut as cut_length beside the rules' length, and the role
// as element.
struct ColumnName {
  Column Of;
  const char* Name;
  bool WithUnit;
  int Rank;  // 0 before 1
};
constexpr std::array<ColumnName, 6> kNames = {{
    {kPosition, "position", true, 0},
    {kLength, "cut_length", true, 0},
    {kLength, "length", true, 1},
    {kDiameter, "diameter", true, 0},
    {kRole, "role", false, 0},
    {kRole, "element", false, 1},
}};

struct Unit {
  const char* Suffix;
  double Millimetres;
};
constexpr std::array<Unit, 3> kUnits = {{{"_mm", 1}, {"_cm", 10}, {"_m", 1000}}};

struct Header {
  // Empty as long as the header names no such column.
  std::array<std::optional<std::size_t>, kColumns> Index;  // the field of each column
  std::array<double, kColumns> Scale{1, 1, 1, 1};          // to millimetres
  std::array<int, kColumns> Rank{};
};

std::string Lower(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word;
}

struct Named {
  const ColumnName* Name;
  double Millimetres;
};

// The column a header field names, and its unit; none for a column the reader passes over.
std::optional<Named> NameOf(const std::string& field) {
  const std::string word = Lower(field);
  for (const ColumnName& name : kNames) {
    // The whole word has to match, unit included: "Length_cm" gives the length with factor 10,
    // while a bare "length" names no column, as its unit would be unknown. A role takes no unit.
    if (!name.WithUnit && word == name.Name) return Named{&name, 1};
    for (const Unit& unit : kUnits) {
      if (name.WithUnit && word == std::string(name.Name) + unit.Suffix) {
        return Named{&name, unit.Millimetres};
      }
    }
  }
  return std::nullopt;
}

std::variant<Header, FileRefusal> ReadHeader(const std::vector<std::string>& fields, int line) {
  Header header;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<Named> named = NameOf(fields[i]);
    if (!named) continue;
    const Column column = named->Name->Of;
    // Two names of equal rank leave open which one counts, as with length_mm beside length_cm, so
    // the table is refused. With different ranks the better name wins in either order:
    // cut_length_mm replaces a length_mm before it and is kept when length_mm follows.
    if (header.Index[column] && header.Rank[column] == named->Name->Rank) {
      return FileRefusal{line, "Die Spalte " + std::string(kColumnNames[column]) +
                                   " steht zweimal in der Kopfzeile."};
    }
    if (header.Index[column] && header.Rank[column] < named->Name->Rank) continue;
    header.Index[column] = i;
    header.Scale[column] = named->Millimetres;
    header.Rank[column] = named->Name->Rank;
  }
  // The loop stops short of kRole because the role is optional; the other three columns must be
  // there, since ReadRow leaves an element's value at 0 for a column without an index.
  for (int column = kPosition; column < kRole; ++column) {
    if (!header.Index[column]) {
      return FileRefusal{line, "Die Kopfzeile nennt keine Spalte " +
                                   std::string(kColumnNames[column]) +
                                   "_mm (auch _cm, _m); sie muss position_mm, length_mm und "
                                   "diameter_mm benennen."};
    }
  }
  return header;
}

std::variant<ReadElement, FileRefusal> ReadRow(const std::vector<std::string>& fields,
                                               const Header& header, bool decimal_comma, int line) {
  ReadElement element{std::nullopt, 0, 0, 0, line};
  for (int column = kPosition; column < kColumns; ++column) {
    if (!header.Index[column]) continue;
    // A row may be shorter than the header; a field beyond its end reads as empty, so a trailing
    // role can simply be left out.
    const std::size_t index = *header.Index[column];
    const std::string field = index < fields.size() ? fields[index] : std::string();
    if (column == kRole) {
      if (field.empty()) continue;
      element.Role = RoleOfWord(Lower(field));
      if (!element.Role) {
        return FileRefusal{
            line, "Die Rolle \"" + field + "\" gibt es nicht (reflector, driven oder director)."};
      }
      continue;
    }
    const std::optional<double> value = FieldNumber(field, decimal_comma);
    if (!value) {
      return FileRefusal{line, "In der Spalte " + std::string(kColumnNames[column]) +
                                   " steht keine Zahl" +
                                   (field.empty() ? std::string() : ": \"" + field + "\"") + "."};
    }
    const double millimetres = *value * header.Scale[column];
    (column == kPosition ? element.PositionMm
     : column == kLength ? element.LengthMm
                         : element.DiameterMm) = millimetres;
  }
  return element;
}

}  // namespace

std::variant<std::vector<FileElement>, FileRefusal> ReadElementsCsv(std::string_view text) {
  std::optional<Header> header;
  char separator = ',';
  std::vector<ReadElement> elements;
  for (const TextLine& line : TextLines(text)) {
    // Without a "#", find gives npos and substr keeps the whole line. A line that is only a
    // comment becomes empty and is skipped, even ahead of the header.
    const std::string_view content = Trimmed(line.Text.substr(0, line.Text.find('#')));
    if (content.empty()) continue;
    if (!header) {
      // The header alone decides the separator for all rows, a semicolon before a tab before a
      // comma. A decimal comma is allowed only when the comma does not separate: "1,5" is one
      // number in a semicolon table and two fields in a comma table.
      separator = content.find(';') != std::string_view::npos    ? ';'
                  : content.find('\t') != std::string_view::npos ? '\t'
                                                                 : ',';
      auto read = ReadHeader(SplitFields(content, separator), line.Number);
      if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
      header = std::get<Header>(read);
      continue;
    }
    auto row = ReadRow(SplitFields(content, separator), *header, separator != ',', line.Number);
    if (auto* refusal = std::get_if<FileRefusal>(&row)) return *refusal;
    elements.push_back(std::get<ReadElement>(row));
  }
  // A text without a header or without rows arrives here with no elements, which ArrangeElements
  // refuses for the file as a whole.
  return ArrangeElements(std::move(elements));
}

}  // namespace parayagi
