/*
 * Builds the wires, source and pattern sweep that describe one helix design to NEC-2, in metres.
 * The pin's top is the winding's first point, and the plate gets a node at the pin's foot, so the
 * three parts form one connected conductor. HelixModel and HelixSweeps must be given the same
 * design, since the sweep takes its frequency from it and the segment lengths depend on its
 * wavelength.
 */
#include "feeds/helix_deck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "feeds/ground_disc.h"
#include "nec/wire_segments.h"

namespace parayagi {
namespace {

std::string Millimetres(const char* what, double mm) {
  char text[80];
  std::snprintf(text, sizeof text, "%s %.1f mm", what, mm);
  return text;
}

std::string Title(const HelixDesign& design) {
  char text[120];
  std::snprintf(text, sizeof text, "parayagi: %d-turn %s-hand helix for %g MHz", design.Turns,
                design.Sense == HelixSense::kRight ? "right" : "left", design.FrequencyMhz);
  return text;
}

}  // namespace

NecModel HelixModel(const HelixDesign& design) {
  const double lambda = design.WavelengthMm / 1000;
  // Dividing by 2000 turns a diameter in millimetres into a radius in metres: 40 mm gives 0.02.
  const double radius = design.DiameterMm / 2000;
  const double wire = design.WireDiameterMm / 2000;
  const double pin = design.PinHeightMm / 1000;
  const double pitch = design.PitchMm / 1000;
  // A positive angle turns from +x towards +y while z rises, a right-hand screw; the minus sign
  // mirrors it in y.
  const double turning = design.Sense == HelixSense::kRight ? 1 : -1;
  NecModel model;
  model.Comments = {
      Title(design),
      Millimetres("winding diameter", design.DiameterMm) + ", " +
          Millimetres("pitch", design.PitchMm) + ", " + Millimetres("wire", design.WireDiameterMm),
      "wire 1: the pin from the plate, fed at its foot; then the winding; then the plate, " +
          Millimetres("a wire grid", design.GroundPlateDiameterMm),
  };
  const int pieces_per_turn = static_cast<int>(
      std::ceil(design.CircumferenceMm / design.WavelengthMm * kSegmentsPerWavelength));
  // The pin in segments as long as the winding's pieces: the source segment's impedance
  // depends on its length against its neighbours', and a pin cut finer than about three
  // wire radii leaves the thin-wire model (nec2c's average gain then strays from 1).
  const double piece = design.CircumferenceMm / 1000 / pieces_per_turn;
  // With 30 pieces to a turn one wavelength round, a pin of 0.06 wavelengths is 1.8 pieces long
  // and gets 2 segments.
  model.Wires.push_back({{radius, 0, 0},
                         {radius, 0, pin},
                         wire,
                         std::max(1, static_cast<int>(std::lround(pin / piece)))});
  const int pieces = design.Turns * pieces_per_turn;
  WirePoint from{radius, 0, pin};
  for (int i = 1; i <= pieces; ++i) {
    // Worked out from i each time, so rounding errors do not add up along the winding.
    const double turns = static_cast<double>(i) / pieces_per_turn;
    const double angle = turning * 2 * std::numbers::pi * turns;
    const WirePoint to{radius * std::cos(angle), radius * std::sin(angle), pin + turns * pitch};
    const double length = std::hypot(to.X - from.X, to.Y - from.Y, to.Z - from.Z);
    model.Wires.push_back({from, to, wire, SegmentsFor(length, wire, lambda)});
    from = to;
  }
  // Passing the winding's radius as the node radius puts a plate node at (radius, 0, 0), exactly
  // where the pin stands.
  for (const Wire& plate : GroundDiscWires(design.GroundPlateDiameterMm / 1000, radius, lambda)) {
    model.Wires.push_back(plate);
  }
  // The source finds the pin by its place at the head of the list, so no wire may be added before
  // it.
  model.Sources = {{0, 1}};
  model.BeamsForward = true;
  return model;
}

std::vector<Sweep> HelixSweeps(const HelixDesign& design) {
  // 361 points a degree apart include both 0 and 360, which closes each cut on the axis.
  return {{{design.FrequencyMhz, design.FrequencyMhz, 1}, {361, 2, 0, 0, 1, 90}}};
}

}  // namespace parayagi
