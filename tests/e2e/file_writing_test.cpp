// The files the program writes, when the write fails: what was there stays, a link stays a
// link, and the reason is German.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/file_contents.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

ProgramRun Shell(const std::string& script) {
  setenv("P", PARAYAGI_BINARY_DIR "/parayagi", 1);
  return RunWithPipes({"/bin/sh", "-c", script}, false);
}

constexpr const char* kChart = "\"$P\" yagi --frequency 144 --elements 6 --plot-file ";

TEST(ChartFile, ALinkToAFullDeviceStaysALinkAndTheReasonIsGerman) {
  TemporaryDirectory dir{"parayagi-chart"};
  const fs::path link = dir.Path() / "pfull.png";
  fs::create_symlink("/dev/full", link);
  const ProgramRun ran = Shell(kChart + link.string());
  EXPECT_EQ(ran.status, 1);
  // The check's warnings come first; the refusal is the last line.
  EXPECT_THAT(ran.err, ::testing::EndsWith("parayagi yagi: --plot-file \"" + link.string() +
                                           "\" lässt sich nicht anlegen: kein Platz mehr auf "
                                           "dem Datenträger.\n"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "/dev/full");
}

// A small file system filled to the brim, mounted in a namespace of the test's own (no root
// needed where the kernel lets users make one).
TEST(ChartFile, OnAFullDiskTheOldChartStays) {
  TemporaryDirectory dir{"parayagi-chart"};
  const fs::path disk = dir.Path() / "disk";
  fs::create_directory(disk);
  const std::string d = "'" + disk.string() + "'";
  const ProgramRun ran = Shell(
      "unshare -Urm sh -c 'mount -t tmpfs -o size=256k none \"$0\" || exit 77; "
      "printf \"old chart\" > \"$0/keep.png\"; dd if=/dev/zero of=\"$0/fill\" bs=4k "
      "2>/dev/null; " +
      std::string(kChart) +
      "\"$0/keep.png\"; echo \"status $?\"; cat \"$0/keep.png\"; echo; ls -A \"$0\"' " + d +
      "; test $? -ne 77 || echo unavailable");
  if (ran.out.find("unavailable") != std::string::npos || ran.out.empty()) {
    GTEST_SKIP() << "no file system of our own to fill here (user namespaces are off)";
  }
  EXPECT_EQ(ran.out, "status 1\nold chart\nfill\nkeep.png\n");
  EXPECT_THAT(ran.err, HasSubstr("/keep.png\" lässt sich nicht anlegen: kein Platz mehr auf dem "
                                 "Datenträger.\n"));
}

TEST(DrawingFolder, OneThatDoesNotExistIsNamedAtStart) {
  const ProgramRun ran = RunWithPipes({"/usr/bin/env", "PARAYAGI_DRAWING_DIR=/nonexistent/drawings",
                                       PARAYAGI_BINARY_DIR "/parayagi"},
                                      false);
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.err,
            "parayagi: PARAYAGI_DRAWING_DIR \"/nonexistent/drawings\" nimmt keine Zeichnungen auf: "
            "das Verzeichnis oder die Datei gibt es nicht.\n");
}

}  // namespace
}  // namespace parayagi::testing
