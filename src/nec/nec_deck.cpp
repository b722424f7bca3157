/*
 * Writes a model and its sweeps as card text in the order NEC-2 reads it: comments, geometry
 * closed by GE, then loads and sources, and last the frequency and pattern pairs. Wires are tagged
 * by index plus one, and the LD and EX cards refer to them by that same number, so the order of
 * the wires must not change between these steps.
 */
#include "nec/nec_deck.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "nec/wire_segments.h"

namespace parayagi {
namespace {

[[gnu::format(printf, 1, 2)]] std::string Card(const char* format, ...) {
  // Anything past 199 characters is cut off; the model's comments, whose length is open, are
  // appended in NecDeck without passing through here.
  char line[200];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return std::string(line) + '\n';
}

// Which of x, y and z some wire leaves.
std::array<bool, 3> UsedAxes(const std::vector<Wire>& wires) {
  std::array<bool, 3> used{};
  for (const Wire& wire : wires) {
    for (const WirePoint& end : {wire.From, wire.To}) {
      // Compared with exactly 0, so even a coordinate that rounds to 0.000000 marks its axis as
      // used.
      used[0] = used[0] || end.X != 0;
      used[1] = used[1] || end.Y != 0;
      used[2] = used[2] || end.Z != 0;
    }
  }
  return used;
}

std::string Coordinate(double value, bool used) {
  if (!used) return "0";
  char text[48];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

std::string GeometryCard(std::size_t index, const Wire& wire, const std::array<bool, 3>& used) {
  const std::array<double, 6> ends = {wire.From.X, wire.From.Y, wire.From.Z,
                                      wire.To.X,   wire.To.Y,   wire.To.Z};
  std::string card = "GW " + std::to_string(index + 1) + ' ' + std::to_string(wire.Segments);
  // The six values are two points in a row, so i % 3 finds the axis: 1 and 4 are both y.
  for (std::size_t i = 0; i < ends.size(); ++i) card += ' ' + Coordinate(ends[i], used[i % 3]);
  return card + Card(" %.6f", wire.RadiusM);
}

// Visitor for Load, with one overload per alternative; std::visit does not compile if a new
// alternative lacks its own.
struct LoadCard {
  std::string operator()(const SeriesRlcLoad& load) const {
    // The segment appears twice because the card takes a first and a last segment.
    return Card("LD 0 %zu %d %d %.6g %.6g %.6g", load.Wire + 1, load.Segment, load.Segment,
                load.ResistanceOhm, load.InductanceH, load.CapacitanceF);
  }
  std::string operator()(const WireConductivity& load) const {
    // Tag 0 with no segment range applies the conductivity to the whole structure.
    return Card("LD 5 0 0 0 %.6g", load.SiemensPerMetre);
  }
};

}  // namespace

std::string NecDeck(const NecModel& model, const std::vector<Sweep>& sweeps) {
  std::string deck;
  for (const std::string& comment : model.Comments) deck += "CM " + comment + '\n';
  deck += Card("CE");
  const std::array<bool, 3> used = UsedAxes(model.Wires);
  for (std::size_t i = 0; i < model.Wires.size(); ++i) {
    deck += GeometryCard(i, model.Wires[i], used);
  }
  if (model.Over == Ground::kPerfect) {
    deck += Card("GE 1");
    deck += Card("GN 1");
  } else {
    deck += Card("GE 0");
  }
  // The kernel depends on the segments against the radii alone, not on the frequency.
  if (ValidityOf(model.Wires, 1).ExtendedKernel) deck += Card("EK 0");
  for (const Load& load : model.Loads) deck += std::visit(LoadCard{}, load);
  for (const VoltageSource& source : model.Sources) {
    deck += Card("EX 0 %zu %d 0 %.6g %.6g", source.Wire + 1, source.Segment, source.Volts.real(),
                 source.Volts.imag());
  }
  for (const Sweep& sweep : sweeps) {
    const FrequencySweep& f = sweep.Frequencies;
    // CutsOfSteps applies the same lower limit of 1; the two must agree, or the parser expects a
    // different number of frequency blocks.
    const int steps = std::max(f.Steps, 1);
    // 430 to 440 MHz in 11 steps gives 10 / 10 = 1 MHz, both ends included; a single step would
    // divide by 0.
    const double step = steps > 1 ? (f.HighMhz - f.LowMhz) / (steps - 1) : 0;
    deck += Card("FR 0 %d 0 0 %.6f %.6f", steps, f.LowMhz, step);
    const PatternCuts& c = sweep.Cuts;
    deck += Card("RP 0 %d %d 1000 %g %g %g %g", c.ThetaPoints, c.PhiPoints, c.ThetaStartDeg,
                 c.PhiStartDeg, c.ThetaStepDeg, c.PhiStepDeg);
  }
  deck += Card("EN");
  return deck;
}

}  // namespace parayagi
