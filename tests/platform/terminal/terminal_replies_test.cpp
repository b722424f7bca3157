#include "platform/terminal/terminal_replies.h"

#include <gtest/gtest.h>

namespace parayagi {
namespace {

TEST(TerminalRepliesTest, RepliesAreToldFromKeysTypedMeanwhile) {
  struct Case {
    const char* name;
    std::string bytes, replies, keys;
  };
  const Case cases[] = {
      {"device attributes", "\x1b[?62;4;22c", "\x1b[?62;4;22c", ""},
      {"keys around a reply", "a\x1b[?1;2cb", "\x1b[?1;2c", "ab"},
      {"cell size", "\x1b[6;16;8t", "\x1b[6;16;8t", ""},
      {"kitty graphics (APC)", "\x1b_Gi=31;OK\x1b\\", "\x1b_Gi=31;OK\x1b\\", ""},
      {"XTVERSION (DCS)", "\x1bP>|kitty\x1b\\x", "\x1bP>|kitty\x1b\\", "x"},
      {"OSC ended by BEL", "\x1b]11;rgb:0/0/0\a", "\x1b]11;rgb:0/0/0\a", ""},
      {"mode report", "\x1b[?1036;1$y", "\x1b[?1036;1$y", ""},
      {"function and cursor keys stay keys", "\x1b[1;2P\x1b[A\x1bOP\x1b[15~", "",
       "\x1b[1;2P\x1b[A\x1bOP\x1b[15~"},
      {"a torn reply at the end stays with the keys", "\x1b[?62;", "", "\x1b[?62;"},
  };
  for (const Case& c : cases) {
    const SplitInput split = SplitReplies(c.bytes);
    EXPECT_EQ(split.replies, c.replies) << c.name;
    EXPECT_EQ(split.keys, c.keys) << c.name;
  }
}

TEST(TerminalRepliesTest, DeviceAttributesEndTheQuery) {
  EXPECT_TRUE(HasDeviceAttributes("\x1b[6;16;8t\x1b[?62;22c"));
  EXPECT_FALSE(HasDeviceAttributes("\x1b[6;16;8t"));
  EXPECT_FALSE(HasDeviceAttributes("\x1b[?2;0;800;600S"));  // sixel geometry: not the end
}

TEST(TerminalRepliesTest, CellPixelsFromTheWindowReport) {
  const auto cell = CellPixelsFromReplies("\x1b[?2;0;640;400S\x1b[6;20;10t\x1b[?62c");
  ASSERT_TRUE(cell.has_value());
  EXPECT_EQ(cell->width, 10);
  EXPECT_EQ(cell->height, 20);
  EXPECT_FALSE(CellPixelsFromReplies("\x1b[?62c").has_value());
  EXPECT_FALSE(CellPixelsFromReplies("\x1b[6;0;0t").has_value());
}

}  // namespace
}  // namespace parayagi
