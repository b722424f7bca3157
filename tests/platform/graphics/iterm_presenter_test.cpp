#include "platform/graphics/iterm_presenter.h"

#include <gtest/gtest.h>

#include <string>

#include "image_payload.h"
#include "platform/graphics/frame_scaling.h"

namespace parayagi {
namespace {

TEST(ItermPresenter, InlineFileStretchedOverTheCellsHoldsTheAreaSizedPng) {
  const Framebuffer picture = testing::Noise(640, 200);
  const CellArea area{80, 25, 10, 20};
  ItermPresenter presenter;
  const std::string bytes = presenter.Show(picture, area);
  const std::string head = "\x1b]1337;File=inline=1;width=80;height=25;preserveAspectRatio=0:";
  ASSERT_TRUE(bytes.starts_with(head));
  ASSERT_TRUE(bytes.ends_with("\a"));
  const auto shown =
      testing::PngOfBase64(bytes.substr(head.size(), bytes.size() - head.size() - 1));
  ASSERT_TRUE(shown.has_value());
  ASSERT_EQ(shown->width, 800);
  ASSERT_EQ(shown->height, 500);
  const Framebuffer expected = ScaleToArea(picture, area);
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 800; ++x) ASSERT_EQ(shown->At(x, y), expected.ShownColour(x, y));
  }
  EXPECT_EQ(presenter.Remove(), "");
}

}  // namespace
}  // namespace parayagi
