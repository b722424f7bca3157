/*
 * Lays out the equally spaced nodes of composite Simpson's rule; 4 panels get the weights 1, 4, 2,
 * 4, 1, each times h / 3.
 */
#include "feeds/quadrature.h"

namespace parayagi {

std::vector<QuadratureNode> SimpsonNodes(double a, double b, int panels) {
  const double h = (b - a) / panels;
  std::vector<QuadratureNode> nodes;
  nodes.reserve(static_cast<std::size_t>(panels) + 1);
  for (int i = 0; i <= panels; ++i) {
    const double weight = i == 0 || i == panels ? 1 : i % 2 == 1 ? 4 : 2;
    nodes.push_back({a + i * h, weight * h / 3});
  }
  return nodes;
}

}  // namespace parayagi
