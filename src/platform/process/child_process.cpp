#include "platform/process/child_process.h"

#include <atomic>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace parayagi {
namespace {

// Set once from whichever thread took the signal; read by the others.
std::atomic<int> taken_ending_signal{0};
// Whether a taken ending signal is sent on to the other waits (SharedEndings).
std::atomic<bool> endings_shared{false};

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

// Standard input, output and error as the setup asks, and a fresh signal state.
class SpawnSetup {
 public:
  explicit SpawnSetup(const ChildSetup& setup) {
    posix_spawn_file_actions_init(&actions);
    if (setup.input_fd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, setup.input_fd, STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (setup.output.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.output.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// SIGCHLD blocked while waiting, so a child's end wakes sigtimedwait instead of being lost.
class ChildSignalBlock {
 public:
  ChildSignalBlock() {
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &child, &saved_);
  }
  ~ChildSignalBlock() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  ChildSignalBlock(const ChildSignalBlock&) = delete;
  ChildSignalBlock& operator=(const ChildSignalBlock&) = delete;

 private:
  sigset_t saved_;
};

ChildEnd EndOfStatus(int status) {
  if (WIFEXITED(status)) return {ChildEnd::Kind::kExited, WEXITSTATUS(status)};
  return {ChildEnd::Kind::kSignalled, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

timespec ToTimespec(std::chrono::nanoseconds duration) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((duration - seconds).count())};
}

// A descriptor that turns readable when the child ends, for this thread alone: SIGCHLD goes to
// whichever thread waits first, so with waits on several threads one of them could miss its
// child's end. -1 where the kernel has none (before Linux 5.3).
int ChildEndDescriptor(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Without such a descriptor the wait looks again this often, in case another thread took the
// SIGCHLD meant for it.
constexpr std::chrono::milliseconds kRecheckSlice{10};

}  // namespace

int TakenEndingSignal() { return taken_ending_signal.load(); }

SharedEndings::SharedEndings() { endings_shared.store(true); }

SharedEndings::~SharedEndings() {
  endings_shared.store(false);
  const sigset_t endings = EndingSignals();
  const timespec now{0, 0};
  while (sigtimedwait(&endings, nullptr, &now) > 0) {
  }
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t endings = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &endings, &saved_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

std::unique_ptr<ChildProcess> ChildProcess::Start(const ChildSetup& setup, int& error) {
  std::vector<std::string> words = setup.argv;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  {
    const SpawnSetup spawn(setup);
    error = setup.program.empty() ? posix_spawnp(&pid, argv[0], &spawn.actions, &spawn.attributes,
                                                 argv.data(), environ)
                                  : posix_spawn(&pid, setup.program.c_str(), &spawn.actions,
                                                &spawn.attributes, argv.data(), environ);
  }
  if (error != 0) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid, ChildEndDescriptor(pid)));
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) KillAndReap({ChildEnd::Kind::kInterrupted, 0});
  if (end_fd_ >= 0) close(end_fd_);
}

ChildEnd ChildProcess::Wait(std::optional<std::chrono::milliseconds> limit, bool endings) {
  const std::optional<ChildEnd> end =
      WaitUntil(limit ? std::optional(Clock::now() + *limit) : std::nullopt, endings);
  if (!end) return KillAndReap({ChildEnd::Kind::kTimedOut, 0});
  if (end->kind == ChildEnd::Kind::kInterrupted) return KillAndReap(*end);
  return *end;
}

std::optional<ChildEnd> ChildProcess::WaitFor(std::chrono::milliseconds slice, bool endings) {
  return WaitUntil(Clock::now() + slice, endings);
}

void ChildProcess::Release() { pid_ = -1; }

std::optional<ChildEnd> ChildProcess::WaitUntil(std::optional<Clock::time_point> deadline,
                                                bool endings) {
  // The ending signals are held, so they wait in a descriptor of their own to be taken.
  const sigset_t ending_set = EndingSignals();
  const int ending_fd = endings ? signalfd(-1, &ending_set, SFD_NONBLOCK | SFD_CLOEXEC) : -1;
  const ChildSignalBlock block;
  sigset_t wake;
  if (endings) {
    wake = ending_set;
  } else {
    sigemptyset(&wake);
  }
  sigaddset(&wake, SIGCHLD);
  std::optional<ChildEnd> result;
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      pid_ = -1;
      result = EndOfStatus(status);
      break;
    }
    if (ended < 0 && errno != EINTR) {
      pid_ = -1;
      result = ChildEnd{ChildEnd::Kind::kSignalled, 0};
      break;
    }
    std::optional<Clock::duration> left;
    if (deadline) {
      left = *deadline - Clock::now();
      if (*left <= Clock::duration::zero()) break;
    }
    int signal = 0;
    if (end_fd_ >= 0 && (!endings || ending_fd >= 0)) {
      pollfd watched[2] = {{end_fd_, POLLIN, 0}, {ending_fd, POLLIN, 0}};
      const timespec wait = left ? ToTimespec(*left) : timespec{};
      if (ppoll(watched, endings ? 2 : 1, left ? &wait : nullptr, nullptr) > 0 &&
          (watched[1].revents & POLLIN) != 0) {
        signalfd_siginfo info{};
        // Another thread's wait may have taken it first.
        if (read(ending_fd, &info, sizeof info) == sizeof info) {
          signal = static_cast<int>(info.ssi_signo);
        }
      }
    } else {
      const Clock::duration slice =
          left ? std::min<Clock::duration>(*left, kRecheckSlice) : Clock::duration(kRecheckSlice);
      const timespec wait = ToTimespec(slice);
      signal = sigtimedwait(&wake, nullptr, &wait);
    }
    if (signal > 0 && signal != SIGCHLD) {
      taken_ending_signal.store(signal);
      if (endings_shared.load()) kill(getpid(), signal);
      result = ChildEnd{ChildEnd::Kind::kInterrupted, signal};
      break;
    }
  }
  if (ending_fd >= 0) close(ending_fd);
  return result;
}

ChildEnd ChildProcess::KillAndReap(ChildEnd reason) {
  kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return reason;
}

}  // namespace parayagi
