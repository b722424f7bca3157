#pragma once
// The iTerm2 inline image protocol: the picture as a PNG stretched over the cell area.

#include "platform/graphics/presenter.h"

namespace parayagi {

class ItermPresenter : public Presenter {
 public:
  std::string Show(const Framebuffer& framebuffer, const CellArea& area) override;
  std::string Remove() override;
};

}  // namespace parayagi
