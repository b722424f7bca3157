// TEMPORARY stand-ins for the presenters, so the terminal branch links on its own. The
// presenter branch brings the real ones; this file goes when the two meet.
#include "platform/graphics/presenter.h"

namespace parayagi {
namespace {

class BlankPresenter : public Presenter {
 public:
  std::string Show(const Framebuffer&, const CellArea&) override { return ""; }
  std::string Remove() override { return ""; }
};

}  // namespace

std::optional<Presentation> PresentationByName(std::string_view name) {
  if (name == "symbols") return Presentation::kSymbols;
  return std::nullopt;
}

std::optional<Presentation> PresentationFromEnvironment(
    const std::function<const char*(const char*)>&) {
  return std::nullopt;
}

std::string PresentationQuery() { return ""; }
Presentation PresentationFromReplies(std::string_view) { return Presentation::kSymbols; }
bool PresentationRepliesComplete(std::string_view) { return true; }

std::unique_ptr<Presenter> MakePresenter(Presentation) {
  return std::make_unique<BlankPresenter>();
}

}  // namespace parayagi
