/*
 * Plays whole reflector sessions from typed keys and compares the printed report with reference
 * texts byte for byte, then checks how a failing printer ends the program. Each test queues its
 * keys in a TestRig before RunProgram starts, and afterwards reads the status, the printed bytes
 * and the screen lines. The rig's own printer serves the tests that count opens and closes or
 * inject faults, while MakePrinter supplies real files and pipes for the device tests. The
 * reference texts are loaded once, before any test runs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../reflector_session.h"
#include "platform/console/program_ending.h"
#include "platform/printer/printer_factory.h"
#include "support/both_languages.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

using testing::Bilingual;
using testing::RunProgram;
using testing::StartReflector;
using testing::TemporaryDirectory;
using testing::TestRig;
using testing::TypeCalculation;

// Binary mode keeps the CR LF ends that the comparisons depend on. A file that cannot be opened
// reads as an empty string, so a missing fixture shows up as a mismatch.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Must stay above kWorkedExamples, whose initialiser uses it: globals of one file are initialised
// in the order of their definition.
const fs::path kFixtures = fs::path(PARAYAGI_SOURCE_DIR) / "tests/reflector/fixtures";
const Bilingual<std::string> kWorkedExamples = {
    Contents(kFixtures / "report_1.2m_0.5m_1296MHz.txt"),
    Contents(kFixtures / "report_1.2m_0.5m_1296MHz_en.txt")};
const std::string& kWorkedExample = kWorkedExamples.german;

// The report's lines, without their CR LF ends.
std::vector<std::string> ReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Stepping by 2 skips the CR LF, so two in a row give an empty line: "a\r\n\r\n" yields "a" and
  // "".
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // The loop leaves start just behind the last CR LF, which is the end of the bytes only if no
  // unfinished line follows.
  EXPECT_EQ(start, bytes.size()) << "the report ends with a line end";
  return lines;
}

// Menu choice 1 and the worked example sent to the printer, whose key is "D" in German and "P"
// in English.
void TypeWorkedExampleToThePrinter(TestRig& rig, const std::string& printer = "D") {
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "1.2", "0.5", "1296", printer);
}

const Bilingual<std::string> kPrinterKey = {"D", "P"};

// The report in each language: the same columns, English words.
class ReflectorReportLanguageTest : public testing::InEachLanguage<> {
 protected:
  const std::string printer = In(kPrinterKey);
};

INSTANTIATE_TEST_SUITE_P(Languages, ReflectorReportLanguageTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

// The line the stop leaves where the cursor stood, below the output choice, over the frame.
std::string StopLine(int code) {
  // The padding is fixed, so the frame's right edge lands in its column only for codes of three
  // digits, as all those used here are.
  return "Runtime error " + std::to_string(code) +
         " at 0000:0000.                                               ║";
}

TEST_P(ReflectorReportLanguageTest, WorkedExample) {
  TestRig rig;
  TypeWorkedExampleToThePrinter(rig, printer);
  rig.keys.Type("NN");  // no diagram, no further calculation
  // The keys run out after the two answers, so the run ends with this status; a session that also
  // gets the J of PrintWorkedExample ends with 0.
  EXPECT_EQ(RunProgram(rig), kInputExhausted);
  EXPECT_EQ(rig.printer.Bytes(), In(kWorkedExamples));
  EXPECT_EQ(rig.printer.opens, 1);
  EXPECT_EQ(rig.printer.closes, 1);
}

// Rows are 5 cm apart and printed two to a line. For 1.2 m the last row is 60 / 5 = 12, and rows 0
// to 12 fill 7 lines. For 1.25 m, 62.5 / 5 = 12.5 goes to row 13, whose depth is 65² / (4 · 50) =
// 21.125 cm. For 2.5 m, 125 / 5 = 25 is held at row 20, the same listing as for 2 m.
TEST_P(ReflectorReportLanguageTest, TheListingShowsRowsUpToTheRadiusAndNeverPastRowTwenty) {
  const struct {
    std::string diameter;
    // An even last row stands alone on its line, which the closing line end finishes. An odd one
    // has already completed its line, so the same line end adds an empty one: 7 + 1 = 8 for 1.25
    // m.
    std::size_t table_lines;  // after the header, the closing line end's empty line included
    std::string last_row_line;
    bool empty_line_after;  // after an odd last row
  } cases[] = {
      {"0.04", 1, "              0 cm        0.00 cm", false},
      {"1.2", 7, "             60 cm       18.00 cm", false},
      {"1.25", 8, "             60 cm       18.00 cm          65 cm       21.12 cm", true},
      {"2", 11, "            100 cm       50.00 cm", false},
      {"2.5", 11, "            100 cm       50.00 cm", false},
  };
  for (const auto& c : cases) {
    TestRig rig;
    StartReflector(rig.keys);
    TypeCalculation(rig.keys, c.diameter, "0.5", "1296", printer);
    ASSERT_EQ(RunProgram(rig), kInputExhausted);
    const std::vector<std::string> lines = ReportLines(rig.printer.Bytes());
    ASSERT_EQ(lines.size(), 8 + c.table_lines) << c.diameter;
    EXPECT_EQ(lines[7], ReportLines(In(kWorkedExamples))[7]);
    const std::size_t last_row_line = lines.size() - (c.empty_line_after ? 2 : 1);
    EXPECT_EQ(lines[last_row_line], c.last_row_line) << c.diameter;
    if (c.empty_line_after) {
      EXPECT_EQ(lines.back(), "") << c.diameter;
    }
  }
}

TEST_P(ReflectorReportLanguageTest, NumbersWiderThanTheirFieldsShiftTheRestOfTheirLine) {
  TestRig rig;
  StartReflector(rig.keys);
  TypeCalculation(rig.keys, "0.1", "0.5", "10000", printer);
  ASSERT_EQ(RunProgram(rig), kInputExhausted);
  const std::vector<std::string> lines = ReportLines(rig.printer.Bytes());
  EXPECT_EQ(lines[4], In(Bilingual<std::string>{
                          "          Frequenz = 10000 MHz                  Gewinn = 17.7 dB",
                          "         Frequency = 10000 MHz                    Gain = 17.7 dB"}));
  // The printer receives code page 437, so the expected umlauts have to be converted from UTF-8;
  // the plain ASCII line above needs no conversion.
  EXPECT_EQ(lines[5],
            Cp437(In(Bilingual<std::string>{"          Der Öffnungswinkel beträgt: 21.3 Grad",
                                            "          The beamwidth is 21.3 degrees"})));
}

TEST(ReflectorReportTest, ADeviceFailureStopsTheProgramWithItsRuntimeError) {
  const struct {
    PrinterFault open, write, close;
    long fail_after_bytes;
    int status;
    // A failed open keeps nothing and a failed write keeps the bytes before the fault. A failed
    // close comes after the whole report has gone out.
    std::size_t kept;  // bytes of the report that reached the printer
    int closes;
  } cases[] = {
      {PrinterFault::kNotReady, PrinterFault::kNone, PrinterFault::kNone, -1, 152, 0, 0},
      {PrinterFault::kNone, PrinterFault::kOutOfPaper, PrinterFault::kNone, 100, 159, 100, 0},
      {PrinterFault::kNone, PrinterFault::kWriteFault, PrinterFault::kNone, 0, 160, 0, 0},
      {PrinterFault::kNone, PrinterFault::kHardwareFailure, PrinterFault::kNone, 333, 162, 333, 0},
      {PrinterFault::kNone, PrinterFault::kNone, PrinterFault::kWriteFault, -1, 160,
       kWorkedExample.size(), 1},
  };
  for (const auto& c : cases) {
    TestRig rig;
    rig.printer.open_fault = c.open;
    rig.printer.write_fault = c.write;
    rig.printer.close_fault = c.close;
    rig.printer.fail_after_bytes = c.fail_after_bytes;
    TypeWorkedExampleToThePrinter(rig);
    rig.keys.Type("NN");  // never asked for
    EXPECT_EQ(RunProgram(rig), c.status);
    EXPECT_EQ(rig.printer.Bytes(), kWorkedExample.substr(0, c.kept)) << c.status;
    // After a failed open or write the program stops without closing the printer; only the last
    // case gets as far as the close.
    EXPECT_EQ(rig.printer.closes, c.closes) << c.status;
    EXPECT_EQ(rig.Lines()[9], StopLine(c.status));
    EXPECT_EQ(rig.Attr(1, 10), 30) << "written in the colours the cells have";
    EXPECT_EQ(rig.Lines()[8],
              "║        Ergebnis auf den Schirm (S) oder auf den Drucker (D)? D              ║")
        << "the rest as it was";
    // The two answers are still queued, which shows that the stop came before the diagram
    // question.
    EXPECT_FALSE(rig.keys.Empty());
  }
}

class ReflectorPrinterDeviceTest : public ::testing::Test {
 protected:
  // The worked example printed on the device the setting names, in a whole session; the
  // program's status, with the screen in `rig`.
  static int PrintWorkedExample(TestRig& rig, const std::string& setting) {
    // Declared before the session that uses it, so it is destroyed after it.
    const auto printer = MakePrinter(setting);
    Session session{rig.console, rig.graphics, *printer};
    TypeWorkedExampleToThePrinter(rig);
    rig.keys.Type("NNJ");
    return RunProgram(rig, session);
  }

  TemporaryDirectory dir{"report"};
};

TEST_F(ReflectorPrinterDeviceTest, AFileReceivesTheReport) {
  TestRig rig;
  EXPECT_EQ(PrintWorkedExample(rig, (dir.Path() / "lpt1").string()), 0);
  // Without a charset argument the file gets UTF-8, hence the conversion of the reference.
  EXPECT_EQ(Contents(dir.Path() / "lpt1"), Cp437BytesToUtf8(kWorkedExample));
}

// A setting that starts with "|" names a command. The one with cat reads the whole report and only
// then fails, so its error can come only from the exit status. A missing directory and an unknown
// command both count as a failed open.
TEST_F(ReflectorPrinterDeviceTest, DeviceFailuresEndTheSessionWithTheirRuntimeError) {
  const struct {
    std::string setting;
    int status;
  } cases[] = {
      {"/dev/full", 159},
      {"|false", 160},
      {"|cat > /dev/null; exit 1", 160},
      {"/nonexistent/dir/lpt", 152},
      {"|no-such-spooler-command", 152},
  };
  for (const auto& c : cases) {
    TestRig rig;
    EXPECT_EQ(PrintWorkedExample(rig, c.setting), c.status) << c.setting;
    EXPECT_EQ(rig.Lines()[9], StopLine(c.status)) << c.setting;
  }
}

// In a process of its own: a file size limit makes the file fill up like a device after
// 100 bytes. Ends with the program's status when the stop line is on the screen.
void PrintIntoAFileThatFillsUp(const fs::path& file) {
  // By default this signal would kill the process at the limit; ignored, it lets the write fail
  // with an error the program can report.
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{100, 100};
  setrlimit(RLIMIT_FSIZE, &limit);
  TestRig rig;
  // With code page 437 the file holds the report's bytes unconverted, so the limit of 100 cuts it
  // exactly where substr(0, 100) does.
  const auto printer = MakePrinter(file.string(), PrinterCharset::kCp437);
  Session session{rig.console, rig.graphics, *printer};
  TypeWorkedExampleToThePrinter(rig);
  const int status = RunProgram(rig, session);
  // Exit code 1 stands for a wrong screen, so the expected 159 confirms both the status and the
  // stop line.
  std::exit(rig.Lines()[9] == StopLine(159) ? status : 1);
}

// The limit holds only in the child process of EXPECT_EXIT; the file it leaves on disk is then
// read here, in the parent.
TEST_F(ReflectorPrinterDeviceTest, AFullDeviceKeepsWhatWasWrittenBeforeIt) {
  const fs::path file = dir.Path() / "lpt1";
  EXPECT_EXIT(PrintIntoAFileThatFillsUp(file), ::testing::ExitedWithCode(159), "");
  EXPECT_EQ(Contents(file), kWorkedExample.substr(0, 100));
}

}  // namespace
}  // namespace parayagi
