/*
 * Decodes the presenter's sixel bytes with libsixel and compares the palette numbers pixel by
 * pixel with what the picture should show. The first test sends noise through a stretching area
 * and also reads the colour definitions out of the raw bytes; the second uses a two-colour picture
 * at its own size. Decoded is the shared bridge from bytes back to a Framebuffer.
 */
#include "platform/graphics/sixel_presenter.h"

#include <gtest/gtest.h>
#include <sixel.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "image_payload.h"
#include "platform/graphics/frame_scaling.h"
#include "platform/pc_palette.h"

namespace parayagi {
namespace {

// The palette numbers of the picture as a sixel decoder sees them.
Framebuffer Decoded(const std::string& sixel) {
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  // sixel_decode_raw wants a non-const buffer, so it gets a copy.
  std::string copy = sixel;
  const SIXELSTATUS status =
      sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), static_cast<int>(copy.size()),
                       &pixels, &width, &height, &palette, &colours, nullptr);
  EXPECT_FALSE(SIXEL_FAILED(status));
  Framebuffer decoded;
  decoded.width = width;
  decoded.height = height;
  if (pixels != nullptr) decoded.pixels.assign(pixels, pixels + width * height);
  std::free(pixels);
  std::free(palette);
  return decoded;
}

TEST(SixelPresenter, EncodesTheScaledPictureInExactlyThePcPalette) {
  const Framebuffer picture = testing::Noise(640, 350);
  // 80 x 8 = 640 and 25 x 16 = 400: the width stays and the 350 rows are stretched to 400.
  const CellArea area{80, 25, 8, 16};
  SixelPresenter presenter;
  const std::string bytes = presenter.Show(picture, area);
  ASSERT_TRUE(bytes.starts_with("\x1bP")) << bytes.substr(0, 20);
  ASSERT_TRUE(bytes.ends_with("\x1b\\"));

  // Every colour defined is its PC palette colour, in percent.
  const std::regex definition("#([0-9]+);2;([0-9]+);([0-9]+);([0-9]+)");
  std::set<int> defined;
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), definition);
       it != std::sregex_iterator(); ++it) {
    const int number = std::stoi((*it)[1]);
    // Stops here before a larger number could index the palette.
    ASSERT_LT(number, 16);
    const Rgb& rgb = kPcPalette[number];
    // Sixel gives colour parts from 0 to 100, so 170 becomes 66.67 and rounds to 67.
    const auto percent = [](std::uint8_t value) { return std::lround(value * 100.0 / 255.0); };
    EXPECT_EQ(std::stol((*it)[2]), percent(rgb.r)) << number;
    EXPECT_EQ(std::stol((*it)[3]), percent(rgb.g)) << number;
    EXPECT_EQ(std::stol((*it)[4]), percent(rgb.b)) << number;
    defined.insert(number);
  }
  EXPECT_EQ(defined.size(), 16u);

  // No dithering: every pixel is the one the scaled picture shows.
  const Framebuffer decoded = Decoded(bytes);
  const Framebuffer expected = ScaleToArea(picture, area);
  ASSERT_EQ(decoded.width, 640);
  ASSERT_EQ(decoded.height, 400);
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(decoded.At(x, y), expected.ShownColour(x, y));
  }
}

TEST(SixelPresenter, TwoColourPictureShowsWhiteOnItsBackground) {
  Framebuffer picture = testing::Noise(64, 24);
  picture.two_colour = true;
  picture.background = 0;
  SixelPresenter presenter;
  // 8 x 8 by 2 x 12 is the picture's own 64 x 24, so its pixels compare without scaling.
  const Framebuffer decoded = Decoded(presenter.Show(picture, CellArea{8, 2, 8, 12}));
  ASSERT_EQ(decoded.pixels.size(), 64u * 24u);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(decoded.At(x, y), picture.At(x, y) == 0 ? 0 : 15);
  }
  EXPECT_EQ(presenter.Remove(), "");
}

}  // namespace
}  // namespace parayagi
