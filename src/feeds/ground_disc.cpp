#include "feeds/ground_disc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parayagi {

std::vector<Wire> GroundDiscWires(double diameter, double node_radius, double wavelength) {
  const double rim = diameter / 2;
  const double mesh = kGridMeshWavelengths * wavelength;
  const double wire = kGridWireRadiusWavelengths * wavelength;
  // Spokes a mesh apart at the rim, a multiple of four so the plate keeps the helix's
  // symmetry in both principal planes.
  const int spokes = 4 * static_cast<int>(std::ceil(2 * std::numbers::pi * rim / mesh / 4));
  // The node's ring, then rings at equal steps of at most a mesh out to the rim.
  std::vector<double> rings = {node_radius};
  const int steps = static_cast<int>(std::ceil((rim - node_radius) / mesh));
  for (int k = 1; k <= steps; ++k) rings.push_back(node_radius + (rim - node_radius) * k / steps);

  // A segment to each mesh's side, as wire grids are modelled: the grid's currents need no
  // finer steps than its meshes.
  const auto segments = [&](double length) {
    return std::max(1, static_cast<int>(std::ceil(length / mesh - 1e-9)));
  };
  std::vector<Wire> wires;
  const auto at = [](double radius, double angle) {
    return WirePoint{radius * std::cos(angle), radius * std::sin(angle), 0};
  };
  for (int j = 0; j < spokes; ++j) {
    const double angle = 2 * std::numbers::pi * j / spokes;
    double inner = 0;
    for (const double ring : rings) {
      wires.push_back({at(inner, angle), at(ring, angle), wire, segments(ring - inner)});
      inner = ring;
    }
  }
  for (const double ring : rings) {
    const double chord = 2 * ring * std::sin(std::numbers::pi / spokes);
    for (int j = 0; j < spokes; ++j) {
      wires.push_back({at(ring, 2 * std::numbers::pi * j / spokes),
                       at(ring, 2 * std::numbers::pi * (j + 1) / spokes), wire, segments(chord)});
    }
  }
  return wires;
}

}  // namespace parayagi
