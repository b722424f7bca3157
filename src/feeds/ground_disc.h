#pragma once
// A flat round plate in the plane z = 0 as NEC-2 sees it: a grid of wires, spokes from the
// centre and rings, the meshes at most a tenth of a wavelength across, with a node where a
// wire standing on the plate joins it.

#include <vector>

#include "nec/nec_model.h"

namespace parayagi {

// Meshes of a tenth of a wavelength, the usual limit for a grid to act as a solid sheet.
inline constexpr double kGridMeshWavelengths = 0.1;
// The grid's wires, thin against their meshes and segments.
inline constexpr double kGridWireRadiusWavelengths = 0.004;

// The plate of `diameter`, with a node at (node_radius, 0, 0): a ring at that radius meets the
// spoke along +x there. Lengths in metres; `node_radius` below the plate's radius.
std::vector<Wire> GroundDiscWires(double diameter, double node_radius, double wavelength);

}  // namespace parayagi
