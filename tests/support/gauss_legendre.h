#pragma once
// Gauss-Legendre quadrature with 5 points on each of `pieces` panels: the tests' own way of
// integrating what the program integrates with Simpson's rule.

namespace parayagi::testing {

template <typename F>
double GaussLegendre(F f, double a, double b, int pieces = 400) {
  static const double x[] = {0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                             -0.9061798459386640};
  static const double w[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                             0.2369268850561891, 0.2369268850561891};
  const double h = (b - a) / pieces;
  double sum = 0;
  for (int p = 0; p < pieces; ++p) {
    const double mid = a + (p + 0.5) * h;
    for (int i = 0; i < 5; ++i) sum += w[i] * f(mid + x[i] * h / 2) * h / 2;
  }
  return sum;
}

}  // namespace parayagi::testing
