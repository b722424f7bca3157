#pragma once
// The rib's cross-section from the axis to the rim at true size, for cutting a rib or checking
// a dish with a card: SVG as one sheet, PDF tiled over A4 pages, pages with nothing on them
// left out.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace parayagi {

struct TemplateFigures {
  double DiameterCm;
  double FocalLengthCm;
  double FrequencyMhz;
};

enum class TemplateKind { kSvg, kPdf };

// The largest sheet drawn, on either side: the rib of a 40 m dish. Beyond it the work grows
// with nothing a builder could print.
inline constexpr double kLargestSheetMm = 20000;
inline constexpr long long kMostTemplatePages = 500;

// Where things go on the sheet, in mm, y downwards from the sheet's top left corner. The
// vertex is at (VertexX, VertexY), the curve rises to the right to the rim; the caption (title,
// figures, the 10 cm scale bar) is a block below the vertex.
struct TemplateSheet {
  double WidthMm;
  double HeightMm;
  double VertexXMm;
  double VertexYMm;
  bool FocusOnSheet;  // drawn when it lies less than 10 cm above the rim
  double CaptionXMm;  // the caption block's top left corner
  double CaptionYMm;
  double CaptionWidthMm;
  double CaptionHeightMm;
};

// A4 pages, all one way round.
struct PageTiling {
  bool Landscape;
  long long Columns;
  long long Rows;
};

struct TemplatePlan {
  TemplateFigures Figures;
  TemplateKind Kind;
  TemplateSheet Sheet;
  PageTiling Tiling;  // one page for SVG
  // The tiles printed, (row, column) from the top left: those with something on them.
  std::vector<std::pair<long long, long long>> Pages;
};

// The sheet, its tiles and its pages; the caption placed on one page of its own, clear of the
// overlaps. A reason instead, in the language spoken, when the sheet would be larger than
// kLargestSheetMm or need more than kMostTemplatePages pages (refused before anything is drawn).
// Gives cairo's and fontconfig's fonts back when done (ReleaseChartFonts).
std::variant<TemplatePlan, std::string> PlanTemplate(const TemplateFigures& figures,
                                                     TemplateKind kind);

// Draws the plan in memory and puts the file in place in one step: an old file of that name
// stays as it was on any failure. Empty on success, else a sentence saying what failed, in the
// language spoken. Gives the fonts back when done.
std::string WriteTemplate(const std::string& path, const TemplatePlan& plan);

}  // namespace parayagi
