#include "platform/graphics/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parayagi {
namespace {

TEST(Base64, EncodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64(bytes), encoded) << plain;
  }
  EXPECT_EQ(Base64(std::vector<std::uint8_t>{0xFF, 0xFE, 0x00}), "//4A");
}

}  // namespace
}  // namespace parayagi
