#pragma once
// The rib's cross-section from the axis to the rim at true size, for cutting a rib or checking
// a dish with a card: SVG as one sheet, PDF tiled over A4 pages.

#include <string>

namespace parayagi {

struct TemplateFigures {
  double DiameterCm;
  double FocalLengthCm;
  double FrequencyMhz;
};

// Where things go on the sheet, in mm, y downwards from the sheet's top left corner. The
// vertex is at (VertexX, VertexY), the curve rises to the right to the rim.
struct TemplateSheet {
  double WidthMm;
  double HeightMm;
  double VertexXMm;
  double VertexYMm;
  bool FocusOnSheet;  // drawn when it lies less than 10 cm above the rim
};

TemplateSheet LayOutTemplate(const TemplateFigures& figures);

// A4 pages, all one way round, whichever needs fewer of them.
struct PageTiling {
  bool Landscape;
  int Columns;
  int Rows;
};

PageTiling TileOnA4(const TemplateSheet& sheet);

// Empty on success, else a German sentence saying what failed. Both give cairo's and
// fontconfig's fonts back when done (ReleaseChartFonts).
std::string WriteTemplateSvg(const std::string& path, const TemplateFigures& figures);
std::string WriteTemplatePdf(const std::string& path, const TemplateFigures& figures);

}  // namespace parayagi
