#include "platform/graphics/arc_raster.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/graphics/raster_pixel.h"

namespace parayagi {
namespace {

// Tolerance for a pixel that lies exactly on an end angle but comes out of atan2 a hair off.
constexpr double kAngleTolerance = 1e-9;

double Modulo360(double angle) {
  const double rest = std::fmod(angle, 360.0);
  return rest < 0 ? rest + 360.0 : rest;
}

// Counter-clockwise from a start angle over a span of 0 to 360 degrees.
class AngleRange {
 public:
  AngleRange(int start, int end)
      : start_(Modulo360(start)),
        span_(static_cast<long long>(end) - start >= 360
                  ? 360.0
                  : Modulo360(static_cast<double>(end) - start)) {}

  bool Whole() const { return span_ >= 360.0; }
  double Start() const { return start_; }
  double End() const { return start_ + span_; }

  // Whether the angle of the ellipse point at offset (dx, dy) from the centre, y growing
  // downwards, lies in the range.
  bool Contains(long long dx, long long dy, long long x_radius, long long y_radius) const {
    if (Whole()) return true;
    const double rise =
        static_cast<double>(-dy) * static_cast<double>(x_radius == 0 ? 1 : x_radius);
    const double run = static_cast<double>(dx) * static_cast<double>(y_radius == 0 ? 1 : y_radius);
    const double degrees = std::atan2(rise, run) * 180.0 / std::numbers::pi;
    const double from_start = Modulo360(degrees - start_);
    return from_start <= span_ + kAngleTolerance || from_start >= 360.0 - kAngleTolerance;
  }

 private:
  double start_;
  double span_;
};

}  // namespace

void DrawEllipseArc(Framebuffer& framebuffer, int x, int y, int start, int end, int x_radius,
                    int y_radius, std::uint8_t colour) {
  const long long rx = std::llabs(x_radius);
  const long long ry = std::llabs(y_radius);
  const AngleRange range(start, end);
  auto plot_quadrants = [&](long long dx, long long dy) {
    for (const long long sx : {dx, -dx}) {
      for (const long long sy : {dy, -dy}) {
        if (range.Contains(sx, sy, rx, ry)) SetPixel(framebuffer, x + sx, y + sy, colour);
      }
    }
  };

  // A pixel's own angle may fall just outside the range where the curve meets an end angle;
  // the end points themselves are always drawn.
  if (!range.Whole()) {
    for (const double angle : {range.Start(), range.End()}) {
      const double radians = angle * std::numbers::pi / 180.0;
      SetPixel(framebuffer, x + std::llround(static_cast<double>(rx) * std::cos(radians)),
               y - std::llround(static_cast<double>(ry) * std::sin(radians)), colour);
    }
  }

  // The decision values are four times the usual ones, which keeps them whole numbers.
  const long long a2 = rx * rx;
  const long long b2 = ry * ry;
  long long dx = 0;
  long long dy = ry;
  long long step_x = 0;            // 2 b2 dx
  long long step_y = 2 * a2 * dy;  // 2 a2 dy
  long long decision = 4 * b2 - 4 * a2 * ry + a2;
  while (step_x < step_y) {  // where the curve is flatter than 45 degrees
    plot_quadrants(dx, dy);
    ++dx;
    step_x += 2 * b2;
    if (decision < 0) {
      decision += 4 * (step_x + b2);
    } else {
      --dy;
      step_y -= 2 * a2;
      decision += 4 * (step_x - step_y + b2);
    }
  }
  decision = b2 * (2 * dx + 1) * (2 * dx + 1) + 4 * a2 * (dy - 1) * (dy - 1) - 4 * a2 * b2;
  while (dy >= 0) {  // the steep part
    plot_quadrants(dx, dy);
    --dy;
    step_y -= 2 * a2;
    if (decision > 0) {
      decision += 4 * (a2 - step_y);
    } else {
      ++dx;
      step_x += 2 * b2;
      decision += 4 * (step_x - step_y + a2);
    }
  }
  // The steep part takes one column per row; a flat ellipse may still lack the end of its
  // last row.
  for (; dx <= rx; ++dx) plot_quadrants(dx, 0);
}

}  // namespace parayagi
