#include "platform/graphics/graphics_library.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/console/cp437.h"
#include "support/test_rig.h"

namespace parayagi {
namespace {

using testing::TestRig;

void RegisterAll(GraphicsLibrary& graphics) {
  for (const BgiDriver driver : {BgiDriver::kEgaVga, BgiDriver::kCga, BgiDriver::kHerc,
                                 BgiDriver::kAtt, BgiDriver::kPc3270}) {
    graphics.RegisterBGIdriver(driver);
  }
}

// Registers every driver and starts with detection; returns the driver variable.
int Detect(TestRig& rig, int* mode = nullptr) {
  RegisterAll(rig.graphics);
  int driver = 0;
  int chosen = -1;
  rig.graphics.InitGraph(driver, chosen, "");
  if (mode != nullptr) *mode = chosen;
  return driver;
}

int CountSet(const Framebuffer& framebuffer) {
  int count = 0;
  for (const auto pixel : framebuffer.pixels) count += pixel != 0;
  return count;
}

TEST(AdapterByName, KnowsTheElevenNamesExactly) {
  const std::pair<const char*, Adapter> names[] = {
      {"cga", Adapter::kCga},       {"mcga", Adapter::kMcga},       {"ega", Adapter::kEga},
      {"ega64", Adapter::kEga64},   {"egamono", Adapter::kEgaMono}, {"ibm8514", Adapter::kIbm8514},
      {"herc", Adapter::kHercules}, {"att", Adapter::kAtt},         {"vga", Adapter::kVga},
      {"pc3270", Adapter::kPc3270}, {"none", Adapter::kNone},
  };
  for (const auto& [name, adapter] : names) EXPECT_EQ(AdapterByName(name), adapter) << name;
  for (const char* wrong : {"", "VGA", "hercules", "vga ", "ega6"}) {
    EXPECT_EQ(AdapterByName(wrong), std::nullopt) << wrong;
  }
}

struct DetectionCase {
  Adapter adapter;
  int mode, width, height;
  bool two_colour;
};

TEST(GraphicsLibrary, DetectionStartsEachAdapterInItsHighestMode) {
  const DetectionCase cases[] = {
      {Adapter::kCga, 4, 640, 200, true},      {Adapter::kMcga, 5, 640, 480, true},
      {Adapter::kEga, 1, 640, 350, false},     {Adapter::kEga64, 1, 640, 350, false},
      {Adapter::kEgaMono, 3, 640, 350, true},  {Adapter::kIbm8514, 1, 1024, 768, false},
      {Adapter::kHercules, 0, 720, 348, true}, {Adapter::kAtt, 5, 640, 400, true},
      {Adapter::kVga, 2, 640, 480, false},     {Adapter::kPc3270, 0, 720, 350, true},
  };
  for (const DetectionCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.adapter));
    TestRig rig(3, c.adapter);
    int mode = -1;
    EXPECT_EQ(Detect(rig, &mode), static_cast<int>(c.adapter));
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(rig.graphics.GetMaxX(), c.width - 1);
    EXPECT_EQ(rig.graphics.GetMaxY(), c.height - 1);
    const Framebuffer& frame = rig.graphics.Frame();
    EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(c.width) * c.height);
    EXPECT_EQ(frame.two_colour, c.two_colour);
  }
}

TEST(GraphicsLibrary, SetGraphModeSwitchesToTheModesTheCanvasUses) {
  const DetectionCase cases[] = {
      {Adapter::kCga, 4, 640, 200, true},  {Adapter::kMcga, 4, 640, 200, true},
      {Adapter::kAtt, 4, 640, 200, true},  {Adapter::kEga, 1, 640, 350, false},
      {Adapter::kVga, 1, 640, 350, false}, {Adapter::kEgaMono, 3, 640, 350, true},
  };
  for (const DetectionCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.adapter));
    TestRig rig(3, c.adapter);
    Detect(rig);
    rig.graphics.SetGraphMode(c.mode);
    EXPECT_EQ(rig.graphics.GetMaxX(), c.width - 1);
    EXPECT_EQ(rig.graphics.GetMaxY(), c.height - 1);
    EXPECT_EQ(rig.graphics.Frame().two_colour, c.two_colour);
  }
}

TEST(GraphicsLibrary, SetGraphModeClearsTheDisplayAndRestoresTheDefaults) {
  TestRig rig(3, Adapter::kVga);
  Detect(rig);
  GraphicsLibrary& graphics = rig.graphics;
  graphics.SetBkColor(1);
  graphics.SetColor(14);
  graphics.SetLineStyle(0, 0, 3);
  graphics.OutTextXY(10, 10, "abc");
  graphics.Line(0, 100, 639, 100);
  graphics.SetGraphMode(1);

  const Framebuffer& frame = graphics.Frame();
  EXPECT_EQ(CountSet(frame), 0);
  EXPECT_EQ(frame.background, 0);
  EXPECT_TRUE(frame.texts.empty());
  graphics.Line(0, 100, 639, 100);  // thin and in the default colour, white
  EXPECT_EQ(CountSet(frame), 640);
  EXPECT_EQ(frame.At(5, 100), 15);

  // An unknown mode leaves everything as it is.
  graphics.SetGraphMode(7);
  EXPECT_EQ(graphics.GetMaxY(), 349);
  EXPECT_EQ(CountSet(frame), 640);
}

TEST(GraphicsLibrary, ReportsWhyGraphicsCannotStart) {
  {
    TestRig rig(3, Adapter::kNone);
    EXPECT_EQ(Detect(rig), -2);
  }
  {
    TestRig rig(3, Adapter::kHercules);  // no driver registered, none found as a file
    int driver = 0, mode = 0;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, -3);
    EXPECT_EQ(rig.display.graphics_frames, 0);
  }
  {
    TestRig rig(3, Adapter::kEga64);  // served by the EGA/VGA driver
    rig.graphics.RegisterBGIdriver(BgiDriver::kCga);
    int driver = 0, mode = 0;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, -3);
    rig.graphics.RegisterBGIdriver(BgiDriver::kEgaVga);
    driver = 0;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, 4);
  }
  {
    TestRig rig(3, Adapter::kIbm8514);  // its driver is always found
    int driver = 0, mode = 0;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, 6);
  }
  {
    TestRig rig(3, Adapter::kVga);  // a driver asked for by number, in a mode it lacks
    RegisterAll(rig.graphics);
    int driver = 9, mode = 4;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, -10);
    driver = 9;
    mode = 1;
    rig.graphics.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, 9);
    EXPECT_EQ(rig.graphics.GetMaxY(), 349);
  }
}

TEST(GraphicsLibrary, TheConsoleShowsTheFramebufferUntilCloseGraph) {
  TestRig rig(3, Adapter::kVga);
  rig.keys.Key('a').Key('b');
  rig.console.WriteText("Text");
  Detect(rig);
  rig.graphics.PutPixel(3, 4, 12);
  rig.console.GetKey();
  EXPECT_EQ(rig.display.graphics_frames, 1);
  EXPECT_EQ(rig.display.text_frames, 0);
  ASSERT_TRUE(rig.display.last_picture.has_value());
  EXPECT_EQ(rig.display.last_picture->At(3, 4), 12);

  rig.graphics.CloseGraph();
  EXPECT_EQ(rig.display.closed_pictures, 1);
  EXPECT_EQ(rig.Line(1), std::string(80, ' '));  // the text screen's contents are gone
  rig.console.GetKey();
  EXPECT_EQ(rig.display.text_frames, 1);
  rig.graphics.CloseGraph();  // once closed, closing again does nothing
  EXPECT_EQ(rig.display.closed_pictures, 1);
}

TEST(GraphicsLibrary, EveryDrawingOperationNeedsStartedGraphics) {
  const std::function<void(GraphicsLibrary&)> operations[] = {
      [](GraphicsLibrary& g) { g.SetColor(14); },
      [](GraphicsLibrary& g) { g.SetBkColor(1); },
      [](GraphicsLibrary& g) { g.SetGraphMode(1); },
      [](GraphicsLibrary& g) { g.SetLineStyle(0, 0, 3); },
      [](GraphicsLibrary& g) { g.Rectangle(0, 0, 10, 10); },
      [](GraphicsLibrary& g) { g.Line(0, 0, 10, 10); },
      [](GraphicsLibrary& g) { g.Ellipse(50, 50, 0, 360, 10, 10); },
      [](GraphicsLibrary& g) { g.PutPixel(1, 1, 15); },
      [](GraphicsLibrary& g) { g.OutTextXY(1, 1, "x"); },
  };
  for (std::size_t i = 0; i < std::size(operations); ++i) {
    SCOPED_TRACE(i);
    TestRig rig(3, Adapter::kVga);
    rig.console.SetCurrentAttr(0x1E);
    EXPECT_EQ(rig.Run([&](Session& session) { operations[i](session.graphics); }), 1);
    EXPECT_EQ(rig.Lines()[0], "BGI Error: Graphics not initialized (use InitGraph)");
    EXPECT_EQ(rig.Attr(1, 1), 0x1E);
    EXPECT_EQ(rig.console.WhereX(), 1);
    EXPECT_EQ(rig.console.WhereY(), 2);
  }
  // Asking for the size and closing need no display.
  TestRig rig(3, Adapter::kNone);
  EXPECT_EQ(rig.Run([](Session& session) {
    session.graphics.GetMaxX();
    session.graphics.GetMaxY();
    session.graphics.CloseGraph();
  }),
            TestRig::kReturned);
}

TEST(GraphicsLibrary, TwoColourModesDrawEveryColourButBlackAsTheForeground) {
  TestRig rig(3, Adapter::kHercules);
  Detect(rig);
  GraphicsLibrary& graphics = rig.graphics;
  graphics.PutPixel(1, 1, 15);
  graphics.PutPixel(2, 1, 1);
  graphics.PutPixel(3, 1, 14);  // an even colour number is black on the monochrome display
  graphics.SetColor(15);
  graphics.OutTextXY(0, 10, "R");
  const Framebuffer& frame = graphics.Frame();
  EXPECT_EQ(frame.ShownColour(1, 1), 15);
  EXPECT_EQ(frame.ShownColour(2, 1), 15);
  EXPECT_EQ(frame.ShownColour(3, 1), 0);
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].colour, 15);
}

TEST(GraphicsLibrary, TextsAreDrawnAndRecordedWhereTheyStart) {
  TestRig rig(3, Adapter::kVga);
  Detect(rig);
  rig.graphics.SetColor(14);
  rig.graphics.OutTextXY(320, 175, Cp437("Längen"));
  const Framebuffer& frame = rig.graphics.Frame();
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].x, 320);
  EXPECT_EQ(frame.texts[0].y, 175);
  EXPECT_EQ(frame.texts[0].cp437, Cp437("Längen"));
  EXPECT_EQ(frame.texts[0].colour, 14);
  int set = 0;
  for (int y = 175; y < 183; ++y) {
    for (int x = 320; x < 368; ++x) set += frame.At(x, y) == 14;
  }
  EXPECT_EQ(set, CountSet(frame));
  EXPECT_GT(set, 40);
}

TEST(GraphicsLibrary, CoordinatesCountOnlyTheirLow16Bits) {
  TestRig rig(3, Adapter::kVga);
  Detect(rig);
  rig.graphics.Line(65536 + 10, 20, 10, 65536 + 30);
  const Framebuffer& frame = rig.graphics.Frame();
  EXPECT_EQ(CountSet(frame), 11);
  EXPECT_EQ(frame.At(10, 20), 15);
  EXPECT_EQ(frame.At(10, 30), 15);
  rig.graphics.PutPixel(65535, 5, 2);  // that is -1: off the display
  EXPECT_EQ(CountSet(frame), 11);
}

}  // namespace
}  // namespace parayagi
