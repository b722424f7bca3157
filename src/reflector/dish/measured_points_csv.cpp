#include "reflector/dish/measured_points_csv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace parayagi {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> Number(std::string_view field, bool decimal_comma) {
  std::string word(Trimmed(field));
  if (decimal_comma) {
    for (char& c : word) c = c == ',' ? '.' : c;
  }
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || word.empty() || !std::isfinite(value)) return {};
  return value;
}

// A line's fields by its separator, and whether a comma in them is a decimal comma.
struct Fields {
  std::vector<std::string_view> words;
  bool decimal_comma;
};

Fields Split(std::string_view line) {
  const bool semicolons = line.find(';') != std::string_view::npos;
  const bool commas_only = !semicolons && line.find_first_of(" \t") == std::string_view::npos;
  const char* separators = semicolons ? ";" : commas_only ? "," : " \t";
  Fields fields{{}, !commas_only};
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t stop = std::min(line.find_first_of(separators, start), line.size());
    const std::string_view field = Trimmed(line.substr(start, stop - start));
    // Runs of spaces are one separator.
    if (!field.empty() || separators[0] != ' ') fields.words.push_back(field);
    start = stop + 1;
  }
  return fields;
}

std::optional<MeasuredPoint> Point(const Fields& fields) {
  if (fields.words.size() != 2) return {};
  const std::optional<double> radius = Number(fields.words[0], fields.decimal_comma);
  const std::optional<double> depth = Number(fields.words[1], fields.decimal_comma);
  if (!radius || !depth) return {};
  return MeasuredPoint{*radius, *depth};
}

// Column names: some letters, no control characters (a file in UTF-16 has its NULs), and no
// field that is a number.
bool IsHeader(const Fields& fields, std::string_view line) {
  const bool letters = std::any_of(line.begin(), line.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
  const bool controls = std::any_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t';
  });
  if (controls) return false;
  return letters && std::none_of(fields.words.begin(), fields.words.end(), [&](std::string_view w) {
           return Number(w, fields.decimal_comma).has_value();
         });
}

}  // namespace

std::variant<std::vector<MeasuredPoint>, FitRefusal> ReadMeasuredPoints(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<MeasuredPoint> points;
  bool first = true;
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    ++line_number;
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const Fields fields = Split(line);
    const std::optional<MeasuredPoint> point = Point(fields);
    if (point) {
      if (points.size() == kMostMeasuredPoints) {
        return FitRefusal{"Mehr als " + std::to_string(kMostMeasuredPoints) +
                          " Messpunkte nimmt die Anpassung nicht."};
      }
      points.push_back(*point);
    } else if (!first || !IsHeader(fields, line)) {
      return FitRefusal{"Zeile " + std::to_string(line_number) +
                        (first ? " ist weder eine Kopfzeile noch ein Messpunkt"
                               : " enthält nicht genau zwei Zahlen") +
                        " (Radius und Tiefe in cm)."};
    }
    first = false;
  }
  return points;
}

}  // namespace parayagi
