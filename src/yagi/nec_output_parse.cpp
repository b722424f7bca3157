#include "yagi/nec_output_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace parayagi {
namespace {

// The leading numbers of a line, up to the first word that is none.
std::vector<double> LeadingNumbers(std::string_view line) {
  std::vector<double> numbers;
  const std::string text(line);
  const char* cursor = text.c_str();
  while (true) {
    char* end = nullptr;
    const double value = std::strtod(cursor, &end);
    if (end == cursor || (*end != '\0' && *end != ' ' && *end != '\t')) break;
    numbers.push_back(value);
    cursor = end;
  }
  return numbers;
}

// The lines after the first line holding `heading`.
std::vector<std::string_view> LinesAfter(std::string_view output, std::string_view heading) {
  std::vector<std::string_view> lines;
  const std::size_t at = output.find(heading);
  if (at == std::string_view::npos) return lines;
  std::size_t start = output.find('\n', at);
  while (start != std::string_view::npos) {
    ++start;
    const std::size_t end = output.find('\n', start);
    lines.push_back(output.substr(start, end == std::string_view::npos ? end : end - start));
    start = end;
  }
  return lines;
}

bool Near(double value, double target) { return std::fabs(value - target) < 1e-6; }

std::optional<std::complex<double>> FeedImpedance(std::string_view output, int feed_tag) {
  // TAG SEG, voltage, current, impedance (real, imaginary), admittance, power.
  for (std::string_view line : LinesAfter(output, "ANTENNA INPUT PARAMETERS")) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) break;  // end of the table
    const std::vector<double> row = LeadingNumbers(line);
    if (row.size() >= 8 && Near(row[0], feed_tag)) return std::complex<double>(row[6], row[7]);
  }
  return std::nullopt;
}

struct PatternGains {
  std::optional<double> forward;
  std::optional<double> back;
};

PatternGains HorizontalGains(std::string_view output) {
  // THETA PHI, vertical, horizontal and total gain in dB, ...
  PatternGains gains;
  for (std::string_view line : LinesAfter(output, "RADIATION PATTERNS")) {
    const std::vector<double> row = LeadingNumbers(line);
    if (row.size() < 5 || !Near(row[0], 90)) continue;
    if (Near(row[1], 0) && !gains.forward) gains.forward = row[4];
    if (Near(row[1], 180) && !gains.back) gains.back = row[4];
  }
  return gains;
}

}  // namespace

std::optional<NecFigures> ParseNecOutput(std::string_view output, int feed_tag) {
  const std::optional<std::complex<double>> impedance = FeedImpedance(output, feed_tag);
  const PatternGains gains = HorizontalGains(output);
  if (!impedance || !gains.forward || !gains.back) return std::nullopt;
  return NecFigures{*gains.forward, *gains.back, *impedance};
}

}  // namespace parayagi
