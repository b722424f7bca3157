#pragma once
// Sixel graphics (libsixel): the indexed picture in the fixed 16-colour palette, exact colours.

#include "platform/graphics/presenter.h"

namespace parayagi {

class SixelPresenter : public Presenter {
 public:
  std::string Show(const Framebuffer& framebuffer, const CellArea& area) override;
  std::string Remove() override;
};

}  // namespace parayagi
