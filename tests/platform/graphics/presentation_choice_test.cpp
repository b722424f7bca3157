#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/graphics/presenter.h"

namespace parayagi {
namespace {

using Environment = std::map<std::string, std::string>;

std::optional<Presentation> FromEnvironment(const Environment& environment) {
  return PresentationFromEnvironment([&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(PresentationChoice, ByName) {
  EXPECT_EQ(PresentationByName("kitty"), Presentation::kKitty);
  EXPECT_EQ(PresentationByName("sixel"), Presentation::kSixel);
  EXPECT_EQ(PresentationByName("iterm"), Presentation::kIterm);
  EXPECT_EQ(PresentationByName("symbols"), Presentation::kSymbols);
  EXPECT_EQ(PresentationByName("auto"), std::nullopt);
  EXPECT_EQ(PresentationByName("Kitty"), std::nullopt);
  EXPECT_EQ(PresentationByName(""), std::nullopt);
}

TEST(PresentationChoice, FromEnvironment) {
  const struct {
    Environment environment;
    std::optional<Presentation> expected;
  } cases[] = {
      {{{"TERM", "xterm-kitty"}}, Presentation::kKitty},
      {{{"TERM", "xterm-256color"}, {"KITTY_WINDOW_ID", "1"}}, Presentation::kKitty},
      {{{"TERM", "xterm-ghostty"}}, Presentation::kKitty},
      {{{"TERM", "xterm-256color"}, {"TERM_PROGRAM", "iTerm.app"}}, Presentation::kIterm},
      {{{"TERM", "xterm-256color"}, {"TERM_PROGRAM", "WezTerm"}}, Presentation::kIterm},
      {{{"TERM", "xterm-sixel"}}, Presentation::kSixel},
      {{{"TERM", "mlterm"}}, Presentation::kSixel},
      {{{"TERM", "foot"}}, Presentation::kSixel},
      {{{"TERM", "foot-extra"}}, Presentation::kSixel},
      {{{"TERM", "contour"}}, Presentation::kSixel},
      {{{"TERM", "xterm-256color"}}, std::nullopt},
      {{{"TERM", "linux"}}, std::nullopt},
      {{}, std::nullopt},
      // A multiplexer passes no images through, whatever the outer terminal is.
      {{{"TERM", "tmux-256color"}, {"KITTY_WINDOW_ID", "1"}}, std::nullopt},
      {{{"TERM", "screen"}, {"TERM_PROGRAM", "iTerm.app"}}, std::nullopt},
      {{{"TERM", "xterm-kitty"}, {"TMUX", "/tmp/tmux-1000/default,1,0"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(FromEnvironment(c.environment), c.expected) << shown;
  }
}

TEST(PresentationChoice, QueryAsksKittyThenDeviceAttributes) {
  const std::string query = PresentationQuery();
  ASSERT_TRUE(query.starts_with("\x1b_G")) << query;
  const std::string kitty = query.substr(0, query.find("\x1b\\") + 2);
  EXPECT_NE(kitty.find("a=q"), std::string::npos);
  EXPECT_NE(kitty.find("i="), std::string::npos);
  EXPECT_NE(kitty.find("s=1,v=1"), std::string::npos);
  EXPECT_EQ(query.substr(kitty.size()), "\x1b[c");
}

// The id kitty repeats in its answer, taken from the query.
std::string QueryId() {
  const std::string query = PresentationQuery();
  const std::size_t at = query.find("i=");
  return query.substr(at, query.find_first_of(",;", at) - at);
}

TEST(PresentationChoice, FromReplies) {
  const std::string ok = "\x1b_G" + QueryId() + ";OK\x1b\\";
  const struct {
    std::string replies;
    Presentation expected;
    bool complete;
  } cases[] = {
      {ok + "\x1b[?62;c", Presentation::kKitty, true},
      {ok + "\x1b[?62;4;22c", Presentation::kKitty, true},
      {"\x1b_G" + QueryId() + ";ENOTSUPPORTED:no\x1b\\\x1b[?62;4c", Presentation::kSixel, true},
      {"\x1b_Gi=99;OK\x1b\\\x1b[?62c", Presentation::kSymbols, true},  // not our image
      {"\x1b[?63;1;2;4;6;9;15;22c", Presentation::kSixel, true},
      {"\x1b[?4c", Presentation::kSixel, true},
      {"\x1b[?64;1;2;6;9;15;18;21;22c", Presentation::kSymbols, true},
      {"\x1b[?1;2c", Presentation::kSymbols, true},
      {"\x1b[?62;14c", Presentation::kSymbols, true},  // 14 is not 4
      {"", Presentation::kSymbols, false},
      {ok, Presentation::kKitty, false},
      {"\x1b[?62;4", Presentation::kSymbols, false},  // cut short
      {"\x1b_G" + QueryId() + ";O", Presentation::kSymbols, false},
      {"x\x1b[A\x1b[?62;4c", Presentation::kSixel, true},  // a key typed meanwhile
  };
  for (const auto& c : cases) {
    std::string shown;
    for (char ch : c.replies) shown += ch == '\x1b' ? std::string("ESC") : std::string(1, ch);
    EXPECT_EQ(PresentationFromReplies(c.replies), c.expected) << shown;
    EXPECT_EQ(PresentationRepliesComplete(c.replies), c.complete) << shown;
  }
}

}  // namespace
}  // namespace parayagi
