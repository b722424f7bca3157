/*
 * Tests the helpers that touch the operating system against real files, signals and child
 * processes. ReplaceFile is checked by its returned text, empty on success and otherwise a German
 * reason, and by what the folder holds afterwards. Devices, pipes and open files are written in
 * place, so their tests compare contents or the inode. The signal test changes dispositions of the
 * whole process and puts them back, and the last test runs children on several threads to show
 * that one wait does not disturb another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/child_process.h"
#include "platform/process/ending_signals.h"
#include "platform/process/file_replace.h"
#include "platform/process/temporary_directory.h"
#include "support/file_contents.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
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
  // A missing folder, an empty value and an unset one all fall back to /tmp. The cast gives the
  // list one element type; a bare nullptr would have another.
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
  // The mask can only be read by setting one, so 0 goes in briefly and the old one straight back.
  // With 022 the file should have 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat made {};
  stat(fresh.c_str(), &made);
  EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);

  const fs::path old = dir.Path() / "old.nec";
  // Longer than the new text, so a tail left over from it would show.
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
  EXPECT_EQ(ReplaceFile((dir.Path() / std::string(256, 'n')).string(), "x"),
            "der Name ist zu lang");
  const fs::path loop = dir.Path() / "loop";
  // Points at itself, so following it never ends.
  fs::create_symlink("loop", loop);
  EXPECT_EQ(ReplaceFile(loop.string(), "x"), "zu viele symbolische Verweise im Pfad");
}

// The file entries of `dir`, each with what it holds or where it points.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Links are asked about first because is_directory follows them and would show a link to a
    // folder as the folder.
    entries.push_back(entry.is_symlink()     ? name + " -> " + fs::read_symlink(entry).string()
                      : entry.is_directory() ? name + "/"
                                             : name + ": " + FileContents(entry.path()));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(ReplaceFile, ALinkIsFollowedToItsFileWhichIsReplacedInItsOwnFolder) {
  testing::TemporaryDirectory dir{"parayagi-replace"};
  fs::create_directory(dir.Path() / "real");
  std::ofstream(dir.Path() / "real" / "chart.png") << "old";
  fs::create_symlink("real/chart.png", dir.Path() / "link.png");
  // chain.png takes two steps to chart.png, and a relative target counts from the link's own
  // folder. dangling.png points to a file still to be made in a folder that exists.
  fs::create_symlink("link.png", dir.Path() / "chain.png");
  fs::create_symlink("real/new.png", dir.Path() / "dangling.png");
  fs::create_symlink("/dev/full", dir.Path() / "full.png");

  EXPECT_EQ(ReplaceFile((dir.Path() / "chain.png").string(), "new"), "");
  EXPECT_EQ(ReplaceFile((dir.Path() / "dangling.png").string(), "made"), "");
  EXPECT_EQ(ReplaceFile((dir.Path() / "full.png").string(), "x"),
            "kein Platz mehr auf dem Datenträger");
  // The links are still links, and a temporary file left in either folder would appear as an extra
  // entry.
  EXPECT_THAT(Entries(dir.Path()),
              ElementsAre("chain.png -> link.png", "dangling.png -> real/new.png",
                          "full.png -> /dev/full", "link.png -> real/chart.png", "real/"));
  EXPECT_THAT(Entries(dir.Path() / "real"), ElementsAre("chart.png: new", "new.png: made"));
}

TEST(ReplaceFile, LegalNamesUpToTheLongestAreWritten) {
  testing::TemporaryDirectory dir{"parayagi-replace"};
  // A name of 255 bytes leaves no room to append anything, and 247 leaves 8, so a temporary name
  // made by lengthening the target's would fail here.
  for (const std::size_t length : {247, 248, 250, 255}) {
    const fs::path file = dir.Path() / std::string(length, 'y');
    EXPECT_EQ(ReplaceFile(file.string(), "deck"), "") << length;
    EXPECT_EQ(FileContents(file), "deck") << length;
  }
}

TEST(ReplaceFile, DevicesPipesAndOpenFilesAreWrittenInPlaceOtherThingsInDevRefused) {
  EXPECT_EQ(ReplaceFile("/dev/null", "x"), "");
  EXPECT_EQ(ReplaceFile("/dev/parayagi-mistyped.png", "x"),
            "in /dev stehen nur Geräte, dort wird keine Datei angelegt");
  EXPECT_FALSE(fs::exists("/dev/parayagi-mistyped.png"));

  testing::TemporaryDirectory dir{"parayagi-replace"};
  const fs::path fifo = dir.Path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string read_back;
  // Opening a FIFO waits for the other end, so reading needs its own thread; read_back may be
  // looked at only after join.
  std::thread reader([&] { read_back = FileContents(fifo); });
  EXPECT_EQ(ReplaceFile(fifo.string(), "through the pipe"), "");
  reader.join();
  EXPECT_EQ(read_back, "through the pipe");

  // An open file by its /proc name, as /dev/stdout is after ">>": appended, the same file.
  const fs::path log = dir.Path() / "log";
  std::ofstream(log) << "before\n";
  const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  struct stat was {};
  stat(log.c_str(), &was);
  EXPECT_EQ(ReplaceFile("/proc/self/fd/" + std::to_string(fd), "deck\n"), "");
  close(fd);
  struct stat is {};
  stat(log.c_str(), &is);
  // A file renamed over the old one would have another inode number.
  EXPECT_EQ(is.st_ino, was.st_ino);
  EXPECT_EQ(FileContents(log), "before\ndeck\n");

  const fs::path socket_path = dir.Path() / "socket";
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and its last path byte is not copied to, so the path stays
  // terminated.
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(ReplaceFile(socket_path.string(), "x"),
            "das ist weder eine Datei noch ein Zeichengerät oder eine Pipe");
  close(listening);
}

// Only its address counts, as a handler that is neither SIG_DFL nor SIG_IGN; the test raises no
// signal.
void NoteSignal(int) {}

// Each case sets a signal's disposition, then restores it.
TEST(EndingSignals, TheKillingOnesAtTheirDefaultTheToldToEndOnesUnlessIgnored) {
  // held says whether EndingSignals should contain the signal. SIGTERM counts even with a handler,
  // since it asks the program to end, while SIGUSR1 counts only at its default, which kills.
  // SIGCHLD is out because its default does nothing, SIGHUP and SIGPIPE because they are ignored
  // here.
  const struct Case {
    int signal;
    void (*handler)(int);
    bool held;
  } cases[] = {
      {SIGTERM, SIG_DFL, true},      {SIGTERM, &NoteSignal, true},  {SIGHUP, SIG_IGN, false},
      {SIGUSR1, SIG_DFL, true},      {SIGUSR1, &NoteSignal, false}, {SIGPIPE, SIG_IGN, false},
      {SIGALRM, &NoteSignal, false}, {SIGRTMIN + 3, SIG_DFL, true}, {SIGCHLD, SIG_DFL, false},
  };
  for (const Case& c : cases) {
    struct sigaction set {
    }, before{};
    set.sa_handler = c.handler;
    sigaction(c.signal, &set, &before);
    const sigset_t endings = EndingSignals();
    EXPECT_EQ(sigismember(&endings, c.signal) == 1, c.held) << c.signal;
    sigaction(c.signal, &before, nullptr);
  }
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
  // No end within 20 ms gives an empty result and leaves the child waitable for the next line,
  // where Wait reports its own limit as kTimedOut.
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
  // One slot per thread, and no resizing while they run, so no lock is needed.
  std::vector<int> prompt(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &prompt, kLimit] {
      for (int run = 0; run < kRunsEach; ++run) {
        int error = 0;
        const auto child = ChildProcess::Start({{"true"}, "/bin/true", -1, {}}, error);
        // A failed start leaves the count below 12, so the last check still catches it.
        if (!child) continue;
        const auto start = std::chrono::steady_clock::now();
        const ChildEnd end = child->Wait(kLimit, false);
        // A missed end would take the full 20 s; less than 10 s counts as prompt.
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
