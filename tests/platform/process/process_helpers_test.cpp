#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/child_process.h"
#include "platform/process/file_replace.h"
#include "platform/process/temporary_directory.h"
#include "support/file_contents.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

using testing::FileContents;

TEST(TemporaryDirectory, UnderTmpdirOrElseTmpAndGoneWithTheObject) {
  testing::TemporaryDirectory parent{"parayagi-tmpdir"};
  std::string error;
  fs::path made;
  {
    const auto directory = TemporaryDirectory::Make("parayagi-x", parent.Path().c_str(), error);
    ASSERT_TRUE(directory) << error;
    made = directory->Path();
    EXPECT_EQ(made.parent_path(), parent.Path());
    std::ofstream(made / "file") << "x";
  }
  EXPECT_FALSE(fs::exists(made));
  for (const char* unusable : {"/nonexistent", "", static_cast<const char*>(nullptr)}) {
    const auto directory = TemporaryDirectory::Make("parayagi-x", unusable, error);
    ASSERT_TRUE(directory) << error;
    EXPECT_EQ(directory->Path().parent_path(), "/tmp");
  }
}

TEST(ReplaceFile, ANewFileGetsTheUmasksModeAnOldOneKeepsItsOwn) {
  testing::TemporaryDirectory dir{"parayagi-replace"};
  const fs::path fresh = dir.Path() / "fresh.nec";
  EXPECT_EQ(ReplaceFile(fresh.string(), "deck\n"), "");
  EXPECT_EQ(FileContents(fresh), "deck\n");
  const mode_t mask = umask(0);
  umask(mask);
  struct stat made {};
  stat(fresh.c_str(), &made);
  EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);

  const fs::path old = dir.Path() / "old.nec";
  std::ofstream(old) << "old deck that is longer\n";
  chmod(old.c_str(), 0640);
  EXPECT_EQ(ReplaceFile(old.string(), "new\n"), "");
  EXPECT_EQ(FileContents(old), "new\n");
  stat(old.c_str(), &made);
  EXPECT_EQ(made.st_mode & 0777, 0640u);
  // Only the two files: no temporary one is left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, ReasonsInGerman) {
  testing::TemporaryDirectory dir{"parayagi-replace"};
  EXPECT_EQ(ReplaceFile((dir.Path() / "missing" / "a.nec").string(), "x"),
            "das Verzeichnis oder die Datei gibt es nicht");
  EXPECT_EQ(ReplaceFile(dir.Path().string(), "x"), "das ist ein Verzeichnis");
  EXPECT_EQ(ReplaceFile("/dev/full", "x"), "kein Platz mehr auf dem Datenträger");
}

TEST(ChildProcess, ExitStatusSignalAndTimeLimit) {
  int error = 0;
  const auto exits = ChildProcess::Start({{"sh", "-c", "exit 7"}, "/bin/sh", -1, {}}, error);
  ASSERT_TRUE(exits) << error;
  const ChildEnd exited = exits->Wait(std::nullopt, false);
  EXPECT_EQ(exited.kind, ChildEnd::Kind::kExited);
  EXPECT_EQ(exited.code, 7);

  const auto killed =
      ChildProcess::Start({{"sh", "-c", "kill -KILL $$"}, "/bin/sh", -1, {}}, error);
  ASSERT_TRUE(killed);
  const ChildEnd signalled = killed->Wait(std::nullopt, false);
  EXPECT_EQ(signalled.kind, ChildEnd::Kind::kSignalled);
  EXPECT_EQ(signalled.code, SIGKILL);

  const auto sleeps = ChildProcess::Start({{"sleep", "30"}, "", -1, {}}, error);
  ASSERT_TRUE(sleeps);
  EXPECT_FALSE(sleeps->WaitFor(std::chrono::milliseconds(20), false));
  EXPECT_EQ(sleeps->Wait(std::chrono::milliseconds(50), false).kind, ChildEnd::Kind::kTimedOut);

  EXPECT_FALSE(ChildProcess::Start({{"no-such-program-here"}, "", -1, {}}, error));
  EXPECT_EQ(error, ENOENT);
}

// The end of one thread's child must not be missed because another thread's wait took the
// news of it: that wait would then sit out its whole limit before looking again.
TEST(ChildProcess, WaitsOnSeveralThreadsEachSeeTheirOwnChildEnd) {
  constexpr int kThreads = 8;
  constexpr int kRunsEach = 12;
  constexpr auto kLimit = std::chrono::seconds(20);
  std::vector<int> prompt(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &prompt, kLimit] {
      for (int run = 0; run < kRunsEach; ++run) {
        int error = 0;
        const auto child = ChildProcess::Start({{"true"}, "/bin/true", -1, {}}, error);
        if (!child) continue;
        const auto start = std::chrono::steady_clock::now();
        const ChildEnd end = child->Wait(kLimit, false);
        if (end.kind == ChildEnd::Kind::kExited &&
            std::chrono::steady_clock::now() - start < kLimit / 2) {
          ++prompt[static_cast<std::size_t>(t)];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(prompt, ::testing::Each(kRunsEach));
}

}  // namespace
}  // namespace parayagi
