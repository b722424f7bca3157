#pragma once
// The build sheet for the workshop: A4, one or two pages of PDF, or the same on one SVG sheet;
// the antenna's name and its figures from the check, the cut list in mm with each element's
// role, the drilling plan, the match's parts with a drawing, the pattern and SWR charts, the
// model's validity, the date and the program's version. Black on white, for any printer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/results.h"
#include "yagi/check/check_figures.h"
#include "yagi/design/drilling_plan.h"
#include "yagi/design/yagi_build.h"
#include "yagi/design/yagi_model.h"
#include "yagi/design/feed_match.h"

namespace parayagi {

enum class SheetKind { kPdf, kSvg };

// By the name's extension (.pdf, .svg, in any case); nothing for any other.
std::optional<SheetKind> SheetKindOf(std::string_view path);

struct SheetContent {
  std::string Name;     // the heading
  std::string Program;  // "parayagi 1.0"
  std::string Date;     // as printed: "24.12.2026"
  const YagiBuild& Build;
  const YagiModel& Model;  // the elements' diameters
  const DrillingPlan& Drilling;
  const Results& Figures;     // its "check" (or why there is none) and "match" groups
  const CheckFigures* Check;  // the charts; none without a check
  const FeedMatch* Match;     // the drawing; none without a match
};

// The file's bytes; empty when cairo failed.
std::vector<std::uint8_t> BuildSheetBytes(const SheetContent& content, SheetKind kind);

// Empty when `path` holds the sheet, else the German reason. Gives cairo's and fontconfig's
// fonts back (ReleaseChartFonts).
std::string WriteBuildSheet(const std::string& path, const SheetContent& content);

}  // namespace parayagi
