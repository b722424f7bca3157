#pragma once
// Composite Simpson's rule as nodes and weights, for the dish integrals: their integrands are
// smooth, so a few thousand panels put the error far below the figures' last shown digit.

#include <vector>

namespace parayagi {

struct QuadratureNode {
  double at;
  double weight;
};

// Over [a, b] in `panels` (even) panels; the sum of weight x f(at) is the integral.
std::vector<QuadratureNode> SimpsonNodes(double a, double b, int panels);

}  // namespace parayagi
