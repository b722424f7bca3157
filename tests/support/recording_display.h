#pragma once
// A display that remembers what it was asked to show.

#include <optional>

#include "platform/console/cell_screen.h"
#include "platform/console/display.h"
#include "platform/graphics/framebuffer.h"

namespace parayagi::testing {

class RecordingDisplay : public Display {
 public:
  void ShowText(const CellScreen&) override { ++text_frames; }
  void ShowGraphics(const Framebuffer& framebuffer) override {
    ++graphics_frames;
    last_picture = framebuffer;
  }
  void CloseGraphics() override { ++closed_pictures; }
  void Bell() override { ++bells; }

  int text_frames = 0;
  int graphics_frames = 0;
  int closed_pictures = 0;
  int bells = 0;
  std::optional<Framebuffer> last_picture;
};

}  // namespace parayagi::testing
