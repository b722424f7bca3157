#include "platform/graphics/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "image_payload.h"
#include "platform/pc_palette.h"

namespace parayagi {
namespace {

Framebuffer EveryColour() {
  Framebuffer framebuffer;
  framebuffer.width = 16;
  framebuffer.height = 3;
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) {
      framebuffer.pixels.push_back(static_cast<std::uint8_t>(x));
    }
  }
  return framebuffer;
}

TEST(PngImage, KeepsEveryPaletteColourExactly) {
  const Framebuffer original = EveryColour();
  const auto decoded = DecodePng(EncodePng(original));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(PngImage, NoiseThatCompressesBadlyIsKeptWhole) {
  // Far larger than a line drawing's PNG: the encoding needs more room than it first takes.
  const Framebuffer original = testing::Noise(640, 480);
  const std::vector<std::uint8_t> png = EncodePng(original);
  EXPECT_GT(png.size(), original.pixels.size() / 8 + 1024);
  const auto decoded = DecodePng(png);
  ASSERT_TRUE(decoded.has_value());
  for (int y = 0; y < original.height; ++y) {
    for (int x = 0; x < original.width; ++x) {
      ASSERT_EQ(decoded->At(x, y), original.ShownColour(x, y)) << x << "," << y;
    }
  }
}

TEST(PngImage, StoresTheShownColoursOfATwoColourModeOnItsBackground) {
  Framebuffer framebuffer = EveryColour();
  framebuffer.two_colour = true;
  framebuffer.background = 1;
  const auto decoded = DecodePng(EncodePng(framebuffer));
  ASSERT_TRUE(decoded.has_value());
  for (int x = 0; x < 16; ++x) EXPECT_EQ(decoded->At(x, 1), x == 0 ? 1 : 15) << x;
}

TEST(PngImage, IsAFourBitIndexedPicture) {
  const auto png = EncodePng(EveryColour());
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png[24], 4);  // IHDR bit depth
  EXPECT_EQ(png[25], 3);  // colour type: palette
}

// A 2 x 1 RGB picture written by libpng itself.
std::vector<std::uint8_t> RgbPng(std::vector<std::uint8_t> rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> png(1024);
  png_alloc_size_t size = png.size();
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr));
  png.resize(size);
  return png;
}

TEST(PngImage, ReadsTrueColourPicturesOfPaletteColours) {
  const auto decoded = DecodePng(RgbPng({0xFF, 0xFF, 0x55, 0x00, 0x00, 0xAA}));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->pixels, (std::vector<std::uint8_t>{14, 1}));
}

TEST(PngImage, RefusesColoursOutsideThePaletteAndDamagedFiles) {
  EXPECT_FALSE(DecodePng(RgbPng({0xFF, 0xFF, 0x55, 0x12, 0x34, 0x56})).has_value());
  auto png = EncodePng(EveryColour());
  png[1] = 'X';
  EXPECT_FALSE(DecodePng(png).has_value());
  EXPECT_FALSE(DecodePng({}).has_value());
}

TEST(PngImage, TrueColourPicturesAreKeptExactlyAndAWrongSizeIsRefused) {
  // Every palette colour in a row, then a 300-wide row of noise in the same picture.
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 300; ++x) {
      const Rgb colour = kPcPalette[static_cast<std::size_t>((x * 7 + y * 3) % 16)];
      rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
  }
  const auto decoded = DecodePng(EncodeRgbPng(300, 2, rgb));
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->pixels.size(), 600u);
  for (int i = 0; i < 600; ++i) {
    EXPECT_EQ(decoded->pixels[static_cast<std::size_t>(i)], ((i % 300) * 7 + (i / 300) * 3) % 16);
  }
  EXPECT_TRUE(EncodeRgbPng(300, 3, rgb).empty());
  EXPECT_TRUE(EncodeRgbPng(0, 0, {}).empty());
}

}  // namespace
}  // namespace parayagi
