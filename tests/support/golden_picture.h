#pragma once
// Golden pictures: a framebuffer compared pixel by pixel with a PNG under tests/golden/.
// PARAYAGI_UPDATE_GOLDEN=1 writes the framebuffer there instead, the one way to change one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/png_image.h"

namespace parayagi::testing {

inline std::string GoldenPath(const std::string& name) {
  return std::string(PARAYAGI_SOURCE_DIR) + "/tests/golden/" + name;
}

inline ::testing::AssertionResult MatchesGolden(const Framebuffer& framebuffer,
                                                const std::string& name) {
  const std::string path = GoldenPath(name);
  if (const char* update = std::getenv("PARAYAGI_UPDATE_GOLDEN");
      update && std::string(update) == "1") {
    const std::vector<std::uint8_t> png = EncodePng(framebuffer);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }

  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
  const auto golden = DecodePng(png);
  if (!golden) {
    return ::testing::AssertionFailure()
           << "no golden picture " << path << " (PARAYAGI_UPDATE_GOLDEN=1 writes it)";
  }
  if (golden->width != framebuffer.width || golden->height != framebuffer.height) {
    return ::testing::AssertionFailure()
           << name << " is " << golden->width << " x " << golden->height << ", the picture "
           << framebuffer.width << " x " << framebuffer.height;
  }
  int differences = 0;
  std::ostringstream first;
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) {
      const int shown = framebuffer.ShownColour(x, y);
      const int expected = golden->At(x, y);
      if (shown != expected && differences++ == 0) {
        first << "(" << x << ", " << y << ") is colour " << shown << ", golden " << expected;
      }
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << name << ": " << differences << " pixels differ, first " << first.str();
}

}  // namespace parayagi::testing
