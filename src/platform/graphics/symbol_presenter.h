#pragma once
// The picture in Unicode braille dots (2 x 4 per cell) in its palette colours, for terminals
// without pixel graphics; the drawing's texts are written over it as characters.

#include "platform/graphics/presenter.h"

namespace parayagi {

class SymbolPresenter : public Presenter {
 public:
  std::string Show(const Framebuffer& framebuffer, const CellArea& area) override;
  std::string Remove() override;
};

}  // namespace parayagi
