#include "platform/graphics/iterm_presenter.h"

#include "platform/graphics/base64.h"
#include "platform/graphics/frame_scaling.h"
#include "platform/graphics/png_image.h"

namespace parayagi {

std::string ItermPresenter::Show(const Framebuffer& framebuffer, const CellArea& area) {
  // At the area's own pixel size, so that the terminal's stretching changes nothing.
  const std::vector<std::uint8_t> png = EncodePng(ScaleToArea(framebuffer, area));
  if (png.empty()) return {};
  return "\x1b]1337;File=inline=1;width=" + std::to_string(area.columns) +
         ";height=" + std::to_string(area.lines) + ";preserveAspectRatio=0:" + Base64(png) + "\a";
}

// The picture lives in the cells it covers; clearing the screen removes it.
std::string ItermPresenter::Remove() { return {}; }

}  // namespace parayagi
