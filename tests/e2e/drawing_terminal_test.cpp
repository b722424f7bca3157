#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/png_image.h"
#include "support/pty_expectations.h"
#include "support/pty_terminal.h"
#include "support/temporary_directory.h"

// The drawings in a real terminal: the symbol presentation, the ending without a graphics
// adapter, and the pictures kept as PNG files.

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
const std::string kDiagramTitle = "Entwurf eines Parabol-Reflektors";
const std::string kEntryTitle = "Berechnung der Werte eines Parabol-Reflektors";
const std::string kNoGraphics = "BGI Error: Graphics not initialized (use InitGraph)";

// Braille dots (U+2800 to U+28FF, UTF-8 E2 A0..A3 xx): the symbol presentation's pixels.
bool HasBraille(const std::string& utf8) {
  for (std::size_t at = utf8.find('\xE2'); at != std::string::npos;
       at = utf8.find('\xE2', at + 1)) {
    const unsigned char next = static_cast<unsigned char>(utf8[at + 1]);
    if (next >= 0xA0 && next <= 0xA3) return true;
  }
  return false;
}

// The screen's lines with the braille dots blanked: the texts alone, at their cells.
std::vector<std::string> TextsOnly(const PtyScreen& screen) {
  std::vector<std::string> lines;
  for (std::string line : screen.Lines()) {
    for (std::size_t at = line.find('\xE2'); at != std::string::npos; at = line.find('\xE2', at)) {
      const unsigned char next = static_cast<unsigned char>(line[at + 1]);
      if (next >= 0xA0 && next <= 0xA3) {
        line.replace(at, 3, " ");
      } else {
        ++at;
      }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

// The 1-based cell column at which `text` starts on `line` (UTF-8, one cell per character).
int ColumnOf(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  if (at == std::string::npos) return 0;
  int column = 1;
  for (std::size_t i = 0; i < at; ++i)
    column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return column;
}

// The screen's lines run together, so a line that wrapped at the right edge reads whole.
std::string RunTogether(const PtyScreen& screen) {
  std::string text;
  for (const std::string& line : screen.Lines()) text += line;
  return text;
}

void StartAtTheMenu(PtyTerminal& term) {
  ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein")) << term.Screen().Text();
}

// From the main menu to the Yagi result table for 144 MHz and `elements` elements.
void ReachYagiResults(PtyTerminal& term, const std::string& elements = "5") {
  term.Type("2\r");
  ASSERT_TRUE(term.WaitForText("Beliebige Taste zum Fortfahren")) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Welche Mitten-Frequenz (MHz): ")) << term.Screen().Text();
  term.Type("144\r" + elements + "\r");
  ASSERT_TRUE(term.WaitForText(" Grafische Darstellung ? ")) << term.Screen().Text();
}

std::optional<Framebuffer> ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return DecodePng(bytes);
}

std::set<int> ColoursOf(const Framebuffer& picture) {
  return {picture.pixels.begin(), picture.pixels.end()};
}

TEST(DrawingTerminalTest, ReflectorDiagramInSymbolsThenTheEntryScreen) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}));
  StartAtTheMenu(term);
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& diagram = term.Screen();
  EXPECT_TRUE(HasBraille(diagram.Text())) << diagram.Text();
  // The texts stand as characters at their cells: (160, 8) on VGA is pixel (160, 14).
  EXPECT_EQ(ColumnOf(diagram.Line(2), kDiagramTitle), 21);
  for (const char* text : {"Definition der verwendeten Terme:", "Y= Reflektor - Radius",
                           "Der Maßstab ist übertrieben", "Beliebige Taste zum Fortfahren ..."}) {
    EXPECT_TRUE(diagram.Contains(text)) << text << "\n" << diagram.Text();
  }
  EXPECT_EQ(diagram.Foreground(21, 2), 14);  // yellow on blue, as on the VGA monitor
  EXPECT_EQ(diagram.Background(21, 2), 1);
  EXPECT_EQ(diagram.Background(60, 20), 1);

  term.Type("x");
  ASSERT_TRUE(term.WaitForText(kEntryTitle)) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& entry = term.Screen();
  EXPECT_FALSE(HasBraille(entry.Text())) << entry.Text();
  EXPECT_FALSE(entry.Contains(kDiagramTitle));
  EXPECT_EQ(entry.Line(2),
            "║             Berechnung der Werte eines Parabol-Reflektors                   ║");
  EXPECT_EQ(entry.Line(5),
            "║        Durchmesser des Reflektors in Meter (max. 2 m):                      ║");
  EXPECT_EQ(entry.CursorColumn(), 58);
  EXPECT_EQ(entry.CursorLine(), 5);
}

TEST(DrawingTerminalTest, DrawingOutlivesASmallWindowAndEndsCleanlyOnCtrlC) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"}));
  StartAtTheMenu(term);
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << term.Screen().Text();
  term.Resize(60, 20);
  ASSERT_TRUE(term.WaitForText("Das Fenster ist zu klein")) << term.Screen().Text();
  term.Resize(80, 25);
  ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << term.Screen().Text();
  term.WaitForQuiet();
  EXPECT_TRUE(HasBraille(term.Screen().Text()));
  EXPECT_FALSE(term.Screen().Contains("zu klein"));

  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
  ExpectModesRestored(term);
  // The picture goes; the text screen, lost with the switch to graphics, is blank but for "^C"
  // at the cursor, which still stands below the menu entry.
  EXPECT_FALSE(HasBraille(term.Screen().Text())) << term.Screen().Text();
  for (int line = 1; line <= 25; ++line) {
    EXPECT_EQ(term.Screen().Line(line), line == 11 ? "^C" : "") << term.Screen().Text();
  }
}

// Where the environment names no presentation, the terminal is asked at the first drawing,
// not at start; what it answers decides, and a key typed along with the answer still counts.
TEST(DrawingTerminalTest, FirstDrawingAsksTheTerminalAndKeepsTheKeysTypedMeanwhile) {
  const std::string kDeviceAttributesRequest = "\x1b[c";
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment());
  StartAtTheMenu(term);
  EXPECT_EQ(term.Output().find(kDeviceAttributesRequest), std::string::npos);
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForOutput(kDeviceAttributesRequest)) << term.Screen().Text();
  term.Type("\x1b[?62;22cx");  // no sixel among the attributes, then a key
  ASSERT_TRUE(term.WaitForText(kEntryTitle)) << term.Screen().Text();
  EXPECT_TRUE(HasBraille(term.Output()));
  EXPECT_FALSE(term.Screen().Contains(kDiagramTitle));
}

// A text drawn at a virtual point stands on the same cell whatever the adapter's pixels: on
// 720 x 348 the cells are 13.92 pixels high, and texts of neighbouring rows must not meet.
TEST(DrawingTerminalTest, TextsStandOnTheSameCellsOnEveryAdapter) {
  struct Drawing {
    const char* name;
    std::function<void(PtyTerminal&)> open;
    std::vector<std::pair<int, std::string>> lines;  // a few lines as they must read
  };
  const Drawing drawings[] = {
      {"reflector diagram",
       [](PtyTerminal& term) {
         term.Type("1\r");
         ASSERT_TRUE(term.WaitForText("Beliebige Taste zum Fortfahren ..."))
             << term.Screen().Text();
       },
       {{7, "                                        Z= Reflektor -\"Tiefe\" bei Punkt Y"},
        {8, "                                        F= Brennpunkt des Entwurfs"}}},
      {"Yagi drawing, 15 elements",
       [](PtyTerminal& term) {
         ReachYagiResults(term, "15");
         term.Type("J");
         ASSERT_TRUE(term.WaitForText("Boomlänge = 10.74 m")) << term.Screen().Text();
       },
       {{19, "     D 4 =  90.9    D12 =  83.0         D 3 - D 4 =  55.5   D11 - D12 = 118.9"},
        {20, "     D 5 =  89.9    D13 =  82.0         D 4 - D 5 =  61.0   D12 - D13 = 130.8"}}},
  };
  for (const Drawing& drawing : drawings) {
    std::vector<std::string> vga;
    for (const char* adapter : {"vga", "herc", "cga", "pc3270"}) {
      PtyTerminal term(kProgram, {},
                       PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols",
                                                 std::string("PARAYAGI_ADAPTER=") + adapter}));
      StartAtTheMenu(term);
      drawing.open(term);
      term.WaitForQuiet();
      const std::vector<std::string> texts = TextsOnly(term.Screen());
      ASSERT_EQ(texts.size(), 25u);
      for (const auto& [line, text] : drawing.lines) {
        EXPECT_EQ(texts[line - 1], text) << drawing.name << " on " << adapter;
      }
      if (vga.empty()) vga = texts;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], vga[i]) << drawing.name << " on " << adapter << ", line " << i + 1;
      }
    }
  }
}

TEST(DrawingTerminalTest, WithoutAGraphicsAdapterADrawingEndsTheProgram) {
  struct Case {
    const char* drawing;
    std::function<void(PtyTerminal&)> ask;
  };
  const Case cases[] = {
      {"reflector diagram", [](PtyTerminal& term) { term.Type("1\r"); }},
      {"Yagi drawing",
       [](PtyTerminal& term) {
         ReachYagiResults(term);
         term.Type("J");
       }},
  };
  for (const Case& c : cases) {
    PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_ADAPTER=none"}));
    StartAtTheMenu(term);
    c.ask(term);
    ASSERT_TRUE(term.WaitForExit()) << c.drawing << "\n" << term.Screen().Text();
    EXPECT_EQ(term.ExitStatus(), 1) << c.drawing;
    ExpectModesRestored(term);
    EXPECT_NE(RunTogether(term.Screen()).find(kNoGraphics), std::string::npos)
        << c.drawing << "\n"
        << term.Screen().Text();
    EXPECT_FALSE(HasBraille(term.Output())) << c.drawing;
  }
}

// The error line at the cursor, the start of the line below the menu entry, over the frame;
// the screen then moved up one line to leave the last one for the shell.
TEST(DrawingTerminalTest, NoAdapterLineStandsBelowTheMenuEntry) {
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment({"PARAYAGI_ADAPTER=none"}));
  StartAtTheMenu(term);
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.Screen().Line(9),
            "║                  Gib bitte die Ziffer ein : 1                               ║");
  EXPECT_EQ(term.Screen().Line(10), kNoGraphics + std::string(27, ' ') + "║");
  EXPECT_EQ(term.Screen().Foreground(1, 10), 14);  // in the menu's colours, yellow on blue
  EXPECT_EQ(term.Screen().Background(1, 10), 1);
  EXPECT_EQ(term.Screen().Line(25), "");
}

class DrawingFilesTest : public ::testing::Test {
 protected:
  std::vector<std::string> Environment(const std::string& adapter) const {
    return PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols", "PARAYAGI_ADAPTER=" + adapter,
                                     "PARAYAGI_DRAWING_DIR=" + dir_.Path().string()});
  }

  TemporaryDirectory dir_{"drawings-e2e"};
};

TEST_F(DrawingFilesTest, EachDrawingOfARunIsKeptInOrder) {
  PtyTerminal term(kProgram, {}, Environment("vga"));
  StartAtTheMenu(term);
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText(kEntryTitle)) << term.Screen().Text();
  term.Type("1.2\r0.5\r1296\rS\r");
  ASSERT_TRUE(term.WaitForText("Soll der Gewinn berechnet werden")) << term.Screen().Text();
  term.Type("N");
  ASSERT_TRUE(term.WaitForText("Grafische Darstellung (J/N)?")) << term.Screen().Text();
  term.Type("J");  // the diagram again, after a calculation
  ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Noch eine Berechnung (J/N)?")) << term.Screen().Text();
  term.Type("N");
  ASSERT_TRUE(term.WaitForText("Programm beenden ?")) << term.Screen().Text();
  term.Type("N");  // back to the menu, on to the Yagi calculator
  ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein")) << term.Screen().Text();
  ReachYagiResults(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForText("Boomlänge = 1.90 m")) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Noch eine Berechnung (J/N)?")) << term.Screen().Text();
  term.Type("N");
  ASSERT_TRUE(term.WaitForText("Programm beenden ?")) << term.Screen().Text();
  term.Type("J");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
  EXPECT_EQ(term.Screen().Text().find_first_not_of('\n'), std::string::npos)
      << "no message after a normal end:\n"
      << term.Screen().Text();

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"parayagi-001.png", "parayagi-002.png", "parayagi-003.png"}));
  const std::optional<Framebuffer> first = ReadPng(dir_.Path() / "parayagi-001.png");
  const std::optional<Framebuffer> again = ReadPng(dir_.Path() / "parayagi-002.png");
  const std::optional<Framebuffer> yagi = ReadPng(dir_.Path() / "parayagi-003.png");
  ASSERT_TRUE(first && again && yagi);
  EXPECT_EQ(first->width, 640);
  EXPECT_EQ(first->height, 350);
  EXPECT_EQ(ColoursOf(*first), (std::set<int>{1, 14}));  // yellow on blue
  EXPECT_EQ(first->At(165, 170), 14);                    // the focal point
  // The diagram takes no data: after a calculation it is the same picture.
  EXPECT_EQ(again->pixels, first->pixels);
  EXPECT_EQ(yagi->width, 640);
  EXPECT_EQ(yagi->height, 350);
  EXPECT_EQ(ColoursOf(*yagi), (std::set<int>{1, 14}));
  EXPECT_NE(yagi->pixels, first->pixels);
}

TEST_F(DrawingFilesTest, PictureHasTheAdaptersSizeAndColours) {
  struct Case {
    const char* adapter;
    int width, height;
    std::set<int> colours;
    int focal_x, focal_y;  // the diagram's focal point, (165, 97) mapped onto the device
  };
  const Case cases[] = {
      {"vga", 640, 350, {1, 14}, 165, 170},
      {"egamono", 640, 350, {0, 15}, 165, 170},
      {"herc", 720, 348, {0, 15}, 186, 169},
      {"cga", 640, 200, {0, 15}, 165, 97},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir_.Path());
    std::filesystem::create_directory(dir_.Path());
    PtyTerminal term(kProgram, {}, Environment(c.adapter));
    StartAtTheMenu(term);
    term.Type("1\r");
    ASSERT_TRUE(term.WaitForText(kDiagramTitle)) << c.adapter << "\n" << term.Screen().Text();
    term.Type(" ");
    ASSERT_TRUE(term.WaitForText(kEntryTitle)) << c.adapter << "\n" << term.Screen().Text();
    const std::optional<Framebuffer> picture = ReadPng(dir_.Path() / "parayagi-001.png");
    ASSERT_TRUE(picture) << c.adapter;
    EXPECT_EQ(picture->width, c.width) << c.adapter;
    EXPECT_EQ(picture->height, c.height) << c.adapter;
    EXPECT_EQ(ColoursOf(*picture), c.colours) << c.adapter;
    EXPECT_EQ(picture->At(c.focal_x, c.focal_y), *c.colours.rbegin()) << c.adapter;
    EXPECT_EQ(picture->At(c.width / 2, 0), *c.colours.rbegin()) << c.adapter;  // the border
    EXPECT_EQ(picture->At(c.width - 1, c.height - 1), *c.colours.rbegin()) << c.adapter;
  }
}

}  // namespace
}  // namespace parayagi::testing
