// The real program in a pseudo-terminal under input and windows it must survive: a whole
// session pasted at once, ten thousand keys without a pause, a typed line longer than the
// console takes, a window of one cell, storms of size changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/pty_terminal.h"
#include "support/temporary_directory.h"

namespace parayagi::testing {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
const fs::path kReport =
    fs::path(PARAYAGI_SOURCE_DIR) / "tests/reflector/fixtures/report_1.2m_0.5m_1296MHz.txt";
constexpr std::string_view kMenu = "Gib bitte die Ziffer ein";

// Types `keys` in small pieces, reading the program's output in between, so neither side of
// the terminal waits on the other however much the program writes back.
void TypeBurst(PtyTerminal& term, std::string_view keys) {
  constexpr std::size_t kPiece = 64;
  for (std::size_t at = 0; at < keys.size(); at += kPiece) {
    term.Type(keys.substr(at, kPiece));
    term.WaitForQuiet(1);
  }
}

class BadInputTest : public ::testing::Test {
 protected:
  std::vector<std::string> Environment() const {
    // The report as a PC printer gets it, code page 437.
    return PtyTerminal::Environment({"PARAYAGI_PRINTER=" + (dir_.Path() / "report.txt").string(),
                                     "PARAYAGI_PRINTER_CHARSET=cp437",
                                     "PARAYAGI_DRAWING_DIR=" + (dir_.Path() / "drawings").string(),
                                     "PARAYAGI_GRAPHICS=symbols"});
  }
  std::string Report() const { return FileContents(dir_.Path() / "report.txt"); }
  std::size_t Drawings() const {
    const auto entries = fs::directory_iterator(dir_.Path() / "drawings");
    return static_cast<std::size_t>(std::distance(fs::begin(entries), fs::end(entries)));
  }

  TemporaryDirectory dir_{"bad-input"};
  // The program refuses to start with a drawing folder that does not exist.
  const bool drawings_made_ = fs::create_directory(dir_.Path() / "drawings");
};

TEST_F(BadInputTest, AWholeSessionPastedAtOnce) {
  PtyTerminal term(kProgram, {}, Environment());
  ASSERT_TRUE(term.WaitForText(kMenu));
  // The reflector with its report, no diagram, no further calculation, back to the menu; the
  // Yagi with 15 elements and its drawing, no further calculation; the end.
  term.Type(
      "1\r 1.2\r0.5\r1296\rD\rNNN"
      "2\r 144\r15\rJ NJ");
  ASSERT_TRUE(term.WaitForExit()) << term.Screen().Text();
  EXPECT_EQ(term.ExitStatus(), 0);
  EXPECT_EQ(Report(), FileContents(kReport));
  EXPECT_EQ(Drawings(), 2u);  // the reflector diagram and the Yagi drawing
  for (int line = 1; line < 25; ++line) EXPECT_EQ(term.Screen().Line(line), "") << line;
}

TEST_F(BadInputTest, TenThousandKeysWithoutAPause) {
  // 625 calculations, each nested in the one before and each printing its report.
  const std::string calculation = "1.2\r0.5\r1296\rD\rN";
  std::string keys = "1\r ";
  for (int i = 0; i < 624; ++i) keys += calculation + "J";
  keys += calculation + "N";
  keys += "J";
  ASSERT_GE(keys.size(), 10000u);
  PtyTerminal term(kProgram, {}, Environment());
  ASSERT_TRUE(term.WaitForText(kMenu));
  TypeBurst(term, keys);
  ASSERT_TRUE(term.WaitForExit(60000)) << term.Screen().Text();
  EXPECT_EQ(term.ExitStatus(), 0);
  const std::string one = FileContents(kReport);
  const std::string reports = Report();
  ASSERT_EQ(reports.size(), 625 * one.size());
  for (std::size_t at = 0; at < reports.size(); at += one.size()) {
    ASSERT_EQ(reports.compare(at, one.size(), one), 0) << "report " << at / one.size() + 1;
  }
}

TEST_F(BadInputTest, ALineOf200CharactersKeepsTheFirst126AndIsRefused) {
  PtyTerminal term(kProgram, {}, Environment());
  ASSERT_TRUE(term.WaitForText(kMenu));
  term.Type("2\r ");
  ASSERT_TRUE(term.WaitForText("(MHz):")) << term.Screen().Text();
  term.WaitForQuiet();
  const std::vector<std::string> before = term.Screen().Lines();
  const int column = term.Screen().CursorColumn();
  const int line = term.Screen().CursorLine();
  const auto ones = [&] {
    const std::string text = term.Screen().Text();
    return std::count(text.begin(), text.end(), '1');
  };
  const auto ones_before = ones();

  term.Type(std::string(200, '1'));
  term.WaitForQuiet();
  EXPECT_EQ(ones() - ones_before, 126) << term.Screen().Text();

  // Far beyond the largest real: refused, its echo erased (the frame it ran over is whole
  // again), the hint below saying it is out of range, asked for again at the same place.
  term.Type("\r");
  term.WaitForQuiet();
  const std::vector<std::string> after = term.Screen().Lines();
  for (std::size_t i = 0; i + 2 < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << i + 1;
  EXPECT_TRUE(term.Screen().Contains("Zahlenbereichs")) << term.Screen().Text();
  EXPECT_EQ(term.Screen().CursorColumn(), column);
  EXPECT_EQ(term.Screen().CursorLine(), line);

  term.Type("144\r");
  ASSERT_TRUE(term.WaitForText("Wieviel Elemente")) << term.Screen().Text();
  term.Type("\x03");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 255);
}

TEST_F(BadInputTest, AOneCellWindowShowsTheNoticeThenTheScreenAsBefore) {
  PtyTerminal term(kProgram, {}, Environment());
  ASSERT_TRUE(term.WaitForText(kMenu));
  term.WaitForQuiet();
  const std::vector<std::string> menu = term.Screen().Lines();

  const std::size_t start = term.OutputSize();
  term.Resize(1, 1);
  term.WaitForQuiet();
  EXPECT_NE(term.Output().find("Das Fenster ist zu klein", start), std::string::npos);
  term.Type("7");  // typed blind: ignored
  term.WaitForQuiet();

  term.Resize(80, 25);
  term.WaitForQuiet();
  EXPECT_EQ(term.Screen().Lines(), menu) << term.Screen().Text();
  term.Type("0\r");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 1);
  // The menu and the typed digit stay (one line up: the shell's prompt goes below the frame).
  EXPECT_TRUE(term.Screen().Contains("Gib bitte die Ziffer ein : 0")) << term.Screen().Text();
}

TEST_F(BadInputTest, AfterAStormOfSizeChangesTheScreenIsAsBefore) {
  const struct Case {
    std::string keys;
    std::string shown;
  } cases[] = {
      {"", std::string(kMenu)},
      {"12", "ein : 12"},                // in the middle of a typed line
      {"1\r", "Entwurf eines Parabol"},  // a drawing
  };
  const int sizes[][2] = {{1, 1}, {200, 60}, {79, 25}, {80, 24}, {80, 25}, {40, 10}, {132, 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PtyTerminal term(kProgram, {}, Environment());
    ASSERT_TRUE(term.WaitForText(kMenu));
    term.Type(c.keys);
    ASSERT_TRUE(term.WaitForText(c.shown));
    term.WaitForQuiet();
    const std::vector<std::string> before = term.Screen().Lines();
    for (int i = 0; i < 300; ++i) {
      const auto& size = sizes[i % std::size(sizes)];
      term.Resize(size[0], size[1]);
      if (i % 10 == 0) term.WaitForQuiet(1);
    }
    term.Resize(80, 25);
    // The screen as it was once the program has caught up with the storm, however long that
    // takes on a loaded machine; a redraw lost for good fails here.
    EXPECT_TRUE(term.WaitForLines(before)) << term.Screen().Text();
    EXPECT_EQ(term.Screen().Lines(), before) << term.Screen().Text();
    EXPECT_TRUE(term.Running());
    term.Type("\x03");
    ASSERT_TRUE(term.WaitForExit());
    EXPECT_EQ(term.ExitStatus(), 255);
  }
}

}  // namespace
}  // namespace parayagi::testing
