#include "offset/geometry/surface_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;
// The axis is searched within this angle of the points' plane's normal: an offset dish's
// rim tilts its plane by the offset angle, some 20 to 45 degrees.
constexpr double kWidestTiltDeg = 85;
constexpr double kGridStepDeg = 5;
// Beyond f / span 100 the points lie on a plane as far as any measurement can tell.
constexpr double kFlattestFOverSpan = 100;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector3 Scaled(const Vector3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Vector3 Sum(const Vector3& a, const Vector3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vector3 Unit(const Vector3& a) { return Scaled(a, 1 / std::sqrt(Dot(a, a))); }

// Two unit vectors square to `n` and to each other.
std::array<Vector3, 2> SquareTo(const Vector3& n) {
  const Vector3 helper = std::fabs(n[0]) < 0.6 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
  const Vector3 u = Unit(Cross(helper, n));
  return {u, Cross(n, u)};
}

// The eigenvector of the smallest eigenvalue of a symmetric 3 x 3 matrix (cyclic Jacobi), and
// the eigenvalues in ascending order.
struct Eigen {
  Vector3 Smallest;
  Vector3 Values;
};
Eigen SmallestEigen(std::array<Vector3, 3> m) {
  std::array<Vector3, 3> v = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  for (int sweep = 0; sweep < 50; ++sweep) {
    const double off = m[0][1] * m[0][1] + m[0][2] * m[0][2] + m[1][2] * m[1][2];
    if (off < 1e-30 * (Dot(m[0], m[0]) + Dot(m[1], m[1]) + Dot(m[2], m[2]))) break;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (m[p][q] == 0) continue;
        const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
        const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::hypot(theta, 1.0));
        const double c = 1 / std::hypot(t, 1.0);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double mkp = m[k][p];
          const double mkq = m[k][q];
          m[k][p] = c * mkp - s * mkq;
          m[k][q] = s * mkp + c * mkq;
        }
        for (int k = 0; k < 3; ++k) {
          const double mpk = m[p][k];
          const double mqk = m[q][k];
          m[p][k] = c * mpk - s * mqk;
          m[q][k] = s * mpk + c * mqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = v[k][p];
          const double vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
    }
  }
  int smallest = 0;
  for (int i = 1; i < 3; ++i) {
    if (m[i][i] < m[smallest][smallest]) smallest = i;
  }
  Vector3 values = {m[0][0], m[1][1], m[2][2]};
  std::sort(values.begin(), values.end());
  return {{v[0][smallest], v[1][smallest], v[2][smallest]}, values};
}

// Gaussian elimination with partial pivoting of a 4 x 4 system given as [A | b].
bool Solve4(std::array<std::array<double, 5>, 4> m, std::array<double, 4>& x) {
  double scale = 0;
  for (const auto& row : m) scale = std::fmax(scale, std::fabs(row[0]) + std::fabs(row[3]));
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    }
    if (!(std::fabs(m[pivot][col]) > 1e-12 * scale)) return false;
    std::swap(m[col], m[pivot]);
    for (int row = col + 1; row < 4; ++row) {
      const double factor = m[row][col] / m[col][col];
      for (int k = col; k < 5; ++k) m[row][k] -= factor * m[col][k];
    }
  }
  for (int row = 3; row >= 0; --row) {
    double sum = m[row][4];
    for (int k = row + 1; k < 4; ++k) sum -= m[row][k] * x[static_cast<std::size_t>(k)];
    x[static_cast<std::size_t>(row)] = sum / m[row][row];
  }
  return true;
}

// For an axis direction n, the paraboloid w = a (u^2 + v^2) + b u + c v + d with its axis
// along n is linear in a, b, c, d: one least-squares solve. Weighted by 1 / (1 + slope^2),
// the squared residuals along the axis become the squared distances normal to the surface.
struct AlongAxis {
  Vector3 n, e1, e2;
  std::array<double, 4> abcd;
  double cost;
};

std::optional<AlongAxis> SolveAlong(const std::vector<Vector3>& points, const Vector3& n,
                                    const std::optional<std::array<double, 4>>& slopes_of) {
  const auto [e1, e2] = SquareTo(n);
  std::array<std::array<double, 5>, 4> m{};
  const auto weight = [&](double u, double v) {
    if (!slopes_of) return 1.0;
    const auto [a, b, c, d] = *slopes_of;
    const double su = 2 * a * u + b;
    const double sv = 2 * a * v + c;
    return 1 / (1 + su * su + sv * sv);
  };
  for (const Vector3& p : points) {
    const double u = Dot(p, e1);
    const double v = Dot(p, e2);
    const double w = Dot(p, n);
    const std::array<double, 4> basis = {u * u + v * v, u, v, 1};
    const double g = weight(u, v);
    for (std::size_t row = 0; row < 4; ++row) {
      for (std::size_t col = 0; col < 4; ++col) m[row][col] += g * basis[row] * basis[col];
      m[row][4] += g * basis[row] * w;
    }
  }
  std::array<double, 4> abcd{};
  if (!Solve4(m, abcd)) return std::nullopt;
  double cost = 0;
  for (const Vector3& p : points) {
    const double u = Dot(p, e1);
    const double v = Dot(p, e2);
    const double r = Dot(p, n) - (abcd[0] * (u * u + v * v) + abcd[1] * u + abcd[2] * v + abcd[3]);
    cost += weight(u, v) * r * r;
  }
  if (!std::isfinite(cost)) return std::nullopt;
  return AlongAxis{n, e1, e2, abcd, cost};
}

// Normal to the surface: two solves, the second weighted by the first's slopes.
std::optional<AlongAxis> NormalFit(const std::vector<Vector3>& points, const Vector3& n) {
  const std::optional<AlongAxis> first = SolveAlong(points, n, std::nullopt);
  if (!first) return std::nullopt;
  return SolveAlong(points, n, first->abcd);
}

// The points' moments up to the fourth order: with them the unweighted solve for any axis
// direction costs the same for ten points as for ten thousand, which the search over all
// directions wants. The sums of u, v, w and their products follow by contraction.
class Moments {
 public:
  explicit Moments(const std::vector<Vector3>& points)
      : count_(static_cast<double>(points.size())) {
    for (const Vector3& p : points) {
      for (std::size_t i = 0; i < 3; ++i) {
        first_[i] += p[i];
        for (std::size_t j = 0; j < 3; ++j) {
          second_[i][j] += p[i] * p[j];
          for (std::size_t k = 0; k < 3; ++k) {
            third_[i][j][k] += p[i] * p[j] * p[k];
            for (std::size_t l = 0; l < 3; ++l) fourth_[i][j][k][l] += p[i] * p[j] * p[k] * p[l];
          }
        }
      }
    }
    // The same with q = |p|^2 in place of two factors.
    for (std::size_t k = 0; k < 3; ++k) {
      q_ += second_[k][k];
      for (std::size_t i = 0; i < 3; ++i) {
        q_first_[i] += third_[k][k][i];
        for (std::size_t j = 0; j < 3; ++j) q_second_[i][j] += fourth_[k][k][i][j];
        q_q_ += fourth_[k][k][i][i];
      }
    }
  }

  // The solve of SolveAlong without weights, and its sum of squares.
  std::optional<double> Cost(const Vector3& n) const {
    const auto [e1, e2] = SquareTo(n);
    const double s1 = q_ - Two(n, n);
    const std::array<std::array<double, 5>, 4> m = {{
        {q_q_ - 2 * QTwo(n, n) + Four(n, n, n, n), QOne(e1) - Three(n, n, e1),
         QOne(e2) - Three(n, n, e2), s1, QOne(n) - Three(n, n, n)},
        {QOne(e1) - Three(n, n, e1), Two(e1, e1), Two(e1, e2), One(e1), Two(e1, n)},
        {QOne(e2) - Three(n, n, e2), Two(e1, e2), Two(e2, e2), One(e2), Two(e2, n)},
        {s1, One(e1), One(e2), count_, One(n)},
    }};
    std::array<double, 4> x{};
    if (!Solve4(m, x)) return std::nullopt;
    double explained = 0;
    for (std::size_t i = 0; i < 4; ++i) explained += x[i] * m[i][4];
    return Two(n, n) - explained;
  }

 private:
  double One(const Vector3& a) const { return Dot(first_, a); }
  double Two(const Vector3& a, const Vector3& b) const {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) sum += a[i] * Dot(second_[i], b);
    return sum;
  }
  double Three(const Vector3& a, const Vector3& b, const Vector3& c) const {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) sum += a[i] * b[j] * Dot(third_[i][j], c);
    }
    return sum;
  }
  double Four(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) const {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t k = 0; k < 3; ++k) sum += a[i] * b[j] * c[k] * Dot(fourth_[i][j][k], d);
      }
    }
    return sum;
  }
  double QOne(const Vector3& a) const { return Dot(q_first_, a); }
  double QTwo(const Vector3& a, const Vector3& b) const {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) sum += a[i] * Dot(q_second_[i], b);
    return sum;
  }

  double count_;
  Vector3 first_{};
  std::array<Vector3, 3> second_{};
  std::array<std::array<Vector3, 3>, 3> third_{};
  std::array<std::array<std::array<Vector3, 3>, 3>, 3> fourth_{};
  double q_ = 0;
  Vector3 q_first_{};
  std::array<Vector3, 3> q_second_{};
  double q_q_ = 0;
};

// The direction tan(tilt) (cos az, sin az) off the normal in the plane's own coordinates.
Vector3 Direction(const Vector3& normal, const std::array<Vector3, 2>& plane, double p, double q) {
  return Unit(Sum(normal, Sum(Scaled(plane[0], p), Scaled(plane[1], q))));
}

// Nelder and Mead's simplex on the two direction coordinates.
std::array<double, 2> Refine(const std::function<double(double, double)>& cost,
                             std::array<double, 2> start, double step) {
  std::array<std::array<double, 2>, 3> x = {start, std::array<double, 2>{start[0] + step, start[1]},
                                            std::array<double, 2>{start[0], start[1] + step}};
  std::array<double, 3> f = {cost(x[0][0], x[0][1]), cost(x[1][0], x[1][1]),
                             cost(x[2][0], x[2][1])};
  for (int iteration = 0; iteration < 400; ++iteration) {
    std::array<int, 3> order = {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int l, int r) { return f[l] < f[r]; });
    const auto& best = x[order[0]];
    const auto& worst = x[order[2]];
    if (std::fabs(worst[0] - best[0]) + std::fabs(worst[1] - best[1]) < 1e-12) break;
    const std::array<double, 2> centre = {(x[order[0]][0] + x[order[1]][0]) / 2,
                                          (x[order[0]][1] + x[order[1]][1]) / 2};
    const auto along = [&](double t) {
      return std::array<double, 2>{centre[0] + t * (worst[0] - centre[0]),
                                   centre[1] + t * (worst[1] - centre[1])};
    };
    const std::array<double, 2> reflected = along(-1);
    const double fr = cost(reflected[0], reflected[1]);
    std::array<double, 2> next{};
    double fnext = 0;
    if (fr < f[order[0]]) {
      const std::array<double, 2> expanded = along(-2);
      const double fe = cost(expanded[0], expanded[1]);
      next = fe < fr ? expanded : reflected;
      fnext = std::fmin(fe, fr);
    } else if (fr < f[order[1]]) {
      next = reflected;
      fnext = fr;
    } else {
      const std::array<double, 2> contracted = fr < f[order[2]] ? along(-0.5) : along(0.5);
      const double fc = cost(contracted[0], contracted[1]);
      if (fc < std::fmin(fr, f[order[2]])) {
        next = contracted;
        fnext = fc;
      } else {
        for (int k : {order[1], order[2]}) {
          x[k] = {(x[k][0] + best[0]) / 2, (x[k][1] + best[1]) / 2};
          f[k] = cost(x[k][0], x[k][1]);
        }
        continue;
      }
    }
    x[order[2]] = next;
    f[order[2]] = fnext;
  }
  const int best = static_cast<int>(std::min_element(f.begin(), f.end()) - f.begin());
  return x[best];
}

}  // namespace

std::variant<SurfaceFit, SurfaceFitRefusal> FitSurface(const std::vector<SurfacePoint>& points) {
  const std::size_t n = points.size();
  if (n < kFewestSurfacePoints) {
    return SurfaceFitRefusal{
        Format(Tr("Für die Anpassung sind mindestens %s Messpunkte nötig, gegeben sind %s."),
               {std::to_string(kFewestSurfacePoints), std::to_string(n)})};
  }
  // Centred on the points' mean and scaled to their spread, for the solves' conditioning.
  Vector3 mean{};
  for (const SurfacePoint& p : points) mean = Sum(mean, {p.XCm, p.YCm, p.ZCm});
  mean = Scaled(mean, 1 / static_cast<double>(n));
  double spread = 0;
  for (const SurfacePoint& p : points) {
    const Vector3 d = {p.XCm - mean[0], p.YCm - mean[1], p.ZCm - mean[2]};
    spread += Dot(d, d);
  }
  spread = std::sqrt(spread / static_cast<double>(n));
  const SurfaceFitRefusal bunched{
      std::string(Tr("Die Messpunkte liegen auf einer Linie oder an zu wenigen Stellen: so "
                     "ergeben sie keine Fläche."))};
  if (!(spread > 0) || !std::isfinite(spread)) return bunched;
  std::vector<Vector3> scaled;
  std::array<Vector3, 3> covariance{};
  for (const SurfacePoint& p : points) {
    const Vector3 d = Scaled({p.XCm - mean[0], p.YCm - mean[1], p.ZCm - mean[2]}, 1 / spread);
    scaled.push_back(d);
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) covariance[i][j] += d[i] * d[j];
    }
  }
  const Eigen eigen = SmallestEigen(covariance);
  // Two directions with next to no spread: the points lie on a line.
  if (!(eigen.Values[1] > 1e-9 * eigen.Values[2])) return bunched;
  const Vector3 normal = eigen.Smallest;
  const std::array<Vector3, 2> plane = SquareTo(normal);

  const Moments moments(scaled);
  const auto rough = [&](double p, double q) {
    return moments.Cost(Direction(normal, plane, p, q))
        .value_or(std::numeric_limits<double>::infinity());
  };
  // A grid of tilts and azimuths first, as the cost may have more than one valley; then the
  // valley's floor along the axis, and at last normal to the surface.
  std::array<double, 2> start = {0, 0};
  double best = rough(0, 0);
  for (double tilt = kGridStepDeg; tilt <= kWidestTiltDeg; tilt += kGridStepDeg) {
    const double radius = std::tan(tilt * kPi / 180);
    const int around = static_cast<int>(std::ceil(360 * std::sin(tilt * kPi / 180) / kGridStepDeg));
    for (int k = 0; k < around; ++k) {
      const double azimuth = 2 * kPi * k / around;
      const double p = radius * std::cos(azimuth);
      const double q = radius * std::sin(azimuth);
      const double here = rough(p, q);
      if (here < best) {
        best = here;
        start = {p, q};
      }
    }
  }
  if (!std::isfinite(best)) return bunched;
  const std::array<double, 2> along = Refine(rough, start, std::tan(kGridStepDeg * kPi / 180));
  const auto normal_cost = [&](double p, double q) {
    const std::optional<AlongAxis> fit = NormalFit(scaled, Direction(normal, plane, p, q));
    return fit ? fit->cost : std::numeric_limits<double>::infinity();
  };
  const std::array<double, 2> found = Refine(normal_cost, along, 0.01);
  const std::optional<AlongAxis> fit =
      NormalFit(scaled, Direction(normal, plane, found[0], found[1]));
  if (!fit) return bunched;

  const auto [a, b, c, d] = fit->abcd;
  const double u0 = -b / (2 * a);
  const double v0 = -c / (2 * a);
  const double w0 = d - a * (u0 * u0 + v0 * v0);
  SurfaceFit result{};
  result.FocalLengthCm = spread / (4 * std::fabs(a));
  const Vector3 vertex = Sum(Scaled(fit->e1, u0), Sum(Scaled(fit->e2, v0), Scaled(fit->n, w0)));
  result.VertexCm = Sum(mean, Scaled(vertex, spread));
  result.Axis = Scaled(fit->n, a > 0 ? 1 : -1);
  result.FocusCm = Sum(result.VertexCm, Scaled(result.Axis, result.FocalLengthCm));
  // The points' own extent: a plane's paraboloid has its vertex far away, not its points.
  double span = 0;
  for (const Vector3& p : scaled) span = std::fmax(span, 2 * std::sqrt(Dot(p, p)) * spread);
  double squares = 0;
  for (const Vector3& p : scaled) {
    const double u = Dot(p, fit->e1);
    const double v = Dot(p, fit->e2);
    const double su = 2 * a * u + b;
    const double sv = 2 * a * v + c;
    const double off = Dot(p, fit->n) - (a * (u * u + v * v) + b * u + c * v + d);
    const double residual_mm =
        (a > 0 ? 1 : -1) * off / std::sqrt(1 + su * su + sv * sv) * spread * 10;
    result.ResidualsMm.push_back(residual_mm);
    squares += residual_mm * residual_mm;
    result.MaxDeviationMm = std::fmax(result.MaxDeviationMm, std::fabs(residual_mm));
  }
  result.RmsDeviationMm = std::sqrt(squares / static_cast<double>(n));
  if (n > kFewestSurfacePoints) {
    result.SurfaceSigmaMm = std::sqrt(squares / static_cast<double>(n - kFewestSurfacePoints));
  }
  if (!(result.FocalLengthCm < kFlattestFOverSpan * span)) {
    return SurfaceFitRefusal{std::string(
        Tr("Die Messpunkte ergeben keine Schüssel: sie liegen nahezu in einer Ebene."))};
  }
  return result;
}

}  // namespace parayagi
