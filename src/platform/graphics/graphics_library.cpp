#include "platform/graphics/graphics_library.h"

#include <array>
#include <string>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/console/program_ending.h"
#include "platform/graphics/arc_raster.h"
#include "platform/graphics/graphics_modes.h"
#include "platform/graphics/line_raster.h"
#include "platform/graphics/raster_pixel.h"
#include "platform/graphics/text_raster.h"

namespace parayagi {
namespace {

// The library's error codes, as InitGraph leaves them in the driver variable.
constexpr int kNotDetected = -2;
constexpr int kFileNotFound = -3;
constexpr int kInvalidMode = -10;

struct AdapterName {
  std::string_view name;
  Adapter adapter;
};

constexpr std::array<AdapterName, 11> kAdapterNames = {{
    {"cga", Adapter::kCga},
    {"mcga", Adapter::kMcga},
    {"ega", Adapter::kEga},
    {"ega64", Adapter::kEga64},
    {"egamono", Adapter::kEgaMono},
    {"ibm8514", Adapter::kIbm8514},
    {"herc", Adapter::kHercules},
    {"att", Adapter::kAtt},
    {"vga", Adapter::kVga},
    {"pc3270", Adapter::kPc3270},
    {"none", Adapter::kNone},
}};

// The library works in the PC's 16-bit coordinates: only the low 16 bits of a value count.
int Word(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

}  // namespace

std::optional<Adapter> AdapterByName(std::string_view name) {
  for (const AdapterName& entry : kAdapterNames) {
    if (entry.name == name) return entry.adapter;
  }
  return std::nullopt;
}

GraphicsLibrary::GraphicsLibrary(Console& console, Adapter detected)
    : console_(console), detected_(detected) {}

int GraphicsLibrary::RegisterBGIdriver(BgiDriver driver) {
  registered_[static_cast<std::size_t>(driver)] = true;
  switch (driver) {
    case BgiDriver::kEgaVga:
      return static_cast<int>(Adapter::kEga);
    case BgiDriver::kCga:
      return static_cast<int>(Adapter::kCga);
    case BgiDriver::kHerc:
      return static_cast<int>(Adapter::kHercules);
    case BgiDriver::kAtt:
      return static_cast<int>(Adapter::kAtt);
    case BgiDriver::kPc3270:
      return static_cast<int>(Adapter::kPc3270);
  }
  return static_cast<int>(Adapter::kNone);
}

void GraphicsLibrary::InitGraph(int& driver, int& mode, std::string_view) {
  Adapter adapter = static_cast<Adapter>(driver);
  if (driver == 0) {
    if (detected_ == Adapter::kNone) {
      driver = kNotDetected;
      return;
    }
    adapter = detected_;
    mode = DetectedGraphicsMode(adapter).number;
  }
  if (!FindGraphicsMode(adapter, mode)) {
    driver = kInvalidMode;
    return;
  }
  // There are no driver files to load: an adapter whose driver is not linked in cannot start.
  if (const auto needed = DriverFor(adapter);
      needed && !registered_[static_cast<std::size_t>(*needed)]) {
    driver = kFileNotFound;
    return;
  }
  driver = static_cast<int>(adapter);
  StartMode(adapter, mode);
  started_ = true;
  console_.EnterGraphics(framebuffer_);
}

void GraphicsLibrary::StartMode(Adapter adapter, int mode) {
  const GraphicsMode found = *FindGraphicsMode(adapter, mode);
  adapter_ = adapter;
  framebuffer_.width = found.width;
  framebuffer_.height = found.height;
  framebuffer_.two_colour = found.colours == 2;
  framebuffer_.background = 0;
  framebuffer_.pixels.assign(static_cast<std::size_t>(found.width) * found.height, 0);
  framebuffer_.texts.clear();
  colour_ = StoredColour(found.colours - 1);
  thickness_ = kNormalWidth;
}

void GraphicsLibrary::SetGraphMode(int mode) {
  RequireGraphics();
  if (FindGraphicsMode(adapter_, mode)) StartMode(adapter_, mode);
}

void GraphicsLibrary::SetBkColor(int colour) {
  RequireGraphics();
  framebuffer_.background = static_cast<std::uint8_t>(colour & 15);
}

int GraphicsLibrary::GetMaxX() { return started_ ? framebuffer_.width - 1 : 0; }
int GraphicsLibrary::GetMaxY() { return started_ ? framebuffer_.height - 1 : 0; }

void GraphicsLibrary::SetColor(int colour) {
  RequireGraphics();
  colour_ = StoredColour(colour);
}

void GraphicsLibrary::SetLineStyle(int, unsigned, int thickness) {
  RequireGraphics();
  // Only solid lines are drawn; a thickness other than normal and thick leaves it as it is.
  if (thickness == kNormalWidth || thickness == kThickWidth) thickness_ = thickness;
}

void GraphicsLibrary::Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void GraphicsLibrary::Line(int x1, int y1, int x2, int y2) {
  RequireGraphics();
  DrawLine(framebuffer_, Word(x1), Word(y1), Word(x2), Word(y2), colour_, thickness_);
}

void GraphicsLibrary::Ellipse(int x, int y, int start, int end, int x_radius, int y_radius) {
  RequireGraphics();
  DrawEllipseArc(framebuffer_, Word(x), Word(y), Word(start), Word(end), Word(x_radius),
                 Word(y_radius), colour_);
}

void GraphicsLibrary::PutPixel(int x, int y, int colour) {
  RequireGraphics();
  SetPixel(framebuffer_, Word(x), Word(y), StoredColour(colour));
}

void GraphicsLibrary::OutTextXY(int x, int y, std::string_view cp437) {
  RequireGraphics();
  DrawText(framebuffer_, Word(x), Word(y), cp437, colour_);
  framebuffer_.texts.push_back({Word(x), Word(y), std::string(cp437), colour_});
}

void GraphicsLibrary::CloseGraph() {
  if (!started_) return;
  started_ = false;
  console_.LeaveGraphics();
}

void GraphicsLibrary::RequireGraphics() {
  if (started_) return;
  console_.WriteText(Cp437("BGI Error: Graphics not initialized (use InitGraph)") + "\r\n");
  throw ProgramEnding{1};
}

// A colour number as the mode stores it: the two-colour modes know only their foreground,
// kept as colour 15, and black.
std::uint8_t GraphicsLibrary::StoredColour(int colour) const {
  if (framebuffer_.two_colour) return (colour & 1) != 0 ? 15 : 0;
  return static_cast<std::uint8_t>(colour & 15);
}

}  // namespace parayagi
