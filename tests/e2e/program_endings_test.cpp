// Every way the program can end while nec2c runs, with a stand-in nec2c that waits: each
// signal it can catch ends it with 128 and the signal once every engine has stopped and its
// files are gone; SIGKILL ends it at once, and its engines and files follow it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Whether the process runs: not gone, not a zombie left to a parent that does not reap.
bool Runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z' &&
         line[paren + 2] != 'X';
}

// Until `done` holds, at most `limit`.
template <typename Done>
bool Eventually(Done done, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

struct Ending {
  int signal;
  const char* name;
};

// Each signal whose default action ends a process, and that the program may catch.
constexpr Ending kCaught[] = {
    {SIGINT, "INT"},   {SIGTERM, "TERM"},     {SIGHUP, "HUP"},   {SIGQUIT, "QUIT"},
    {SIGUSR1, "USR1"}, {SIGUSR2, "USR2"},     {SIGALRM, "ALRM"}, {SIGPIPE, "PIPE"},
    {SIGXCPU, "XCPU"}, {SIGVTALRM, "VTALRM"}, {SIGPWR, "PWR"},
};

struct Command {
  const char* option;
  std::vector<std::string> arguments;
};

const Command kCommands[] = {
    {"--optimise", {"--optimise", "--evaluations", "40"}},
    {"--check", {"--check"}},
};

class ProgramEndings : public ::testing::Test {
 protected:
  ProgramEndings() {
    const fs::path script = bin_.Path() / "nec2c";
    std::ofstream(script) << "#!/bin/sh\necho $$ >> '" << engines_.string() << "'\nexec sleep 30\n";
    chmod(script.c_str(), 0755);
  }

  // Runs the command, sends `signal` once an engine has started, and gives what it said.
  ProgramRun RunAndSignal(const Command& command, int signal) {
    std::vector<std::string> argv = {"/usr/bin/env",
                                     "PATH=" + bin_.Path().string() + ":/usr/bin:/bin",
                                     "TMPDIR=" + tmp_.Path().string(),
                                     PARAYAGI_BINARY_DIR "/parayagi",
                                     "yagi",
                                     "--frequency",
                                     "144",
                                     "--elements",
                                     "6"};
    argv.insert(argv.end(), command.arguments.begin(), command.arguments.end());
    fs::remove(engines_);
    return RunWithPipes(argv, false, [&](pid_t pid) {
      EXPECT_TRUE(Eventually([&] { return fs::exists(engines_) && fs::file_size(engines_) > 0; },
                             std::chrono::seconds(20)));
      // The other engines of the moment start meanwhile.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      kill(pid, signal);
    });
  }

  std::vector<pid_t> EnginesRunning() const {
    std::vector<pid_t> running;
    std::ifstream in(engines_);
    for (pid_t engine = 0; in >> engine;) {
      if (Runs(engine)) running.push_back(engine);
    }
    return running;
  }

  bool FilesLeft() const { return !fs::is_empty(tmp_.Path()); }

  TemporaryDirectory bin_{"parayagi-fake-nec"};
  TemporaryDirectory tmp_{"parayagi-endings-tmp"};
  const fs::path engines_ = bin_.Path() / "engines";
};

TEST_F(ProgramEndings, EachCaughtSignalStopsEveryEngineAndLeavesNoFile) {
  for (const Command& command : kCommands) {
    for (const Ending& ending : kCaught) {
      SCOPED_TRACE(std::string(command.option) + " SIG" + ending.name);
      const ProgramRun ran = RunAndSignal(command, ending.signal);
      EXPECT_EQ(ran.status, 128 + ending.signal) << ran.err;
      EXPECT_EQ(ran.err, std::string("parayagi yagi: ") + command.option + " abgebrochen (SIG" +
                             ending.name + ").\n");
      // Already when the program's end is seen.
      EXPECT_THAT(EnginesRunning(), ::testing::IsEmpty());
      EXPECT_FALSE(FilesLeft());
    }
  }
}

TEST_F(ProgramEndings, AfterSigkillTheEnginesAndTheirFilesFollow) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.option);
    const ProgramRun ran = RunAndSignal(command, SIGKILL);
    EXPECT_EQ(ran.status, 128 + SIGKILL);
    EXPECT_TRUE(Eventually([&] { return EnginesRunning().empty(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(Eventually([&] { return !FilesLeft(); }, std::chrono::seconds(5)));
  }
}

}  // namespace
}  // namespace parayagi::testing
