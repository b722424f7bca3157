// A printer command that takes the report and then never ends: the program stays
// interruptible while it waits for it, ends as the key or signal says, gives the terminal back,
// and the command keeps the bytes it got.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/printer/charset_printer.h"
#include "support/file_contents.h"
#include "support/pty_expectations.h"
#include "support/pty_terminal.h"
#include "support/temporary_directory.h"

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
const std::string kReportFixture =
    PARAYAGI_SOURCE_DIR "/tests/reflector/fixtures/report_1.2m_0.5m_1296MHz.txt";

struct Ending {
  const char* name;
  int signal;  // 0: Ctrl-C typed
  int status;
};

class HangingPrinterTest : public ::testing::TestWithParam<Ending> {
 protected:
  TemporaryDirectory dir_{"hanging-printer"};
};

TEST_P(HangingPrinterTest, EndsAsToldWithTheTerminalRestoredAndTheReportKept) {
  const std::filesystem::path received = dir_.Path() / "received";
  const std::filesystem::path done = dir_.Path() / "done";
  PtyTerminal term(kProgram, {},
                   PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols",
                                             "PARAYAGI_PRINTER=|cat >" + received.string() +
                                                 "; touch " + done.string() + "; sleep 30"}));
  ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein")) << term.Screen().Text();
  term.Type("1\r");
  ASSERT_TRUE(term.WaitForText("Entwurf eines Parabol-Reflektors")) << term.Screen().Text();
  term.Type(" ");
  ASSERT_TRUE(term.WaitForText("Durchmesser des Reflektors")) << term.Screen().Text();
  term.Type("1.2\r0.5\r1296\r");
  ASSERT_TRUE(term.WaitForText("auf den Drucker (D)?")) << term.Screen().Text();
  term.Type("D\r");
  // The command has the whole report and sleeps; the program waits for it.
  for (int i = 0; i < 500 && !std::filesystem::exists(done); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(std::filesystem::exists(done));
  EXPECT_TRUE(term.Running());
  if (GetParam().signal == 0) {
    term.Type("\x03");
  } else {
    term.Signal(GetParam().signal);
  }
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(term.WaitForExit(5000)) << term.Screen().Text();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
  EXPECT_EQ(term.ExitStatus(), GetParam().status);
  ExpectModesRestored(term);
  EXPECT_EQ(FileContents(received), Cp437BytesToUtf8(FileContents(kReportFixture)));
}

INSTANTIATE_TEST_SUITE_P(Endings, HangingPrinterTest,
                         ::testing::Values(Ending{"CtrlC", 0, 255}, Ending{"Term", SIGTERM, 143},
                                           Ending{"Hup", SIGHUP, 129}),
                         [](const ::testing::TestParamInfo<Ending>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace parayagi::testing
