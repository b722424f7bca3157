/*
 * Prints through devices made by MakePrinter and checks both the bytes that arrive and the fault
 * each step returns. The setting chooses the target: a path names a file or port, a leading | a
 * shell command, and an unset or empty one the lp spooler. Each device goes through Open, Write
 * and Close in that order; a command's exit status comes out at Close, and Problem then words the
 * failure. The fixtures supply a temporary folder, a replaced PATH or a pty, and the last test
 * runs in both languages.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printer/printer_factory.h"
#include "support/both_languages.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;
using testing::Bilingual;

// More than a pipe holds, so a command that never reads makes the write itself fail.
const std::string kBigReport(1 << 20, 'x');

class PrinterDevicesTest : public ::testing::Test {
 protected:
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Writes `report` in one piece and closes; the first fault on the way, or none.
  static PrinterFault Print(PrinterDevice& printer, const std::string& report) {
    if (PrinterFault fault = printer.Open(); fault != PrinterFault::kNone) return fault;
    if (PrinterFault fault = printer.Write(report); fault != PrinterFault::kNone) return fault;
    // A command's exit status is only known once it has ended, so its failure can surface here
    // after a good Write.
    return printer.Close();
  }
  static PrinterFault Print(const std::string& setting, const std::string& report) {
    // The temporary printer lives until the whole expression ends, so it outlasts Close.
    return Print(*MakePrinter(setting), report);
  }

  testing::TemporaryDirectory dir{"printer"};
};

TEST_F(PrinterDevicesTest, AFileCollectsTheReportsOneAfterAnother) {
  const fs::path file = dir.Path() / "lpt1.txt";
  // The unnamed stream closes at the end of this statement, so the text is in the file before the
  // printer opens it.
  std::ofstream(file) << "earlier\r\n";
  const auto printer = MakePrinter(file.string());
  EXPECT_EQ(Print(*printer, "first\r\n"), PrinterFault::kNone);
  EXPECT_EQ(Print(*printer, "second\r\n"), PrinterFault::kNone);
  EXPECT_EQ(Contents(file), "earlier\r\nfirst\r\nsecond\r\n");
}

TEST_F(PrinterDevicesTest, EachWriteReachesTheFileBeforeTheNextOne) {
  const fs::path file = dir.Path() / "lpt1.txt";
  const auto printer = MakePrinter(file.string());
  ASSERT_EQ(printer->Open(), PrinterFault::kNone);
  // The literal is split because \xE1e would be read as one hex escape. 0xE1 is ß in code page
  // 437.
  ASSERT_EQ(printer->Write("Ma\xE1"
                           "e\r\n"),
            PrinterFault::kNone);
  // Read while the printer is still open, so text held back until Close would fail here.
  EXPECT_EQ(Contents(file),
            "Ma\xC3\x9F"
            "e\r\n");
  EXPECT_EQ(printer->Close(), PrinterFault::kNone);
}

TEST_F(PrinterDevicesTest, APathThatNamesNoPrinterIsNotReady) {
  std::ofstream(dir.Path() / "file.txt") << "x";
  std::vector<fs::path> paths = {"/nonexistent/dir/lpt", dir.Path(),
                                 dir.Path() / "file.txt" / "below"};
  if (geteuid() != 0) {  // root writes into any folder
    fs::create_directory(dir.Path() / "locked");
    // 0500 lets the owner read and enter the folder but not create lpt in it.
    chmod((dir.Path() / "locked").c_str(), 0500);
    paths.push_back(dir.Path() / "locked" / "lpt");
  }
  for (const fs::path& path : paths) {
    EXPECT_EQ(MakePrinter(path.string())->Open(), PrinterFault::kNotReady) << path;
  }
}

TEST_F(PrinterDevicesTest, AFullDeviceIsOutOfPaper) {
  const auto printer = MakePrinter(std::string("/dev/full"));
  ASSERT_EQ(printer->Open(), PrinterFault::kNone);
  // /dev/full opens like other devices and refuses the bytes with ENOSPC, so the fault comes from
  // Write, not Open.
  EXPECT_EQ(printer->Write("x\r\n"), PrinterFault::kOutOfPaper);
}

TEST_F(PrinterDevicesTest, ACommandGetsTheReportOnItsInput) {
  const fs::path file = dir.Path() / "out.txt";
  EXPECT_EQ(Print("|cat > '" + file.string() + "'", kBigReport), PrinterFault::kNone);
  EXPECT_EQ(Contents(file), kBigReport);
}

TEST_F(PrinterDevicesTest, ACommandsOutputIsKeptOffTheScreen) {
  // Succeeds only when both of the command's output streams lead to a file of the program's.
  EXPECT_EQ(Print("|cat >/dev/null; case \"$(readlink /proc/$$/fd/1)\" in "
                  "*/parayagi-print-*/said.txt) ;; *) exit 1;; esac; "
                  "[ \"$(readlink /proc/$$/fd/1)\" = \"$(readlink /proc/$$/fd/2)\" ]",
                  "x\r\n"),
            PrinterFault::kNone);
}

TEST_F(PrinterDevicesTest, WhatAFailingCommandSaidJoinsTheProblemWithoutControls) {
  const auto printer = MakePrinter(std::string(
      "|cat >/dev/null; printf 'lp: Error - no default destination\\033]0;x\\007\\n' >&2; exit 1"));
  ASSERT_EQ(printer->Open(), PrinterFault::kNone);
  // cat takes the report, so Write succeeds and exit 1 is only seen at Close.
  EXPECT_EQ(printer->Write("x\r\n"), PrinterFault::kNone);
  EXPECT_EQ(printer->Close(), PrinterFault::kWriteFault);
  // Escape (\033) and bell (\007) are dropped with the line end, while the printable ]0;x between
  // them stays.
  EXPECT_THAT(printer->Problem(),
              ::testing::EndsWith("endete mit Status 1: lp: Error - no default destination]0;x"));
}

TEST_F(PrinterDevicesTest, ACommandThatFailsIsAWriteFaultAndACommandNotFoundIsNotReady) {
  struct Case {
    std::string setting;
    std::string report;
    PrinterFault fault;
  };
  // The short report fits into the pipe, so Write can succeed and leave the fault to the exit
  // status; the big one can fail in Write already and must then give the same answer. Status 0 is
  // not enough when the command closed its input early. A POSIX shell ends with 127 for a command
  // it cannot find and 126 for one it cannot execute, apart from the 1 of false.
  const Case cases[] = {
      {"|false", "x\r\n", PrinterFault::kWriteFault},
      {"|false", kBigReport, PrinterFault::kWriteFault},  // the write meets a broken pipe
      {"|exit 1", kBigReport, PrinterFault::kWriteFault},
      {"|cat >/dev/null; exit 3", kBigReport, PrinterFault::kWriteFault},  // read it all
      {"|exec 0<&-; exit 0", kBigReport, PrinterFault::kWriteFault},       // stopped reading
      {"|no-such-spooler-command", "x\r\n", PrinterFault::kNotReady},
      {"|no-such-spooler-command", kBigReport, PrinterFault::kNotReady},
      {"|" + dir.Path().string(), "x\r\n", PrinterFault::kNotReady},  // not executable
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Print(c.setting, c.report), c.fault) << c.setting << ", " << c.report.size();
  }
}

class SpoolerTest : public PrinterDevicesTest {
 protected:
  void SetUp() override {
    PrinterDevicesTest::SetUp();
    // PATH belongs to the whole process, so later tests need it put back.
    if (const char* path = getenv("PATH")) saved_path = path;
  }
  void TearDown() override {
    setenv("PATH", saved_path.c_str(), 1);
    PrinterDevicesTest::TearDown();
  }
  // A stand-in spooler `lp` in `dir`, the only place searched.
  void InstallLp(const std::string& body) {
    const fs::path lp = dir.Path() / "lp";
    std::ofstream(lp) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(lp, fs::perms::owner_all);
    setenv("PATH", dir.Path().c_str(), 1);
  }
  std::string saved_path;
};

TEST_F(SpoolerTest, UnsetGivesTheReportToLpAlongThePathWithNoArguments) {
  InstallLp(
      "/bin/cat > \"$(/usr/bin/dirname \"$0\")/out.txt\"; echo \"$#\" >> \"$(/usr/bin/dirname "
      "\"$0\")/out.txt\"");
  EXPECT_EQ(Print(*MakePrinter(std::nullopt), "report\r\n"), PrinterFault::kNone);
  EXPECT_EQ(Contents(dir.Path() / "out.txt"), "report\r\n0\n");
}

TEST_F(SpoolerTest, AnEmptySettingMeansTheSpoolerToo) {
  InstallLp("/bin/cat > \"$(/usr/bin/dirname \"$0\")/out.txt\"");
  EXPECT_EQ(Print(std::string(), "report\r\n"), PrinterFault::kNone);
  EXPECT_EQ(Contents(dir.Path() / "out.txt"), "report\r\n");
}

TEST_F(SpoolerTest, AMissingSpoolerIsNotReadyAndAFailingOneAWriteFault) {
  setenv("PATH", dir.Path().c_str(), 1);
  EXPECT_EQ(Print(*MakePrinter(std::nullopt), "report\r\n"), PrinterFault::kNotReady);
  // Reads everything first, so the fault can only come from status 1.
  InstallLp("/bin/cat > /dev/null; exit 1");
  EXPECT_EQ(Print(*MakePrinter(std::nullopt), "report\r\n"), PrinterFault::kWriteFault);
}

}  // namespace
}  // namespace parayagi

namespace parayagi {
namespace {

// A pty's far end stands in for a printer port: a character device whose bytes can be read.
class CharsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    // grantpt and unlockpt have to come before the far end can be opened.
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    // ptsname returns a static buffer that the next call may overwrite; port_ keeps a copy.
    port_ = ptsname(master_);
    // Raw, so the line discipline passes every byte as it is.
    const int slave = open(port_.c_str(), O_RDWR | O_NOCTTY);
    termios modes{};
    tcgetattr(slave, &modes);
    cfmakeraw(&modes);
    tcsetattr(slave, TCSANOW, &modes);
    close(slave);
  }
  void TearDown() override { close(master_); }
  std::string Received() const {
    std::string bytes(256, '\0');
    // One read is enough for the few bytes of a test; an error leaves the string empty.
    const ssize_t got = read(master_, bytes.data(), bytes.size());
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }
  static void Print(PrinterDevice& printer) {
    ASSERT_EQ(printer.Open(), PrinterFault::kNone);
    ASSERT_EQ(printer.Write("Ma\xE1"
                            "e\r\n\f"),
              PrinterFault::kNone);
    ASSERT_EQ(printer.Close(), PrinterFault::kNone);
  }

  int master_ = -1;
  std::string port_;
  testing::TemporaryDirectory dir{"charset"};
};

TEST_F(CharsetTest, APrinterPortGetsCodePage437AndAFileUtf8) {
  const auto port = MakePrinter(port_);
  Print(*port);
  // The same bytes go to both targets: 0xE1 passes unchanged to the port and becomes C3 9F in the
  // file.
  EXPECT_EQ(Received(),
            "Ma\xE1"
            "e\r\n\f");
  const fs::path file = dir.Path() / "report.txt";
  const auto text = MakePrinter(file.string());
  Print(*text);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "Ma\xC3\x9F"
            "e\r\n\f");
}

TEST_F(CharsetTest, TheSettingOverridesTheTarget) {
  const auto port = MakePrinter(port_, PrinterCharset::kUtf8);
  Print(*port);
  EXPECT_EQ(Received(),
            "Ma\xC3\x9F"
            "e\r\n\f");
  const fs::path file = dir.Path() / "report.txt";
  const auto text = MakePrinter(file.string(), PrinterCharset::kCp437);
  Print(*text);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "Ma\xE1"
            "e\r\n\f");
  EXPECT_EQ(PrinterCharsetByName("cp437"), PrinterCharset::kCp437);
  EXPECT_EQ(PrinterCharsetByName("utf-8"), PrinterCharset::kUtf8);
  EXPECT_FALSE(PrinterCharsetByName("latin1"));
}

class PrinterFailureTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, PrinterFailureTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(PrinterFailureTest, NamesThePrinterAndWhy) {
  const auto full = MakePrinter(std::string("/dev/full"));
  ASSERT_EQ(full->Open(), PrinterFault::kNone);
  EXPECT_EQ(full->Write("x"), PrinterFault::kOutOfPaper);
  EXPECT_EQ(
      full->Problem(),
      In(Bilingual<std::string>{
          "Der Drucker \"/dev/full\" (PARAYAGI_PRINTER): kein Platz mehr auf dem Datenträger.",
          "The printer \"/dev/full\" (PARAYAGI_PRINTER): no space left on the device."}));
  const auto command = MakePrinter(std::string("|exit 3"));
  ASSERT_EQ(command->Open(), PrinterFault::kNone);
  EXPECT_EQ(command->Close(), PrinterFault::kWriteFault);
  EXPECT_EQ(command->Problem(),
            In(Bilingual<std::string>{
                "Der Druckbefehl \"exit 3\" (PARAYAGI_PRINTER) endete mit Status 3.",
                "The print command \"exit 3\" (PARAYAGI_PRINTER) ended with status 3."}));
  // $$ is the shell itself, so it dies by the signal and cannot turn it into an exit status such
  // as 137.
  const auto killed = MakePrinter(std::string("|kill -9 $$"));
  ASSERT_EQ(killed->Open(), PrinterFault::kNone);
  EXPECT_EQ(killed->Close(), PrinterFault::kWriteFault);
  EXPECT_EQ(
      killed->Problem(),
      In(Bilingual<std::string>{
          "Der Druckbefehl \"kill -9 $$\" (PARAYAGI_PRINTER) wurde durch das Signal 9 beendet.",
          "The print command \"kill -9 $$\" (PARAYAGI_PRINTER) was ended by signal 9."}));
}

}  // namespace
}  // namespace parayagi
