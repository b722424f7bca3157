#pragma once
// What the monitor shows. The console presents its cell screen (or, while a drawing is open,
// the framebuffer) right before it waits for a key, so a display draws once per wait.

namespace parayagi {

class CellScreen;
struct Framebuffer;

class Display {
 public:
  virtual ~Display() = default;
  virtual void ShowText(const CellScreen& screen) = 0;
  virtual void ShowGraphics(const Framebuffer& framebuffer) = 0;
  // The drawing is closed: its picture must go; the next ShowText follows.
  virtual void CloseGraphics() = 0;
  virtual void Bell() = 0;
};

}  // namespace parayagi
