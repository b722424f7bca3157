#pragma once
// The kitty graphics protocol: the picture as a PNG placed at the cursor over the cell area.

#include "platform/graphics/presenter.h"

namespace parayagi {

class KittyPresenter : public Presenter {
 public:
  std::string Show(const Framebuffer& framebuffer, const CellArea& area) override;
  std::string Remove() override;
};

}  // namespace parayagi
