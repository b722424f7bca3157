#include "dialogue/text_fields.h"

#include <charconv>
#include <cmath>

namespace parayagi {

std::vector<TextLine> TextLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<TextLine> lines;
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, stop - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({number, line});
    start = stop + 1;
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  const bool blanks = separator == ' ';
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t stop = std::min(
        blanks ? line.find_first_of(" \t", start) : line.find(separator, start), line.size());
    std::string_view field = Trimmed(line.substr(start, stop - start));
    start = stop + 1;
    if (blanks && field.empty()) continue;
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
      field = field.substr(1, field.size() - 2);
    }
    fields.emplace_back(field);
  }
  return fields;
}

std::optional<double> FieldNumber(std::string_view field, bool decimal_comma) {
  std::string word(Trimmed(field));
  if (word.starts_with('+') && !word.starts_with("+-")) word.erase(0, 1);
  if (decimal_comma) {
    for (char& c : word) c = c == ',' ? '.' : c;
  }
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace parayagi
