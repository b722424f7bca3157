#include "reflector/dish/measured_points_csv.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace parayagi {
namespace {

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

std::optional<MeasuredPoint> Point(std::string_view line) {
  const bool semicolons = line.find(';') != std::string_view::npos;
  const bool commas_only = !semicolons && line.find_first_of(" \t") == std::string_view::npos;
  const char* separators = semicolons ? ";" : commas_only ? "," : " \t";
  std::optional<double> values[2];
  int count = 0;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t stop = std::min(line.find_first_of(separators, start), line.size());
    const std::string_view field = Trimmed(line.substr(start, stop - start));
    // Runs of spaces are one separator.
    if (!field.empty() || separators[0] != ' ') {
      if (count == 2) return {};
      values[count++] = Number(field, !commas_only);
      if (!values[count - 1]) return {};
    }
    start = stop + 1;
  }
  if (count != 2) return {};
  return MeasuredPoint{*values[0], *values[1]};
}

}  // namespace

std::variant<std::vector<MeasuredPoint>, FitRefusal> ReadMeasuredPoints(std::string_view text) {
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
    const std::optional<MeasuredPoint> point = Point(line);
    if (point) {
      points.push_back(*point);
    } else if (!first) {
      return FitRefusal{"Zeile " + std::to_string(line_number) +
                        " enthält nicht genau zwei Zahlen (Radius und Tiefe in cm)."};
    }
    first = false;
  }
  return points;
}

}  // namespace parayagi
