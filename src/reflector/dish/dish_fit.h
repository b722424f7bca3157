#pragma once
// The paraboloid that best matches depths measured across a dish: least squares of the
// distances normal to its surface, with the vertex's place, the axis's tilt against the
// measurement's depth direction and the focal length free. A dish measured off level, or with
// a straight edge that does not lie across the rim square to the axis, keeps its focal length
// and its surface error.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace parayagi {

struct MeasuredPoint {
  double RadiusCm;  // from the measured zero; either side of the centre (signed)
  double DepthCm;
};

struct DishFit {
  double FocalLengthCm;
  double TiltDeg;         // the axis against the depth direction; positive: the focus lies
                          // towards positive radii
  double CentreOffsetCm;  // where the vertex lies on the radius scale
  double VertexDepthCm;   // and on the depth scale
  double RmsDeviationMm;  // of the residuals: sqrt(sum r^2 / n)
  // The surface's random error the residuals estimate: sqrt(sum r^2 / (n - 4)), four of the
  // points' degrees of freedom having gone into the curve; none for four points.
  std::optional<double> SurfaceSigmaMm;
  double MaxDeviationMm;  // the largest magnitude
  double SpanCm;          // twice the largest distance of a point from the axis
  bool MeasuredFromRim;   // depths fall towards the rim: taken down from a straight edge
  // Per point in order, normal to the fitted surface, signed as measured minus fitted depth.
  std::vector<double> ResidualsMm;
};

// A refusal: a sentence for the user, in the language spoken.
struct FitRefusal {
  std::string Reason;
};

inline constexpr std::size_t kFewestFitPoints = 4;

// Needs 4 points at 3 different radii at least, and a curve that is not nearly straight.
// Depths may grow towards the rim (height above the vertex) or fall (taken from a straight
// edge across the rim).
std::variant<DishFit, FitRefusal> FitDish(const std::vector<MeasuredPoint>& points);

}  // namespace parayagi
