#include "nec/nec_output_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace parayagi {
namespace {

constexpr std::string_view kFrequencyMark = "FREQUENCY :";
constexpr std::string_view kInputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view kPatternMark = "RADIATION PATTERNS";

// The leading numbers of a line, up to the first word that is none.
std::vector<double> LeadingNumbers(std::string_view line, std::size_t wanted) {
  std::vector<double> numbers;
  const std::string text(line);
  const char* cursor = text.c_str();
  while (numbers.size() < wanted) {
    char* end = nullptr;
    const double value = std::strtod(cursor, &end);
    if (end == cursor || (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\r')) break;
    numbers.push_back(value);
    cursor = end;
  }
  return numbers;
}

// Calls `each` with every line after the first `heading` in `block`, until it returns false.
template <typename Each>
void ForLinesAfter(std::string_view block, std::string_view heading, Each each) {
  const std::size_t at = block.find(heading);
  if (at == std::string_view::npos) return;
  std::size_t start = block.find('\n', at);
  while (start != std::string_view::npos) {
    ++start;
    const std::size_t end = block.find('\n', start);
    if (!each(block.substr(start, end == std::string_view::npos ? end : end - start))) return;
    start = end;
  }
}

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::optional<SweepStep> ParseBlock(std::string_view block, int feed_tag, int points) {
  const std::vector<double> mhz = LeadingNumbers(block.substr(kFrequencyMark.size()), 1);
  if (mhz.empty()) return std::nullopt;
  SweepStep step{mhz[0], {}, {}, {}};

  std::optional<std::complex<double>> impedance;
  bool in_table = false;
  ForLinesAfter(block, kInputMark, [&](std::string_view line) {
    // TAG SEG, voltage, current, impedance (real, imaginary), ...
    const std::vector<double> row = LeadingNumbers(line, 8);
    if (row.size() >= 8) {
      in_table = true;
      if (row[0] == feed_tag) impedance = std::complex<double>(row[6], row[7]);
    }
    return !(in_table && Blank(line)) && !impedance;
  });
  if (!impedance) return std::nullopt;
  step.ImpedanceOhm = *impedance;

  ForLinesAfter(block, kPatternMark, [&](std::string_view line) {
    // THETA PHI, vertical, horizontal and total gain in dB, ...
    const std::vector<double> row = LeadingNumbers(line, 5);
    if (row.size() < 5) return step.EPlaneDbi.empty() && step.HPlaneDbi.empty();
    if (row[1] == 0) step.EPlaneDbi.push_back(row[4]);
    if (row[1] == 90) step.HPlaneDbi.push_back(row[4]);
    return true;
  });
  const auto full = static_cast<std::size_t>(points);
  if (step.EPlaneDbi.size() != full || step.HPlaneDbi.size() != full) return std::nullopt;
  if (!std::isfinite(step.ImpedanceOhm.real()) || !std::isfinite(step.ImpedanceOhm.imag())) {
    return std::nullopt;
  }
  for (const std::vector<double>* cut : {&step.EPlaneDbi, &step.HPlaneDbi}) {
    for (double gain : *cut) {
      if (!std::isfinite(gain)) return std::nullopt;
    }
  }
  return step;
}

}  // namespace

std::optional<std::vector<SweepStep>> ParseNecSweep(std::string_view output, int feed_tag,
                                                    int points) {
  std::vector<SweepStep> steps;
  std::size_t at = output.find(kFrequencyMark);
  while (at != std::string_view::npos) {
    const std::size_t next = output.find(kFrequencyMark, at + 1);
    const std::optional<SweepStep> step = ParseBlock(
        output.substr(at, next == std::string_view::npos ? next : next - at), feed_tag, points);
    if (!step) return std::nullopt;
    steps.push_back(*step);
    at = next;
  }
  if (steps.empty()) return std::nullopt;
  return steps;
}

}  // namespace parayagi
