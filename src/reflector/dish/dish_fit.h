#pragma once
// The paraboloid that best matches depths measured across a dish: least squares in depth,
// with the vertex height and the centre's offset from the measured zero both free.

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
  double CentreOffsetCm;            // where the axis lies on the radius scale
  double VertexDepthCm;             // the depth the fitted vertex has on the depth scale
  double RmsDeviationMm;            // of the depths from the fitted curve
  double MaxDeviationMm;            // the largest magnitude
  double SpanCm;                    // twice the largest distance of a point from the axis
  bool MeasuredFromRim;             // depths fall towards the rim: taken down from a straight edge
  std::vector<double> ResidualsMm;  // measured minus fitted depth, per point in order
};

// A refusal: a German sentence for the user.
struct FitRefusal {
  std::string Reason;
};

// Needs 3 points at 3 different radii at least, and a curve that is not nearly straight.
// Depths may grow towards the rim (height above the vertex) or fall (taken from a straight
// edge across the rim).
std::variant<DishFit, FitRefusal> FitDish(const std::vector<MeasuredPoint>& points);

}  // namespace parayagi
