#pragma once
// The graphics library the drawings use, in place of the PC's BGI: drivers, detection, modes,
// and drawing into one framebuffer. While graphics is started the console shows that
// framebuffer; CloseGraph returns it to text.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

class Console;

// The display adapter detection finds. Driver numbers as the library reports them.
enum class Adapter {
  kNone = -2,  // no graphics hardware detected (grNotDetected)
  kCga = 1,
  kMcga = 2,
  kEga = 3,
  kEga64 = 4,
  kEgaMono = 5,
  kIbm8514 = 6,
  kHercules = 7,
  kAtt = 8,
  kVga = 9,
  kPc3270 = 10,
};

// cga, mcga, ega, ega64, egamono, ibm8514, herc, att, vga, pc3270, none.
std::optional<Adapter> AdapterByName(std::string_view name);

// The line style and widths SetLineStyle takes: only solid lines, normal or thick.
constexpr int kSolid = 0;
constexpr int kNormalWidth = 1;
constexpr int kThickWidth = 3;

// The drivers that can be linked into the program.
enum class BgiDriver { kEgaVga, kCga, kHerc, kAtt, kPc3270 };

class GraphicsLibrary {
 public:
  GraphicsLibrary(Console& console, Adapter detected);

  // Returns the driver's number (negative when it cannot be registered).
  int RegisterBGIdriver(BgiDriver driver);
  // driver 0 detects; on return driver holds the detected driver number or a negative error.
  void InitGraph(int& driver, int& mode, std::string_view path);
  void SetGraphMode(int mode);
  void SetBkColor(int colour);
  int GetMaxX();
  int GetMaxY();
  void SetColor(int colour);
  void SetLineStyle(int style, unsigned pattern, int thickness);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Line(int x1, int y1, int x2, int y2);
  // Elliptical arc about (x, y), angles in degrees counter-clockwise from 3 o'clock.
  void Ellipse(int x, int y, int start, int end, int x_radius, int y_radius);
  void PutPixel(int x, int y, int colour);
  // Code page 437 text in the 8 x 8 font, top-left corner at (x, y).
  void OutTextXY(int x, int y, std::string_view cp437);
  void CloseGraph();

  const Framebuffer& Frame() const { return framebuffer_; }

 private:
  Console& console_;
  Adapter detected_;
  // Ends the program when graphics is not started.
  void RequireGraphics();
  // Clears the display and puts every setting back to its default.
  void StartMode(Adapter adapter, int mode);
  std::uint8_t StoredColour(int colour) const;

  Framebuffer framebuffer_;
  std::array<bool, 5> registered_{};  // by BgiDriver
  bool started_ = false;
  Adapter adapter_ = Adapter::kNone;
  std::uint8_t colour_ = 15;
  int thickness_ = 1;
};

}  // namespace parayagi
