#pragma once
// The charts every calculator draws, as plain data: a polar pattern of one or two curves in dB,
// and curves against a common x axis with up to two y axes. Titles and labels are UTF-8 text in
// the language spoken; the renderer (chart_render.h) draws them to files or to the terminal. Points
// with a value that is not finite (a frequency the analysis could not do) are left out of the
// curve.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace parayagi {

// The polar scale: 0 dB at the outer ring, the floor at the centre.
inline constexpr double kPolarFloorDb = -40.0;
inline constexpr double kPolarRingStepDb = 10.0;
inline constexpr double kPolarSpokeStepDeg = 30.0;
inline constexpr double kHalfPowerDb = -3.0;

struct PolarPoint {
  double angle_deg;  // clockwise from the top of the chart (the main beam's direction)
  double level_db;   // any reference: the chart shows all curves against their common maximum
};

struct PolarCurve {
  std::string label;               // "E-Ebene"
  std::vector<PolarPoint> points;  // in order of angle; a closed pattern repeats its first point
};

struct PolarChart {
  std::string title;
  std::vector<PolarCurve> curves;  // one or two
};

struct XYPoint {
  double x, y;
};

enum class YAxis { kLeft, kRight };

// A curve's points joined by lines, or each drawn as a mark of its own: measured points, which
// say nothing about the values between them.
enum class CurveStyle { kLine, kPoints };

struct XYCurve {
  std::string label;  // "SWR"
  std::vector<XYPoint> points;
  YAxis axis = YAxis::kLeft;
  CurveStyle style = CurveStyle::kLine;
};

// How a y axis may scale to its curves: never less than `min_span`, so that a curve that
// hardly varies stays flat instead of filling the chart; from `from` when given (an SWR axis
// from 1, where a perfect match lies).
struct AxisScale {
  double min_span = 0;
  std::optional<double> from;
};

// A place on the x axis marked across the plot, with its label (the design frequency).
struct XMark {
  double x;
  std::string label;
};

struct XYChart {
  std::string title;
  std::string x_label;          // "Frequenz (MHz)"
  std::string left_label;       // "SWR"
  std::string right_label;      // empty when no curve uses the right axis
  std::vector<XYCurve> curves;  // one or two
  AxisScale left_scale{};
  AxisScale right_scale{};
  std::optional<XMark> mark{};
};

using Chart = std::variant<PolarChart, XYChart>;

// Where a pattern falls 3 dB below its maximum on either side of it, found by linear
// interpolation between the points, and the angle between: the half-power beamwidth.
struct Beamwidth {
  double left_deg;   // the crossing before the maximum (counter-clockwise)
  double right_deg;  // the crossing after it; may exceed 360 when the beam spans 0°
  double width_deg;
};

// Nothing when the curve never falls 3 dB on one side of its maximum.
std::optional<Beamwidth> HalfPowerBeamwidth(const PolarCurve& curve);

}  // namespace parayagi
