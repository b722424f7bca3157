// Placeholder until the raster library lands: every operation does nothing.
#include "platform/graphics/graphics_library.h"

namespace parayagi {

std::optional<Adapter> AdapterByName(std::string_view) { return Adapter::kVga; }
GraphicsLibrary::GraphicsLibrary(Console& console, Adapter detected)
    : console_(console), detected_(detected) {}
int GraphicsLibrary::RegisterBGIdriver(BgiDriver) { return 0; }
void GraphicsLibrary::InitGraph(int& driver, int&, std::string_view) { driver = static_cast<int>(detected_); }
void GraphicsLibrary::SetGraphMode(int) {}
void GraphicsLibrary::SetBkColor(int) {}
int GraphicsLibrary::GetMaxX() { return 639; }
int GraphicsLibrary::GetMaxY() { return 349; }
void GraphicsLibrary::SetColor(int) {}
void GraphicsLibrary::SetLineStyle(int, unsigned, int) {}
void GraphicsLibrary::Rectangle(int, int, int, int) {}
void GraphicsLibrary::Line(int, int, int, int) {}
void GraphicsLibrary::Ellipse(int, int, int, int, int, int) {}
void GraphicsLibrary::PutPixel(int, int, int) {}
void GraphicsLibrary::OutTextXY(int, int, std::string_view) {}
void GraphicsLibrary::CloseGraph() {}

}  // namespace parayagi
