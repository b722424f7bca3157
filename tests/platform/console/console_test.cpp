#include "platform/console/console.h"

#include <gtest/gtest.h>

#include "platform/console/cp437.h"
#include "platform/console/program_ending.h"
#include "support/recording_display.h"
#include "support/scripted_keys.h"

namespace parayagi {
namespace {

using testing::RecordingDisplay;
using testing::ScriptedKeys;

class ConsoleTest : public ::testing::Test {
 protected:
  std::string Row(int line, int from, int to) const {
    return console.Screen().LineText(line).substr(from - 1, to - from + 1);
  }
  int Status(const std::function<void()>& body) {
    try {
      body();
    } catch (const ProgramEnding& ending) {
      return ending.status;
    }
    return -999;
  }

  ScriptedKeys keys;
  RecordingDisplay display;
  Console console{keys, display, 3};
};

TEST_F(ConsoleTest, StartsInTheAttributeUnderTheCursorOverTheWholeScreen) {
  EXPECT_EQ(console.CurrentAttr(), 0x07);
  EXPECT_EQ(console.Window().right, 80);
  EXPECT_EQ(console.Window().bottom, 25);
}

TEST_F(ConsoleTest, ModesOtherThanTextModesSwitchToColourText) {
  for (int mode : {0, 1, 2, 3, 7}) EXPECT_EQ(Console(keys, display, mode).VideoMode(), mode);
  for (int mode : {4, 5, 6, 8, 13, 255}) EXPECT_EQ(Console(keys, display, mode).VideoMode(), 3);
}

TEST_F(ConsoleTest, WritingWrapsAtTheWindowEdgeAndScrollsTheWindowOnly) {
  console.MoveCursor(1, 25);
  console.WriteText("bottom");
  console.SetWindow(10, 2, 14, 3);
  console.SetCurrentAttr(0x1E);
  console.WriteText("abcdefgh");
  EXPECT_EQ(Row(2, 10, 14), "abcde");
  EXPECT_EQ(Row(3, 10, 14), "fgh  ");
  console.WriteText("ij");  // the last cell moves the cursor past the window: it scrolls
  EXPECT_EQ(Row(2, 10, 14), "fghij");
  EXPECT_EQ(Row(3, 10, 14), "     ");
  EXPECT_EQ(console.WhereX(), 1);
  EXPECT_EQ(console.WhereY(), 2);
  console.WriteText("k");
  EXPECT_EQ(Row(3, 10, 14), "k    ");
  EXPECT_EQ(console.Screen().At(11, 3).attr, 0x1E);  // the new line is blank in CurrentAttr
  EXPECT_EQ(Row(25, 1, 6), "bottom");                // outside the window nothing moved
  EXPECT_EQ(Row(1, 9, 15), "       ");
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursor) {
  console.SetWindow(5, 5, 20, 10);
  console.WriteText("abc\rX");
  EXPECT_EQ(Row(5, 5, 7), "Xbc");
  console.WriteText("\nY");  // line feed keeps the column
  EXPECT_EQ(Row(6, 5, 7), " Y ");
  EXPECT_EQ(console.WhereX(), 3);
  EXPECT_EQ(console.WhereY(), 2);
  console.WriteText("\b\b\b\bZ");  // backspace stops at the window's first column
  EXPECT_EQ(Row(6, 5, 7), "ZY ");
  console.WriteText("\a");
  EXPECT_EQ(display.bells, 1);
  EXPECT_EQ(console.WhereX(), 2);
  EXPECT_EQ(Row(6, 5, 7), "ZY ");
}

TEST_F(ConsoleTest, WindowAndCursorPlacesOutsideTheScreenAreIgnored) {
  console.SetWindow(10, 5, 20, 8);
  console.MoveCursor(3, 2);
  console.SetWindow(30, 5, 20, 8);    // x1 > x2
  console.SetWindow(10, 20, 20, 26);  // beyond the screen
  EXPECT_EQ(console.Window().left, 10);
  EXPECT_EQ(console.WhereX(), 3);
  console.MoveCursor(12, 1);  // column 21 is outside the window
  console.MoveCursor(1, 5);
  EXPECT_EQ(console.WhereX(), 3);
  EXPECT_EQ(console.WhereY(), 2);
}

TEST_F(ConsoleTest, ForegroundAndBackgroundChangeTheirBitsOnly) {
  console.SetCurrentAttr(0x1E);
  console.SetForeground(20);  // 20 mod 16 = 4, and blink
  EXPECT_EQ(console.CurrentAttr(), 0x94);
  console.SetBackground(10);  // 10 mod 8 = 2
  EXPECT_EQ(console.CurrentAttr(), 0xA4);
}

TEST_F(ConsoleTest, KeysWithoutACharacterCodeComeAsTwoCodes) {
  keys.Extended(59).Key('a');
  EXPECT_EQ(console.GetKey(), 0);
  EXPECT_EQ(console.GetKey(), 59);
  EXPECT_EQ(console.GetKey(), 'a');
  EXPECT_EQ(keys.Waits(), 2);  // the scan code came without a wait
}

struct TypedLineCase {
  const char* name;
  std::function<void(ScriptedKeys&)> keys;
  std::string line;  // what the entries see, without CR LF
  std::string echo;  // what stays on the screen from column 1
};

class TypedLineTest : public ConsoleTest, public ::testing::WithParamInterface<TypedLineCase> {};

TEST_P(TypedLineTest, EditsAndEchoes) {
  GetParam().keys(keys);
  keys.Enter();
  console.ReadTypedLine();
  std::string typed;
  while (!console.TypedLineUsedUp()) typed.push_back(static_cast<char>(console.TakeTypedChar()));
  EXPECT_EQ(typed, GetParam().line + "\r\n");
  std::string shown = console.Screen().LineText(1) + console.Screen().LineText(2);
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_EQ(shown, GetParam().echo);
  EXPECT_EQ(console.WhereX(), 1);  // Enter ends on the next line's first column
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedLineTest,
    ::testing::Values(
        TypedLineCase{"Plain", [](ScriptedKeys& k) { k.Type("12 ab"); }, "12 ab", "12 ab"},
        TypedLineCase{"Backspace", [](ScriptedKeys& k) { k.Type("123").Key(8).Key(8).Type("x"); },
                      "1x", "1x"},
        TypedLineCase{"BackspaceOnEmpty", [](ScriptedKeys& k) { k.Key(8).Type("a"); }, "a", "a"},
        TypedLineCase{"EscClears", [](ScriptedKeys& k) { k.Type("abc").Key(27).Type("d"); }, "d",
                      "d"},
        TypedLineCase{"ControlKeysIgnored",
                      [](ScriptedKeys& k) { k.Type("a").Key(9).Key(1).Key(10).Type("b"); }, "ab",
                      "ab"},
        TypedLineCase{"ExtendedKeysIgnored",
                      [](ScriptedKeys& k) { k.Type("a").Extended(72).Extended(59).Type("b"); },
                      "ab", "ab"},
        TypedLineCase{"Umlaut", [](ScriptedKeys& k) { k.Type("ä"); }, "\x84", "\x84"},
        TypedLineCase{"At126CharactersMoreAreIgnored",
                      [](ScriptedKeys& k) { k.Type(std::string(130, 'x')); }, std::string(126, 'x'),
                      std::string(126, 'x')}),
    [](const ::testing::TestParamInfo<TypedLineCase>& test) { return test.param.name; });

TEST_F(ConsoleTest, TypedLineDropsAPendingScanCode) {
  keys.Extended(59).Line("7").Key('z');
  EXPECT_EQ(console.GetKey(), 0);
  console.ReadTypedLine();
  EXPECT_EQ(console.GetKey(), 'z');
}

TEST_F(ConsoleTest, TypedLineIsReadWhenUsedUp) {
  keys.Line("a").Line("b");
  EXPECT_TRUE(console.TypedLineUsedUp());
  EXPECT_EQ(console.TakeTypedChar(), 'a');
  EXPECT_EQ(console.TakeTypedChar(), 13);
  EXPECT_EQ(console.TakeTypedChar(), 10);
  EXPECT_EQ(console.TakeTypedChar(), 'b');
}

TEST_F(ConsoleTest, BreakAtAKeyReadWritesCaretCAndEndsWith255) {
  console.MoveCursor(5, 3);
  keys.Break().Key('x');
  EXPECT_EQ(Status([&] { console.GetKey(); }), 255);
  EXPECT_EQ(Row(3, 5, 6), "^C");
  EXPECT_EQ(console.Screen().cursor_line, 4);
  EXPECT_EQ(console.Screen().cursor_column, 1);
  EXPECT_TRUE(keys.Empty());  // the keys typed ahead are dropped
}

TEST_F(ConsoleTest, BreakTypedAheadIsNoticedAtTheNextWrite) {
  keys.Break();
  EXPECT_EQ(Status([&] { console.WriteText("text"); }), 255);
  EXPECT_EQ(Row(1, 1, 4), "^C  ");
}

TEST_F(ConsoleTest, BreakDuringATypedLine) {
  keys.Type("12").Break();
  EXPECT_EQ(Status([&] { console.ReadTypedLine(); }), 255);
  EXPECT_EQ(Row(1, 1, 4), "12^C");
}

TEST_F(ConsoleTest, EndOfKeysEndsTheProgramWithItsStatus) {
  keys.End(129);
  EXPECT_EQ(Status([&] { console.GetKey(); }), 129);
}

TEST_F(ConsoleTest, PresentsTheScreenBeforeEveryWait) {
  keys.Key('a').Key('b');
  console.GetKey();
  console.GetKey();
  EXPECT_EQ(display.text_frames, 2);
}

TEST_F(ConsoleTest, LeavingGraphicsBlanksTheTextButKeepsWindowCursorAndAttribute) {
  console.SetWindow(5, 5, 40, 10);
  console.SetCurrentAttr(0x1E);
  console.WriteText("abc");
  Framebuffer picture;
  picture.width = 2;
  picture.height = 1;
  picture.pixels = {0, 1};
  console.EnterGraphics(picture);
  EXPECT_EQ(console.Screen().At(5, 5), Cell{});  // the text is gone with the mode switch
  keys.Key('k');
  console.GetKey();
  EXPECT_EQ(display.graphics_frames, 1);
  EXPECT_EQ(display.text_frames, 0);
  console.LeaveGraphics();
  EXPECT_EQ(display.closed_pictures, 1);
  EXPECT_EQ(console.Screen().At(5, 5), Cell{});
  EXPECT_EQ(console.WhereX(), 4);
  EXPECT_EQ(console.CurrentAttr(), 0x1E);
  EXPECT_EQ(console.Window().left, 5);
}

TEST_F(ConsoleTest, StraightWritingIgnoresTheWindowAndKeepsTheCellColours) {
  console.SetCurrentAttr(0x1E);
  console.ClearWindow();
  console.SetWindow(70, 24, 75, 25);
  console.MoveCursor(5, 2);  // screen cell (74, 25)
  console.SetCurrentAttr(0x4F);
  console.WriteStraight("0123456789");
  EXPECT_EQ(Row(24, 74, 80), "0123456");  // scrolled up by one with the whole screen
  EXPECT_EQ(Row(25, 1, 3), "789");
  EXPECT_EQ(console.Screen().At(74, 24).attr, 0x1E);
}

}  // namespace
}  // namespace parayagi
