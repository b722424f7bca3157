#include "platform/graphics/iterm_presenter.h"
#include "platform/graphics/kitty_presenter.h"
#include "platform/graphics/presenter.h"
#include "platform/graphics/sixel_presenter.h"
#include "platform/graphics/symbol_presenter.h"

namespace parayagi {

std::unique_ptr<Presenter> MakePresenter(Presentation presentation) {
  switch (presentation) {
    case Presentation::kKitty:
      return std::make_unique<KittyPresenter>();
    case Presentation::kSixel:
      return std::make_unique<SixelPresenter>();
    case Presentation::kIterm:
      return std::make_unique<ItermPresenter>();
    case Presentation::kSymbols:
      break;
  }
  return std::make_unique<SymbolPresenter>();
}

}  // namespace parayagi
