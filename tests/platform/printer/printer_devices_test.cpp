#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printer/printer_factory.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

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
    return printer.Close();
  }
  static PrinterFault Print(const std::string& setting, const std::string& report) {
    return Print(*MakePrinter(setting), report);
  }

  testing::TemporaryDirectory dir{"printer"};
};

TEST_F(PrinterDevicesTest, AFileCollectsTheReportsOneAfterAnother) {
  const fs::path file = dir.Path() / "lpt1.txt";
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
  ASSERT_EQ(printer->Write("Ma\xE1"
                           "e\r\n"),
            PrinterFault::kNone);
  EXPECT_EQ(Contents(file),
            "Ma\xE1"
            "e\r\n");
  EXPECT_EQ(printer->Close(), PrinterFault::kNone);
}

TEST_F(PrinterDevicesTest, APathThatNamesNoPrinterIsNotReady) {
  std::ofstream(dir.Path() / "file.txt") << "x";
  std::vector<fs::path> paths = {"/nonexistent/dir/lpt", dir.Path(),
                                 dir.Path() / "file.txt" / "below"};
  if (geteuid() != 0) {  // root writes into any folder
    fs::create_directory(dir.Path() / "locked");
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
  EXPECT_EQ(printer->Write("x\r\n"), PrinterFault::kOutOfPaper);
}

TEST_F(PrinterDevicesTest, ACommandGetsTheReportOnItsInput) {
  const fs::path file = dir.Path() / "out.txt";
  EXPECT_EQ(Print("|cat > '" + file.string() + "'", kBigReport), PrinterFault::kNone);
  EXPECT_EQ(Contents(file), kBigReport);
}

TEST_F(PrinterDevicesTest, ACommandsOutputIsKeptOffTheScreen) {
  // Succeeds only when both of the command's output streams lead to /dev/null.
  EXPECT_EQ(Print("|cat >/dev/null; [ \"$(readlink /proc/$$/fd/1)\" = /dev/null ] && "
                  "[ \"$(readlink /proc/$$/fd/2)\" = /dev/null ]",
                  "x\r\n"),
            PrinterFault::kNone);
}

TEST_F(PrinterDevicesTest, ACommandThatFailsIsAWriteFaultAndACommandNotFoundIsNotReady) {
  struct Case {
    std::string setting;
    std::string report;
    PrinterFault fault;
  };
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
  InstallLp("/bin/cat > /dev/null; exit 1");
  EXPECT_EQ(Print(*MakePrinter(std::nullopt), "report\r\n"), PrinterFault::kWriteFault);
}

}  // namespace
}  // namespace parayagi
