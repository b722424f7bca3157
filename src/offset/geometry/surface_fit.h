#pragma once
// The paraboloid through points measured on a dish's surface in any frame: its focal length,
// vertex and axis all free (six unknowns), fitted by least squares of the distances normal to
// the surface. For an offset dish, whose points lie on a section far off the parent's axis,
// the axis is searched over every direction within 85 degrees of the points' own plane's
// normal.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace parayagi {

struct SurfacePoint {
  double XCm;
  double YCm;
  double ZCm;
};

using Vector3 = std::array<double, 3>;

struct SurfaceFit {
  double FocalLengthCm;
  Vector3 VertexCm;  // in the points' frame
  Vector3 Axis;      // unit, from the vertex towards the focus
  Vector3 FocusCm;
  double RmsDeviationMm;  // of the residuals: sqrt(sum r^2 / n)
  // The surface's random error: sqrt(sum r^2 / (n - 6)); none for six points.
  std::optional<double> SurfaceSigmaMm;
  double MaxDeviationMm;
  // Per point in order, normal to the fitted surface; positive towards the focus.
  std::vector<double> ResidualsMm;
};

struct SurfaceFitRefusal {
  std::string Reason;
};

inline constexpr std::size_t kFewestSurfacePoints = 6;

std::variant<SurfaceFit, SurfaceFitRefusal> FitSurface(const std::vector<SurfacePoint>& points);

}  // namespace parayagi
