/*
 * Turns a chart into lines, circles and texts with page coordinates, leaving colours and fonts to
 * whoever draws the scene. LayOutChart picks the polar or the x, y layout; each sets aside room
 * for title, labels and legend in units of the given TextMetrics and fits the plot into the rest.
 * For x, y charts the finite values are gathered into a Range, widened by the axis scale, rounded
 * outwards by NiceTicks, and the resulting ticks, not the raw values, define the mapping to the
 * page. The order in which lines are added matters, as later ones are painted over earlier ones:
 * grid before curves.
 */
#include "dialogue/chart_scene.h"
#include "dialogue/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace parayagi {
namespace {

constexpr std::array<Ink, 2> kCurveInks = {Ink::kCurve1, Ink::kCurve2};

// Curves beyond the second all get the last ink: indexes 1 and 5 both give kCurve2.
Ink CurveInk(std::size_t index) { return kCurveInks[std::min(index, kCurveInks.size() - 1)]; }

// Characters, not bytes: what the width of a label depends on.
double Characters(const std::string& utf8) {
  // Continuation bytes in UTF-8 have the form 10xxxxxx and are skipped: "30°" is four bytes but
  // three characters.
  return static_cast<double>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

struct LegendEntry {
  std::string text;
  Ink ink;
  // The polar legend gives no style and relies on this default to get strokes.
  CurveStyle style = CurveStyle::kLine;
};

// A measured point's mark: a diagonal cross of two strokes, `half` from its centre each way.
void AddMark(ChartScene& scene, ScenePoint at, double half, Ink ink) {
  scene.lines.push_back(
      {{{at.x - half, at.y - half}, {at.x + half, at.y + half}}, ink, true, false});
  scene.lines.push_back(
      {{{at.x - half, at.y + half}, {at.x + half, at.y - half}}, ink, true, false});
}

// One line of legend entries, centred, each a short stroke of its curve's ink and its text.
void AddLegend(ChartScene& scene, const std::vector<LegendEntry>& entries, double y,
               const TextMetrics& text) {
  constexpr double kStroke = 3, kGap = 1, kBetween = 4;  // in digit widths
  // Two entries of 2 and 3 characters take 6 + 7 digit widths plus 4 between them, 17 in all. At 8
  // pixels each that is 136, so on a page 320 wide the line starts at 92. A line too wide for the
  // page sticks out equally on both sides.
  double total = 0;
  for (const LegendEntry& entry : entries) total += kStroke + kGap + Characters(entry.text);
  total += kBetween * static_cast<double>(entries.size() - 1);
  double x = (scene.width - total * text.char_width) / 2;
  for (const LegendEntry& entry : entries) {
    if (entry.style == CurveStyle::kPoints) {
      // The cross sits in the middle of the room a stroke would take, so texts start at the same
      // distance either way.
      AddMark(scene, {x + kStroke * text.char_width / 2, y}, text.char_width / 2, entry.ink);
    } else {
      scene.lines.push_back({{{x, y}, {x + kStroke * text.char_width, y}}, entry.ink, true, false});
    }
    x += (kStroke + kGap) * text.char_width;
    scene.texts.push_back({{x, y}, entry.text, TextAlign::kStart, Ink::kText});
    x += (Characters(entry.text) + kBetween) * text.char_width;
  }
}

std::string Degrees(double value, int decimals) { return LocalNumber(value, decimals) + "°"; }

// --- polar ----------------------------------------------------------------------------------

void LayOutPolar(ChartScene& scene, const PolarChart& chart, const TextMetrics& text) {
  const double margin = text.line_height / 2;
  const double lh = text.line_height;
  scene.texts.push_back(
      {{scene.width / 2, margin + lh / 2}, chart.title, TextAlign::kMiddle, Ink::kText});

  std::vector<LegendEntry> legend;
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    std::string entry = chart.curves[i].label;
    // Without a half-power beamwidth the entry is the bare label, and the dashed spokes further
    // down are left out too.
    if (const auto beam = HalfPowerBeamwidth(chart.curves[i])) {
      entry += ", -3 dB: " + Degrees(beam->width_deg, 1);
    }
    legend.push_back({entry, CurveInk(i)});
  }
  const double legend_lines = static_cast<double>(legend.size());
  for (std::size_t i = 0; i < legend.size(); ++i) {
    // Counted up from the bottom margin. With two curves, a height of 660, a margin of 10 and
    // lines of 20, the entries are centred at 620 and 640.
    const double y = scene.height - margin - lh * (legend_lines - static_cast<double>(i) - 0.5);
    AddLegend(scene, {legend[i]}, y, text);
  }

  const double top = margin + lh * 1.5;
  const double bottom = scene.height - margin - lh * (legend_lines + 0.5);
  const double label_room = std::max(lh, 4 * text.char_width) + lh / 4;
  // Labels outside the outermost ring need room on every side, hence the subtraction after
  // halving. At 600 x 660 with one curve the label room is about 42.9 and the radius about 242.7.
  // The minimum of 1 keeps the radius positive on a tiny page.
  const double radius =
      std::max(1.0, std::min(scene.width - 2 * margin, bottom - top) / 2 - label_room);
  const ScenePoint centre{scene.width / 2, (top + bottom) / 2};
  const auto at = [&](double angle_deg, double r) {
    // Angle 0 points up and angles run clockwise, because y grows downwards: 90 degrees lands to
    // the right of the centre.
    const double a = angle_deg * std::numbers::pi / 180;
    return ScenePoint{centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
  };
  const auto radius_of = [&](double relative_db) {
    // Linear in dB from the floor at the centre to 0 dB at the full radius; levels under the floor
    // are held at the centre. With a floor of -40, for instance, -10 dB would lie at three
    // quarters of the radius.
    return radius * (std::max(relative_db, kPolarFloorDb) - kPolarFloorDb) / -kPolarFloorDb;
  };

  // Runs inwards from the 0 dB ring. The tolerance drops the ring at the floor itself, which would
  // have radius zero, even if the steps round slightly.
  for (double db = 0; db > kPolarFloorDb + 1e-9; db -= kPolarRingStepDb) {
    const double r = radius_of(db);
    scene.circles.push_back({centre, r, Ink::kGrid});
    scene.texts.push_back({{centre.x + text.char_width / 2, centre.y - r + lh / 2},
                           db == 0 ? "0 dB" : LocalNumber(db, 0),
                           TextAlign::kStart,
                           Ink::kText});
  }
  for (double angle = 0; angle < 360 - 1e-9; angle += kPolarSpokeStepDeg) {
    scene.lines.push_back({{centre, at(angle, radius)}, Ink::kGrid, false, false});
    const ScenePoint label = at(angle, radius + label_room / 2 + text.char_width / 2);
    scene.texts.push_back({label, Degrees(angle, 0), TextAlign::kMiddle, Ink::kText});
  }

  // One peak for all curves, so their levels stay comparable and just the strongest reaches the 0
  // dB ring. With no finite level it stays infinite, but then no point gets past the check below
  // to use it.
  double peak = -std::numeric_limits<double>::infinity();
  for (const PolarCurve& curve : chart.curves) {
    for (const PolarPoint& point : curve.points) {
      if (std::isfinite(point.level_db)) peak = std::max(peak, point.level_db);
    }
  }
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const PolarCurve& curve = chart.curves[i];
    SceneLine line{{}, CurveInk(i), true, false};
    for (const PolarPoint& point : curve.points) {
      // A skipped point leaves no gap: its neighbours are joined directly. The curve is not closed
      // either, so a full circle needs its last point to meet the first.
      if (!std::isfinite(point.angle_deg) || !std::isfinite(point.level_db)) continue;
      line.points.push_back(at(point.angle_deg, radius_of(point.level_db - peak)));
    }
    scene.lines.push_back(std::move(line));
    if (const auto beam = HalfPowerBeamwidth(curve)) {
      for (const double angle : {beam->left_deg, beam->right_deg}) {
        scene.lines.push_back({{centre, at(angle, radius)}, CurveInk(i), false, true});
      }
    }
  }
}

// --- x, y -----------------------------------------------------------------------------------

struct Range {
  // Starting inside out lets the first value set both ends, and low > high marks a range that took
  // nothing.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Take(double v) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool Empty() const { return low > high; }
  // At least the scale's span, from its start when it has one, else round the middle.
  void Scale(const AxisScale& scale) {
    // An empty range stays empty, which LayOutXY relies on to see that no curve uses the right
    // axis.
    if (Empty()) return;
    if (scale.from) {
      low = *scale.from;
      high = std::max(high, low);
    }
    if (high - low >= scale.min_span) return;
    // Values 2 to 4 with a smallest span of 10 become -2 to 8; with a start of 0 they become 0 to
    // 10.
    const double middle = (low + high) / 2;
    high = scale.from ? low + scale.min_span : middle + scale.min_span / 2;
    low = scale.from ? low : middle - scale.min_span / 2;
  }
};

void LayOutXY(ChartScene& scene, const XYChart& chart, const TextMetrics& text) {
  const double margin = text.line_height / 2;
  const double lh = text.line_height;
  const double cw = text.char_width;
  scene.texts.push_back(
      {{scene.width / 2, margin + lh / 2}, chart.title, TextAlign::kMiddle, Ink::kText});

  Range xs, left, right;
  for (const XYCurve& curve : chart.curves) {
    for (const XYPoint& point : curve.points) {
      xs.Take(point.x);
      (curve.axis == YAxis::kLeft ? left : right).Take(point.y);
    }
  }
  // x and the left axis are drawn even without data, so they fall back to 0, which NiceTicks
  // widens. The right axis has no fallback: empty means there is none.
  if (xs.Empty()) xs.Take(0);
  if (left.Empty()) left.Take(0);
  left.Scale(chart.left_scale);
  right.Scale(chart.right_scale);
  const bool two_axes = !right.Empty();

  // Six digit widths hold an axis's tick labels; without a right axis two suffice for the overhang
  // of the last x label. The 2.7 lines above take the title and the axis names; the 3.6 below take
  // tick labels, x name and legend, centred 1, 2.1 and 3.1 lines under the frame.
  const double plot_left = margin + 6 * cw;
  const double plot_right = scene.width - margin - (two_axes ? 6 : 2) * cw;
  const double plot_top = margin + lh * 2.7;
  const double plot_bottom = scene.height - margin - lh * 3.6;
  const double plot_width = std::max(1.0, plot_right - plot_left);
  const double plot_height = std::max(1.0, plot_bottom - plot_top);

  // One interval per 8 digit widths keeps neighbouring labels apart: at the default 800 x 500 with
  // one y axis, at most 11 along x and 8 up the side.
  const AxisTicks x_ticks =
      NiceTicks(xs.low, xs.high, std::max(1, static_cast<int>(plot_width / (8 * cw))));
  const int y_most = std::max(1, static_cast<int>(plot_height / (2.4 * lh)));
  const AxisTicks left_ticks = NiceTicks(left.low, left.high, y_most);
  // The right axis divided as the left, so its labels sit on the grid's lines.
  const AxisTicks right_ticks =
      two_axes ? TicksOnIntervals(right.low, right.high, left_ticks.intervals) : left_ticks;

  const auto x_of = [&](double x) {
    // The divisor is not zero, since NiceTicks widens a range without extent before dividing it.
    return plot_left + (x - x_ticks.first) / (x_ticks.last() - x_ticks.first) * plot_width;
  };
  const auto y_of = [&](const AxisTicks& ticks, double y) {
    return plot_bottom - (y - ticks.first) / (ticks.last() - ticks.first) * plot_height;
  };

  for (int i = 0; i <= x_ticks.intervals; ++i) {
    const double value = x_ticks.first + i * x_ticks.step;
    const double x = x_of(value);
    // The first and last positions get a label but no grid line, as the frame runs there.
    if (i > 0 && i < x_ticks.intervals) {
      scene.lines.push_back({{{x, plot_top}, {x, plot_bottom}}, Ink::kGrid, false, false});
    }
    scene.texts.push_back({{x, plot_bottom + lh},
                           LocalNumber(value, x_ticks.decimals),
                           TextAlign::kMiddle,
                           Ink::kText});
  }
  for (int i = 0; i <= left_ticks.intervals; ++i) {
    const double value = left_ticks.first + i * left_ticks.step;
    const double y = y_of(left_ticks, value);
    if (i > 0 && i < left_ticks.intervals) {
      scene.lines.push_back({{{plot_left, y}, {plot_right, y}}, Ink::kGrid, false, false});
    }
    scene.texts.push_back({{plot_left - cw / 2, y},
                           LocalNumber(value, left_ticks.decimals),
                           TextAlign::kEnd,
                           Ink::kText});
  }
  if (two_axes) {
    for (int i = 0; i <= right_ticks.intervals; ++i) {
      const double value = right_ticks.first + i * right_ticks.step;
      const double y = y_of(right_ticks, value);
      // Short ticks are enough: both axes have the same number of intervals, so the left axis's
      // grid lines already meet these heights.
      scene.lines.push_back(
          {{{plot_right - cw / 2, y}, {plot_right, y}}, Ink::kText, false, false});
      scene.texts.push_back({{plot_right + cw / 2, y},
                             LocalNumber(value, right_ticks.decimals),
                             TextAlign::kStart,
                             Ink::kText});
    }
    scene.texts.push_back(
        {{plot_right, plot_top - lh * 0.7}, chart.right_label, TextAlign::kEnd, Ink::kText});
  }
  scene.texts.push_back(
      {{plot_left, plot_top - lh * 0.7}, chart.left_label, TextAlign::kStart, Ink::kText});
  scene.texts.push_back({{plot_left + plot_width / 2, plot_bottom + lh * 2.1},
                         chart.x_label,
                         TextAlign::kMiddle,
                         Ink::kText});
  // The first corner is repeated because a SceneLine is an open polyline.
  scene.lines.push_back({{{plot_left, plot_top},
                          {plot_right, plot_top},
                          {plot_right, plot_bottom},
                          {plot_left, plot_bottom},
                          {plot_left, plot_top}},
                         Ink::kText,
                         false,
                         false});

  // The mark does not widen the x range; one that falls outside the axis is left out with its
  // label.
  if (chart.mark && chart.mark->x >= x_ticks.first && chart.mark->x <= x_ticks.last()) {
    const double x = x_of(chart.mark->x);
    scene.lines.push_back({{{x, plot_top}, {x, plot_bottom}}, Ink::kText, false, true});
    // Beside the line at the top, on the side with more room.
    const bool right_half = x > plot_left + plot_width / 2;
    scene.texts.push_back({{right_half ? x - cw / 2 : x + cw / 2, plot_top + lh * 0.7},
                           chart.mark->label,
                           right_half ? TextAlign::kEnd : TextAlign::kStart,
                           Ink::kText});
  }

  std::vector<LegendEntry> legend;
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const XYCurve& curve = chart.curves[i];
    const AxisTicks& ticks = curve.axis == YAxis::kLeft ? left_ticks : right_ticks;
    SceneLine line{{}, CurveInk(i), true, false};
    for (const XYPoint& point : curve.points) {
      // The same points that Range::Take passed over or, with just one bad coordinate, half used.
      // A line runs straight on to the next finite point.
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
      const ScenePoint at{x_of(point.x), y_of(ticks, point.y)};
      if (curve.style == CurveStyle::kPoints) {
        AddMark(scene, at, cw / 2, CurveInk(i));
      } else {
        line.points.push_back(at);
      }
    }
    // A curve of points has put its crosses into the scene already, and its polyline is empty.
    if (curve.style == CurveStyle::kLine) scene.lines.push_back(std::move(line));
    legend.push_back({curve.label, CurveInk(i), curve.style});
  }
  AddLegend(scene, legend, scene.height - margin - lh / 2, text);
}

}  // namespace

ChartScene LayOutChart(const Chart& chart, double width, double height, const TextMetrics& text) {
  ChartScene scene;
  scene.width = width;
  scene.height = height;
  if (const auto* polar = std::get_if<PolarChart>(&chart)) {
    LayOutPolar(scene, *polar, text);
  } else {
    // std::get throws for any other alternative, so a further kind of chart needs its own branch
    // here.
    LayOutXY(scene, std::get<XYChart>(chart), text);
  }
  return scene;
}

AxisTicks NiceTicks(double low, double high, int most) {
  // Also catches reversed ends. A single value gets a tenth of its size, at least 1, on each side:
  // 0 becomes -1 to 1 and 50 becomes 45 to 55.
  if (!(high > low)) {
    const double pad = std::max(1.0, std::abs(low) / 10);
    low -= pad;
    high += pad;
  }
  most = std::max(1, most);
  const double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / most)));
  AxisTicks ticks{};
  // Ticks lie on multiples of the step, so a range can touch one interval more than its length
  // suggests, which is why 20 is tried. For 5 to 104 in at most 10, a step of 10 needs 0 to 110,
  // 11 intervals; 20 gives 0 to 120 in 6.
  for (const double multiple : {1.0, 2.0, 5.0, 10.0, 20.0}) {
    const double step = multiple * magnitude;
    // The tolerance keeps an end that is already on a tick from moving out a whole step: 0.3 / 0.1
    // computes to just under 3 and would floor to 2.
    const double first = std::floor(low / step + 1e-9) * step;
    const double last = std::ceil(high / step - 1e-9) * step;
    ticks = {first, step, static_cast<int>(std::lround((last - first) / step)), 0};
    if (ticks.intervals <= most) break;
  }
  // A step of 0.5 gives 1 decimal, 0.02 gives 2, and 20 gives 0. The tolerance stops a power of
  // ten that rounds slightly low from gaining a decimal.
  ticks.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(ticks.step) + 1e-9)));
  return ticks;
}

AxisTicks TicksOnIntervals(double low, double high, int intervals) {
  intervals = std::max(1, intervals);
  // The nicest step that covers the range in at most that many, the spare ones shared
  // below and above so the curve keeps to the middle.
  AxisTicks ticks = NiceTicks(low, high, intervals);
  // For 0 to 30 on 8 intervals NiceTicks finds 6 of 5; one of the two spare goes below, giving -5
  // to 35. An odd spare one goes above.
  ticks.first -= ticks.step * ((intervals - ticks.intervals) / 2);
  ticks.intervals = intervals;
  return ticks;
}

}  // namespace parayagi
