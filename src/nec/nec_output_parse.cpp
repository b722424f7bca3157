/*
 * Cuts nec2c's text into one block per frequency and reads each into a SweepStep: first the
 * impedance at the source's tag, then the pattern rows, filed by phi into cuts prepared from the
 * deck's request. Blocks are matched to requests by position alone, so CutsOfSteps must list them
 * in the order the deck was written. A missing, surplus or non-finite impedance or gain figure
 * rejects the whole output, never just one step.
 */
#include "nec/nec_output_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "nec/antenna_figures.h"

namespace parayagi {
namespace {

constexpr std::string_view kFrequencyMark = "FREQUENCY :";
constexpr std::string_view kInputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view kPatternMark = "RADIATION PATTERNS";
// nec2c writes its angles with two decimals.
constexpr double kAngleTolerance = 0.005;

// The leading numbers of a line, up to the first word that is none; where that word follows
// them, `rest` is the line from it on.
std::vector<double> LeadingNumbers(std::string_view line, std::size_t wanted,
                                   std::string_view* rest = nullptr) {
  std::vector<double> numbers;
  // strtod needs a terminated string, which a view into the output does not provide.
  const std::string text(line);
  const char* cursor = text.c_str();
  while (numbers.size() < wanted) {
    char* end = nullptr;
    const double value = std::strtod(cursor, &end);
    // A number counts only if white space or the line's end follows it, so a word that merely
    // begins with digits stops the reading and stays in `rest`.
    if (end == cursor || (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\r')) break;
    numbers.push_back(value);
    cursor = end;
  }
  if (rest != nullptr) {
    const std::size_t at = static_cast<std::size_t>(cursor - text.c_str());
    *rest = line.substr(std::min(line.find_first_not_of(" \t", at), line.size()));
  }
  return numbers;
}

// Calls `each` with every line after the first `heading` in `block`, until it returns false.
template <typename Each>
void ForLinesAfter(std::string_view block, std::string_view heading, Each each) {
  // Without the heading `each` is never called, and the caller notices by what it failed to
  // collect.
  const std::size_t at = block.find(heading);
  if (at == std::string_view::npos) return;
  std::size_t start = block.find('\n', at);
  while (start != std::string_view::npos) {
    ++start;
    const std::size_t end = block.find('\n', start);
    // The last line may lack a newline; it is passed on up to the block's end, and then the loop
    // stops.
    if (!each(block.substr(start, end == std::string_view::npos ? end : end - start))) return;
    start = end;
  }
}

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

Polarisation SenseNamed(std::string_view word) {
  if (word.starts_with("RIGHT")) return Polarisation::kRight;
  if (word.starts_with("LEFT")) return Polarisation::kLeft;
  return Polarisation::kLinear;
}

// The index of the cut at `phi`, none for a phi the deck did not ask for.
std::optional<std::size_t> CutIndex(const PatternCuts& cuts, double phi) {
  // A step of 0 means a single cut, so index 0 is tried and the tolerance check below still
  // refuses another phi.
  const double k =
      cuts.PhiStepDeg != 0 ? std::round((phi - cuts.PhiStartDeg) / cuts.PhiStepDeg) : 0;
  if (k < 0 || k >= cuts.PhiPoints) return std::nullopt;
  // Rounding alone would accept too much: with cuts at 0 and 90, a phi of 50 rounds to index 1 but
  // lies 40 degrees off.
  if (std::fabs(cuts.PhiStartDeg + k * cuts.PhiStepDeg - phi) > kAngleTolerance) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(k);
}

// strtod also reads "nan" and "inf" as numbers, so they have to be caught here. The field
// components are left out, as NaN there marks a row without them.
bool AllFinite(const SweepStep& step) {
  if (!std::isfinite(step.ImpedanceOhm.real()) || !std::isfinite(step.ImpedanceOhm.imag())) {
    return false;
  }
  for (const PatternCut& cut : step.Cuts) {
    if (!std::all_of(cut.GainDbi.begin(), cut.GainDbi.end(),
                     [](double g) { return std::isfinite(g); })) {
      return false;
    }
  }
  return true;
}

std::optional<SweepStep> ParseBlock(std::string_view block, int source_tag,
                                    const PatternCuts& cuts) {
  // The block begins with the mark itself, so the frequency is the first number behind it.
  const std::vector<double> mhz = LeadingNumbers(block.substr(kFrequencyMark.size()), 1);
  if (mhz.empty()) return std::nullopt;
  SweepStep step{mhz[0], {}, {}};

  std::optional<std::complex<double>> impedance;
  bool in_table = false;
  ForLinesAfter(block, kInputMark, [&](std::string_view line) {
    // TAG SEG, voltage, current, impedance (real, imaginary), ...
    const std::vector<double> row = LeadingNumbers(line, 8);
    // Heading lines yield fewer than eight leading numbers and are passed over.
    if (row.size() >= 8) {
      in_table = true;
      if (row[0] == source_tag) impedance = std::complex<double>(row[6], row[7]);
    }
    // A blank line ends the search only once a row has been seen, since blanks may also stand
    // between heading and table.
    return !(in_table && Blank(line)) && !impedance;
  });
  if (!impedance) return std::nullopt;
  step.ImpedanceOhm = *impedance;

  for (int k = 0; k < cuts.PhiPoints; ++k) {
    // Created in order of phi before any row is read, so that CutIndex can address them directly.
    step.Cuts.push_back({cuts.PhiStartDeg + k * cuts.PhiStepDeg,
                         cuts.ThetaStartDeg,
                         cuts.ThetaStepDeg,
                         {},
                         {},
                         {},
                         {},
                         {}});
  }
  bool started = false;
  ForLinesAfter(block, kPatternMark, [&](std::string_view line) {
    // THETA PHI, vertical, horizontal and total gain in dB, axial ratio, tilt, sense, ...
    std::string_view rest;
    const std::vector<double> row = LeadingNumbers(line, 7, &rest);
    // Short lines before the first row are headings and are skipped; the first one after it ends
    // the table.
    if (row.size() < 5) return !started;
    started = true;
    if (const std::optional<std::size_t> k = CutIndex(cuts, row[1])) {
      PatternCut& cut = step.Cuts[*k];
      cut.GainDbi.push_back(row[4]);
      cut.AxialRatio.push_back(row.size() > 5 ? row[5] : 0);
      // The sense is the word that stops the number reading, so it is looked at only when all
      // seven numbers stand before it.
      cut.Sense.push_back(row.size() > 6 ? SenseNamed(rest) : Polarisation::kLinear);
      // After the sense's word: magnitude and phase (degrees) of E(theta), then of E(phi).
      const std::size_t word_end = std::min(rest.find_first_of(" \t"), rest.size());
      const std::vector<double> field =
          row.size() > 6 ? LeadingNumbers(rest.substr(word_end), 4) : std::vector<double>{};
      const auto component = [&](std::size_t at) {
        // NaN keeps the component lists as long as the gain list; PhaseCentreM returns none when
        // it meets one.
        if (field.size() < 4) return std::complex<double>(std::nan(""), std::nan(""));
        return std::polar(field[at], field[at + 1] * std::numbers::pi / 180);
      };
      // The four numbers are two pairs, so E(theta) starts at 0 and E(phi) at 2. Rows are appended
      // as printed, and index i stands for ThetaStartDeg + i * ThetaStepDeg.
      cut.ETheta.push_back(component(0));
      cut.EPhi.push_back(component(2));
    }
    return true;
  });
  const auto full = static_cast<std::size_t>(cuts.ThetaPoints);
  for (const PatternCut& cut : step.Cuts) {
    // Catches truncated tables as well as rows skipped for an unknown phi.
    if (cut.GainDbi.size() != full) return std::nullopt;
  }
  if (!AllFinite(step)) return std::nullopt;
  return step;
}

}  // namespace

// Both read the first phi cut, so a step needs at least one; the result is NaN where that cut does
// not reach the angle.
double SweepStep::ForwardGainDbi() const { return GainTowardDbi(Cuts.front(), 0); }
double SweepStep::BackGainDbi() const { return GainTowardDbi(Cuts.front(), 180); }

std::vector<PatternCuts> CutsOfSteps(const std::vector<Sweep>& sweeps) {
  std::vector<PatternCuts> cuts;
  for (const Sweep& sweep : sweeps) {
    // One entry per frequency: sweeps of 11 steps and 1 step give 12 entries.
    cuts.insert(cuts.end(), static_cast<std::size_t>(std::max(sweep.Frequencies.Steps, 1)),
                sweep.Cuts);
  }
  return cuts;
}

std::optional<std::vector<SweepStep>> ParseNecSweep(std::string_view output, int source_tag,
                                                    const std::vector<PatternCuts>& cuts) {
  std::vector<SweepStep> steps;
  std::size_t at = output.find(kFrequencyMark);
  while (at != std::string_view::npos) {
    // Checked before `cuts` is indexed, so a surplus block cannot read past its end.
    if (steps.size() == cuts.size()) return std::nullopt;
    // Searching from at + 1 avoids finding the current mark again; the last block runs to the end
    // of the text.
    const std::size_t next = output.find(kFrequencyMark, at + 1);
    const std::optional<SweepStep> step =
        ParseBlock(output.substr(at, next == std::string_view::npos ? next : next - at), source_tag,
                   cuts[steps.size()]);
    if (!step) return std::nullopt;
    steps.push_back(*step);
    at = next;
  }
  if (steps.empty() || steps.size() != cuts.size()) return std::nullopt;
  return steps;
}

}  // namespace parayagi
