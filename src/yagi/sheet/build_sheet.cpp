#include "yagi/sheet/build_sheet.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <type_traits>
#include <variant>

#include "dialogue/cairo_handles.h"
#include "dialogue/chart_render.h"
#include "dialogue/number_format.h"
#include "platform/process/file_replace.h"
#include "yagi/check/yagi_charts.h"
#include "yagi/design/yagi_elements.h"
#include "yagi/sheet/match_sketch.h"

namespace parayagi {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kPageWidthMm = 210;
constexpr double kPageHeightMm = 297;
constexpr double kMarginMm = 15;
constexpr double kTopMm = 12;  // and bottom
constexpr double kContentMm = kPageWidthMm - 2 * kMarginMm;
constexpr double kLineMm = 3.9;
constexpr double kGapMm = 5;
constexpr double kChartHeightMm = 74;
constexpr SheetText kBody{3, Align::kLeft, false};
constexpr SheetText kHeading{3.6, Align::kLeft, true};

// The figures of the check the sheet shows, in this order.
const std::vector<std::string_view> kCheckKeys = {"gain_dbi",
                                                  "front_to_back_db",
                                                  "front_to_rear_db",
                                                  "e_plane_beamwidth_deg",
                                                  "h_plane_beamwidth_deg",
                                                  "strongest_off_axis_deg",
                                                  "swr_50",
                                                  "impedance_real_ohm",
                                                  "impedance_imag_ohm",
                                                  "stacking_side_by_side_cm",
                                                  "stacking_one_above_other_cm"};

const ResultGroup* GroupNamed(const ResultGroup& group, std::string_view key) {
  for (const ResultGroup& inner : group.groups) {
    if (inner.key == key) return &inner;
  }
  return nullptr;
}

std::string ValueText(const Quantity& quantity) {
  const std::string unit = quantity.unit.empty() ? "" : " " + quantity.unit;
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Missing>) {
          return v.reason.empty() ? "–" : "– (" + v.reason + ")";
        } else if constexpr (std::is_same_v<T, double>) {
          return GermanNumber(v, quantity.decimals) + unit;
        } else if constexpr (std::is_same_v<T, long long>) {
          return std::to_string(v) + unit;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "ja" : "nein";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return std::to_string(v.size());
        }
      },
      quantity.value);
}

std::string Millimetres(double value) { return GermanNumber(value, 1); }

struct Row {
  std::string Label, Value;
};

// The group's quantities as label and value; only those of `keys` when given, in the group's
// order.
std::vector<Row> Rows(const ResultGroup& group, const std::vector<std::string_view>& keys = {}) {
  std::vector<Row> rows;
  for (const Quantity& quantity : group.quantities) {
    if (!keys.empty() && std::find(keys.begin(), keys.end(), quantity.key) == keys.end()) continue;
    rows.push_back({quantity.label, ValueText(quantity)});
  }
  return rows;
}

// A block of the sheet: its height, and how it is drawn from a top edge.
struct Block {
  double HeightMm;
  std::function<void(SheetPen&, double)> Draw;
};

double Lines(std::size_t count) { return kLineMm * static_cast<double>(count); }

// Lines of `text` no wider than `width`.
std::vector<std::string> Wrapped(SheetPen& pen, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = text.find(' ', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string word = text.substr(start, stop - start);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && pen.TextWidth(longer, kBody) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = stop + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Whether a row's value goes on a line of its own, below its label.
bool ValueBelow(SheetPen& pen, const Row& row, double width) {
  return pen.TextWidth(row.Label + "    " + row.Value, kBody) > width;
}

std::size_t RowLines(SheetPen& pen, const std::vector<Row>& rows, double width) {
  std::size_t lines = 0;
  for (const Row& row : rows) lines += ValueBelow(pen, row, width) ? 2 : 1;
  return lines;
}

// Label and value in two columns, `width` wide from `x`.
void DrawRows(SheetPen& pen, const std::vector<Row>& rows, double x, double y, double width) {
  std::size_t line = 0;
  for (const Row& row : rows) {
    pen.Text(x, y + Lines(++line) - 1, row.Label, kBody);
    if (ValueBelow(pen, row, width)) ++line;
    pen.Text(x + width, y + Lines(line) - 1, row.Value, {3, Align::kRight, false});
  }
}

// Lines below one another from `y`.
void DrawLines(SheetPen& pen, const std::vector<std::string>& lines, double y) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    pen.Text(kMarginMm, y + Lines(i + 1) - 1, lines[i], kBody);
  }
}

constexpr double kHalfMm = (kContentMm - kGapMm) / 2;

Block Header(const SheetContent& c) {
  const std::optional<Boom>& boom = c.Build.Options.OnBoom;
  const std::string line =
      GermanNumber(c.Build.FrequencyMhz, 3) + " MHz · " + std::to_string(c.Build.Cut.size()) +
      " Elemente · Boom " + Millimetres(c.Drilling.BoomLengthMm) + " mm" +
      (boom ? ", Ø " + Millimetres(boom->DiameterMm) + " mm" : std::string(" aus Isolierstoff"));
  return {16, [&c, line](SheetPen& pen, double y) {
            pen.Text(kMarginMm, y + 6, c.Name, {6, Align::kLeft, true});
            pen.Text(kPageWidthMm - kMarginMm, y + 2.5, c.Program + " · " + c.Date,
                     {2.6, Align::kRight, false});
            pen.Text(kMarginMm, y + 12, line, kBody);
            pen.Line(kMarginMm, y + 14.5, kPageWidthMm - kMarginMm, y + 14.5, 0.4);
          }};
}

// The check's figures and the model's validity side by side, the verdict below.
Block CheckBlock(const SheetContent& c, SheetPen& measure) {
  const ResultGroup* check = GroupNamed(c.Figures.top, "check");
  if (check == nullptr || check->missing) {
    const std::string line = "Entwurfsprüfung mit nec2c: keine (" +
                             (check == nullptr ? "nicht verlangt" : check->missing->reason) + ")";
    return {kLineMm * 2,
            [line](SheetPen& pen, double y) { pen.Text(kMarginMm, y + 4, line, kHeading); }};
  }
  std::vector<Row> figures = Rows(*check, kCheckKeys);
  std::string title = "Entwurfsprüfung mit nec2c";
  if (c.Check != nullptr && !c.Check->Sweep.empty()) {
    const auto [low, high] = std::minmax_element(
        c.Check->Sweep.begin(), c.Check->Sweep.end(),
        [](const StepFigures& a, const StepFigures& b) { return a.Swr50 < b.Swr50; });
    figures.push_back({"SWR an 50 Ohm über das Band",
                       GermanNumber(low->Swr50, 2) + " bis " + GermanNumber(high->Swr50, 2)});
    title += ", Band " + GermanNumber(c.Check->Sweep.front().FrequencyMhz, 3) + " bis " +
             GermanNumber(c.Check->Sweep.back().FrequencyMhz, 3) + " MHz";
  }
  if (const ResultGroup* band = GroupNamed(*check, "swr_2to1_bandwidth_mhz")) {
    const std::vector<Row> edges = Rows(*band);
    figures.push_back({band->title, edges.size() == 2 ? edges[0].Value + " bis " + edges[1].Value
                                    : band->missing   ? "– (" + band->missing->reason + ")"
                                                      : "–"});
  }
  // The model's limits, and how far its figures move with twice the segments.
  std::vector<Row> validity;
  if (const ResultGroup* model = GroupNamed(*check, "model")) validity = Rows(*model);
  if (const ResultGroup* finer = GroupNamed(*check, "convergence")) {
    validity.push_back({finer->title + ":", ""});
    if (finer->missing) validity.push_back({"", "– (" + finer->missing->reason + ")"});
    for (Row& row : Rows(*finer)) validity.push_back(std::move(row));
  }
  std::vector<std::string> verdict;
  for (const Quantity& q : check->quantities) {
    if (q.key == "passed") verdict.push_back("Bestanden: " + ValueText(q));
    if (const auto* lines = std::get_if<std::vector<std::string>>(&q.value)) {
      for (const std::string& line : *lines) {
        for (std::string& part : Wrapped(
                 measure, (q.key == "problems" ? "Mangel: " : "Warnung: ") + line, kContentMm)) {
          verdict.push_back(std::move(part));
        }
      }
    }
  }
  const std::size_t rows =
      std::max(RowLines(measure, figures, kHalfMm), RowLines(measure, validity, kHalfMm) + 1);
  const double below = kLineMm * 1.5 + Lines(rows);
  return {below + Lines(verdict.size()), [=](SheetPen& pen, double y) {
            pen.Text(kMarginMm, y + 4, title, kHeading);
            DrawRows(pen, figures, kMarginMm, y + kLineMm * 1.5, kHalfMm);
            const double right = kMarginMm + kHalfMm + kGapMm;
            pen.Text(right, y + kLineMm * 2.5 - 1, "Gültigkeit des NEC-2-Modells",
                     {3, Align::kLeft, true});
            DrawRows(pen, validity, right, y + kLineMm * 2.5, kHalfMm);
            DrawLines(pen, verdict, y + below);
          }};
}

// The cut list and the drilling plan side by side, what they assume below.
Block Tables(const SheetContent& c, SheetPen& measure) {
  SheetTable cut{"Zuschnitt (mm)",
                 {"Element", "Position", "Länge", "Ø"},
                 {27, 20, 20, 15},
                 {false, true, true, true},
                 {}};
  for (std::size_t i = 0; i < c.Build.Cut.size(); ++i) {
    const CutElement& element = c.Build.Cut[i];
    cut.Rows.push_back({GermanElementName(element.Role, element.Director),
                        Millimetres(element.PositionCm * 10), Millimetres(element.CutLengthCm * 10),
                        Millimetres(element.DiameterMm)});
  }
  SheetTable drill{"Bohrplan (mm)",
                   {"Element", "Loch bei", "Abstand", "Bohrung Ø"},
                   {27, 20, 20, 21},
                   {false, true, true, true},
                   {}};
  for (const DrillHole& hole : c.Drilling.Holes) {
    drill.Rows.push_back({GermanElementName(hole.Role, hole.Director),
                          Millimetres(hole.FromRearEndMm),
                          hole.FromPreviousMm ? Millimetres(*hole.FromPreviousMm) : "–",
                          Millimetres(hole.DiameterMm)});
  }
  std::vector<std::string> notes = Wrapped(
      measure,
      "Position: vom Reflektor aus; Länge: zuschneiden, von Spitze zu Spitze. Loch bei: vom "
      "hinteren Boomende aus; Abstand: vom Loch davor. Boom " +
          Millimetres(c.Drilling.BoomLengthMm) + " mm lang zuschneiden, " +
          Millimetres(c.Drilling.OverhangMm) + " mm Überstand an jedem Ende. " +
          DrillingAssumption(c.Drilling),
      kContentMm);
  for (const std::string& note : c.Build.Notes) {
    for (std::string& line : Wrapped(measure, note, kContentMm)) notes.push_back(std::move(line));
  }
  const double tables = std::max(TableHeightMm(cut), TableHeightMm(drill));
  return {tables + Lines(notes.size()) + 1, [=](SheetPen& pen, double y) {
            pen.Table(cut, kMarginMm, y);
            pen.Table(drill, kPageWidthMm - kMarginMm - 88, y);
            DrawLines(pen, notes, y + tables);
          }};
}

Block MatchBlock(const SheetContent& c, SheetPen& measure) {
  const ResultGroup* match = GroupNamed(c.Figures.top, "match");
  if (match == nullptr) return {0, {}};
  if (match->missing) {
    const std::string line = match->title + ": keine (" + match->missing->reason + ")";
    return {kLineMm * 2,
            [line](SheetPen& pen, double y) { pen.Text(kMarginMm, y + 4, line, kHeading); }};
  }
  const std::vector<Row> rows = Rows(*match);
  const std::string title = match->title;
  const FeedMatch* network = c.Match;
  const double height =
      std::max(kLineMm * 1.5 + Lines(RowLines(measure, rows, kHalfMm)), kMatchSketchHeightMm + 6);
  return {height, [=](SheetPen& pen, double y) {
            pen.Text(kMarginMm, y + 4, title, kHeading);
            DrawRows(pen, rows, kMarginMm, y + kLineMm * 1.5, kHalfMm);
            if (network != nullptr) {
              DrawMatchSketch(pen, *network, kMarginMm + kHalfMm + kGapMm, y + 6, kHalfMm);
            }
          }};
}

void DrawChartAt(SheetPen& pen, const Chart& chart, double x, double y) {
  cairo_t* cairo = pen.Cairo();
  cairo_save(cairo);
  cairo_translate(cairo, x, y);
  cairo_scale(cairo, 1 / kPointsPerMm, 1 / kPointsPerMm);
  DrawChartForPrint(
      cairo, chart,
      {static_cast<int>(kHalfMm * kPointsPerMm), static_cast<int>(kChartHeightMm * kPointsPerMm)});
  cairo_restore(cairo);
}

Block Charts(const SheetContent& c) {
  if (c.Check == nullptr) return {0, {}};
  const CheckFigures* figures = c.Check;
  return {kChartHeightMm, [figures](SheetPen& pen, double y) {
            DrawChartAt(pen, YagiPatternChart(*figures), kMarginMm, y);
            DrawChartAt(pen, YagiBandChart(*figures), kMarginMm + kHalfMm + kGapMm, y);
          }};
}

// The blocks on pages: PDF breaks before a block that does not fit; SVG is one sheet as long
// as they need.
struct Placed {
  int Page;
  double Top;
};

std::vector<Placed> Place(const std::vector<Block>& blocks, bool pages) {
  std::vector<Placed> placed;
  int page = 0;
  double y = kTopMm;
  for (const Block& block : blocks) {
    if (pages && y > kTopMm && y + block.HeightMm > kPageHeightMm - kTopMm) {
      ++page;
      y = kTopMm;
    }
    placed.push_back({page, y});
    y += block.HeightMm + kGapMm;
  }
  return placed;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<SheetKind> SheetKindOf(std::string_view path) {
  switch (ChartFileKindOf(path).value_or(ChartFileKind::kPng)) {
    case ChartFileKind::kPdf:
      return SheetKind::kPdf;
    case ChartFileKind::kSvg:
      return SheetKind::kSvg;
    case ChartFileKind::kPng:
      break;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> BuildSheetBytes(const SheetContent& content, SheetKind kind) {
  // A surface to measure texts on before the page's size is known.
  const CairoSurface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const CairoContext measuring(cairo_create(scratch.get()));
  SheetPen measure(measuring.get());
  std::vector<Block> blocks = {Header(content), CheckBlock(content, measure),
                               Tables(content, measure), MatchBlock(content, measure),
                               Charts(content)};
  std::erase_if(blocks, [](const Block& block) { return !block.Draw; });
  const bool pages = kind == SheetKind::kPdf;
  const std::vector<Placed> placed = Place(blocks, pages);
  const double height =
      pages ? kPageHeightMm
            : std::max(kPageHeightMm, placed.back().Top + blocks.back().HeightMm + kTopMm);

  std::vector<std::uint8_t> bytes;
  const double width_pt = kPageWidthMm * kPointsPerMm, height_pt = height * kPointsPerMm;
  const CairoSurface surface(
      pages ? cairo_pdf_surface_create_for_stream(&AppendBytes, &bytes, width_pt, height_pt)
            : cairo_svg_surface_create_for_stream(&AppendBytes, &bytes, width_pt, height_pt));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  if (pages) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, content.Name.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                   content.Program.c_str());
  }
  {
    const CairoContext cairo(cairo_create(surface.get()));
    SheetPen pen(cairo.get());
    const int page_count = placed.back().Page + 1;
    for (int page = 0; page < page_count; ++page) {
      if (page > 0) cairo_show_page(cairo.get());
      if (page_count > 1) {
        pen.Text(kPageWidthMm - kMarginMm, kPageHeightMm - kTopMm / 2,
                 content.Name + " · Seite " + std::to_string(page + 1) + " von " +
                     std::to_string(page_count),
                 {2.6, Align::kRight, false});
      }
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (placed[i].Page == page) blocks[i].Draw(pen, placed[i].Top);
      }
    }
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) return {};
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  return bytes;
}

std::string WriteBuildSheet(const std::string& path, const SheetContent& content) {
  const std::optional<SheetKind> kind = SheetKindOf(path);
  std::vector<std::uint8_t> bytes;
  if (kind) bytes = BuildSheetBytes(content, *kind);
  ReleaseChartFonts();
  if (!kind) return "\"" + path + "\" endet nicht auf .pdf oder .svg.";
  if (bytes.empty()) return "Das Baublatt ließ sich nicht zeichnen.";
  const std::string problem = ReplaceFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (problem.empty()) return {};
  return "\"" + path + "\" lässt sich nicht schreiben: " + problem + ".";
}

}  // namespace parayagi
