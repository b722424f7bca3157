#pragma once
// Starting another program without a shell, and waiting for its end within a time limit and
// for as long as this program is not told to end. The NEC engine and the printer command are
// both started this way.

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/ending_signals.h"

namespace parayagi {

struct ChildSetup {
  std::vector<std::string> argv;  // argv[0] is the program's name
  std::string program;            // the file to run; empty: argv[0] looked up along PATH
  int input_fd = -1;              // its standard input; -1: /dev/null
  std::filesystem::path output;   // its standard output and error; empty: /dev/null
  // Killed (SIGKILL) when the thread that started it ends, and so whenever this program dies,
  // even of SIGKILL: no run goes on alone. False for a child meant to outlive the program.
  bool dies_with_starter = true;
};

struct ChildEnd {
  enum class Kind {
    kExited,       // code: its exit status
    kSignalled,    // code: the signal that killed it
    kTimedOut,     // the limit passed; it was killed
    kInterrupted,  // code: the signal that told this program to end; the child was killed
  };
  Kind kind;
  int code = 0;
};

// The ending signal some Wait took, 0 while none came. Runs going on side by side on other
// threads ask it to stop in turn, since the signal itself reached only one of them.
int TakenEndingSignal();

// While it lives (made by the thread that starts runs side by side, inside an
// EndingSignalsHeld), a Wait that takes an ending signal sends it on, so that every wait of the
// moment stops its child too; at its end the one still pending is taken, since
// TakenEndingSignal keeps it.
class SharedEndings {
 public:
  SharedEndings();
  ~SharedEndings();
  SharedEndings(const SharedEndings&) = delete;
  SharedEndings& operator=(const SharedEndings&) = delete;
};

class ChildProcess {
 public:
  // The program runs with the signal state of a fresh process, whatever this one has set up.
  // None, with the errno value in `error`, when it cannot be started.
  static std::unique_ptr<ChildProcess> Start(const ChildSetup& setup, int& error);
  // A child still running is killed and waited for.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the child to end. With `limit`, kills it when that much time has passed. With
  // `endings`, an ending signal (held by an EndingSignalsHeld) ends the wait too, killing the
  // child.
  ChildEnd Wait(std::optional<std::chrono::milliseconds> limit, bool endings);

  // Waits at most `slice`: none when the child still runs. With `endings`, an ending signal
  // ends the wait as kInterrupted, the child left running.
  std::optional<ChildEnd> WaitFor(std::chrono::milliseconds slice, bool endings);

  // Leaves the child to run on by itself: neither killed nor waited for any more.
  void Release();

 private:
  using Clock = std::chrono::steady_clock;

  ChildProcess(pid_t pid, int end_fd) : pid_(pid), end_fd_(end_fd) {}
  // None when `deadline` passed with the child still running.
  std::optional<ChildEnd> WaitUntil(std::optional<Clock::time_point> deadline, bool endings);
  ChildEnd KillAndReap(ChildEnd reason);

  pid_t pid_;
  int end_fd_;  // readable once the child has ended; -1 without
};

}  // namespace parayagi
