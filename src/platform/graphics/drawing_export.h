#pragma once
// Keeps a copy of every drawing: a display in front of another that saves the picture of each
// drawing as a PNG file in a directory (the setting PARAYAGI_DRAWING_DIR), numbered in order
// (parayagi-001.png, ...) after the files already there, and shows everything as the other does.

#include <string>

#include "platform/console/display.h"

namespace parayagi {

class DrawingExport : public Display {
 public:
  // An empty `directory` saves nothing.
  DrawingExport(Display& shown, std::string directory);

  void ShowText(const CellScreen& screen) override;
  // The first picture of each drawing is saved, after it is shown.
  void ShowGraphics(const Framebuffer& framebuffer) override;
  void CloseGraphics() override;
  void Bell() override;

  // A failed save does not disturb the dialogue; the first failure is kept here as one line
  // for the program to report when the terminal is restored. Empty while none failed.
  const std::string& SaveFailure() const { return failure_; }

 private:
  void Save(const Framebuffer& framebuffer);

  Display& shown_;
  std::string directory_;
  bool saved_ = false;  // this drawing's picture is saved (or its save failed)
  std::string failure_;
};

}  // namespace parayagi
