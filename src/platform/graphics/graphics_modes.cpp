#include "platform/graphics/graphics_modes.h"

#include <array>

namespace parayagi {
namespace {

// The first mode of each adapter is the one detection chooses. The EGA with 64 KB (4 colours in
// its high mode) and the IBM 8514 keep the 16-colour palette here: the drawings use colour 15
// only, so nothing shown depends on the difference.
constexpr std::array<GraphicsMode, 13> kModes = {{
    {Adapter::kCga, 4, 640, 200, 2},        // CGAHI
    {Adapter::kMcga, 5, 640, 480, 2},       // MCGAHI
    {Adapter::kMcga, 4, 640, 200, 2},       // MCGAMED
    {Adapter::kEga, 1, 640, 350, 16},       // EGAHI
    {Adapter::kEga64, 1, 640, 350, 16},     // EGA64HI
    {Adapter::kEgaMono, 3, 640, 350, 2},    // EGAMONOHI
    {Adapter::kIbm8514, 1, 1024, 768, 16},  // IBM8514HI
    {Adapter::kHercules, 0, 720, 348, 2},   // HERCMONOHI
    {Adapter::kAtt, 5, 640, 400, 2},        // ATT400HI
    {Adapter::kAtt, 4, 640, 200, 2},        // ATT400MED
    {Adapter::kVga, 2, 640, 480, 16},       // VGAHI
    {Adapter::kVga, 1, 640, 350, 16},       // VGAMED
    {Adapter::kPc3270, 0, 720, 350, 2},     // PC3270HI
}};

struct DriverRow {
  Adapter adapter;
  BgiDriver driver;
};

constexpr std::array<DriverRow, 9> kDrivers = {{
    {Adapter::kCga, BgiDriver::kCga},
    {Adapter::kMcga, BgiDriver::kCga},
    {Adapter::kEga, BgiDriver::kEgaVga},
    {Adapter::kEga64, BgiDriver::kEgaVga},
    {Adapter::kEgaMono, BgiDriver::kEgaVga},
    {Adapter::kHercules, BgiDriver::kHerc},
    {Adapter::kAtt, BgiDriver::kAtt},
    {Adapter::kVga, BgiDriver::kEgaVga},
    {Adapter::kPc3270, BgiDriver::kPc3270},
}};

}  // namespace

std::optional<GraphicsMode> FindGraphicsMode(Adapter adapter, int number) {
  for (const GraphicsMode& mode : kModes) {
    if (mode.adapter == adapter && mode.number == number) return mode;
  }
  return std::nullopt;
}

GraphicsMode DetectedGraphicsMode(Adapter adapter) {
  for (const GraphicsMode& mode : kModes) {
    if (mode.adapter == adapter) return mode;
  }
  return kModes.front();
}

std::optional<BgiDriver> DriverFor(Adapter adapter) {
  for (const DriverRow& row : kDrivers) {
    if (row.adapter == adapter) return row.driver;
  }
  return std::nullopt;
}

}  // namespace parayagi
