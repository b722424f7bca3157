#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pty_terminal.h"

// `parayagi yagi --optimise` on a real terminal: its progress line on standard error never
// reaches the window's last column, whatever width the window has meanwhile, and is gone when
// the results come.

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";

// Every progress line written: the text after a carriage return up to the erase to its end.
std::vector<std::string> ProgressLines(const std::string& output) {
  std::vector<std::string> lines;
  for (std::size_t at = output.find('\r'); at != std::string::npos;
       at = output.find('\r', at + 1)) {
    const std::size_t end = output.find("\x1b[K", at);
    const std::size_t next = output.find('\r', at + 1);
    if (end == std::string::npos || (next != std::string::npos && next < end)) continue;
    if (end > at + 1) lines.push_back(output.substr(at + 1, end - at - 1));
  }
  return lines;
}

TEST(YagiProgressTerminalTest, TheLineFitsTheWindowAsItChangesAndIsGoneAtTheEnd) {
  PtyTerminal term(kProgram,
                   {"yagi", "--frequency", "144.3", "--elements", "10", "--optimise",
                    "--evaluations", "400", "--format", "csv"},
                   PtyTerminal::Environment(), 100, 30);
  ASSERT_TRUE(term.WaitForText("Optimierung", 60000)) << term.Screen().Text();
  const std::size_t wide = ProgressLines(term.Output()).size();
  term.Resize(45, 30);
  ASSERT_TRUE(term.WaitForExit(120000)) << term.Screen().Text();
  EXPECT_EQ(term.ExitStatus(), 0) << term.Screen().Text();

  // Lines already on their way when the window narrowed may still be wide; from the first
  // narrow one on, every one is.
  const std::vector<std::string> lines = ProgressLines(term.Output());
  ASSERT_GE(lines.size(), wide);
  bool narrowed = false;
  for (const std::string& line : lines) {
    narrowed = narrowed || line.size() <= 44;
    EXPECT_LE(line.size(), narrowed ? 44u : 99u) << line;
  }
  EXPECT_TRUE(narrowed);
  EXPECT_NE(lines.front().find(" dBi, V/R "), std::string::npos) << lines.front();
  EXPECT_FALSE(term.Screen().Contains("V/R")) << term.Screen().Text();
}

}  // namespace
}  // namespace parayagi::testing
