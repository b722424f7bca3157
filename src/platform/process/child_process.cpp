#include "platform/process/child_process.h"

#include <atomic>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace parayagi {
namespace {

// Set once from whichever thread took the signal; read by the others.
std::atomic<int> taken_ending_signal{0};
// Whether a taken ending signal is sent on to the other waits (SharedEndings).
std::atomic<bool> endings_shared{false};

// Everything the new process needs, made before it is forked: between fork and exec a
// process of several threads may only make system calls, no allocation.
struct SpawnPlan {
  std::vector<std::string> words;
  std::vector<char*> argv;
  std::string program;  // the file to run, found along PATH where asked
  int input_fd;
  std::string output;
  bool dies_with_starter;
};

// The first executable `name` along PATH, as execvp would take it; empty when there is none.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view directories = path != nullptr ? path : "/bin:/usr/bin";
  for (;;) {
    const std::size_t colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    const std::string candidate =
        (directory.empty() ? std::string(".") : std::string(directory)) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) return {};
    directories.remove_prefix(colon + 1);
  }
}

void MoveTo(int fd, int target) {
  if (fd != target) {
    dup2(fd, target);
    close(fd);
  }
}

// In the new process: standard input, output and error as planned, a fresh signal state, the
// death signal, then the program. Returns only when that cannot start, with the errno value.
int BecomeChild(const SpawnPlan& plan, pid_t starter) {
  if (plan.dies_with_starter) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The starter may have died before that took effect.
    if (getppid() != starter) return ECHILD;
  }
  if (plan.input_fd >= 0) {
    dup2(plan.input_fd, STDIN_FILENO);
  } else {
    MoveTo(open("/dev/null", O_RDONLY), STDIN_FILENO);
  }
  const int output = plan.output.empty()
                         ? open("/dev/null", O_WRONLY)
                         : open(plan.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (output < 0) return errno;
  MoveTo(output, STDOUT_FILENO);
  dup2(STDOUT_FILENO, STDERR_FILENO);
  struct sigaction fresh {};
  fresh.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &fresh, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(plan.program.c_str(), plan.argv.data(), environ);
  return errno;
}

// The new process's pid, or -1 with the errno value in `error`.
pid_t Spawn(const SpawnPlan& plan, int& error) {
  // The new process tells why it could not start through this pipe, closed by its exec.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = errno;
    return -1;
  }
  // No handler of this program may run in the new process before its signals are reset.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t starter = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    const int reason = BecomeChild(plan, starter);
    [[maybe_unused]] const ssize_t told = write(report[1], &reason, sizeof reason);
    _exit(127);
  }
  error = errno;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return -1;
  }
  int reason = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &reason, sizeof reason)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (got != sizeof reason) return pid;
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  error = reason;
  return -1;
}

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

std::unique_ptr<ChildProcess> ChildProcess::Start(const ChildSetup& setup, int& error) {
  SpawnPlan plan{setup.argv,
                 {},
                 setup.program,
                 setup.input_fd,
                 setup.output.string(),
                 setup.dies_with_starter};
  for (std::string& word : plan.words) plan.argv.push_back(word.data());
  plan.argv.push_back(nullptr);
  if (plan.program.empty() && !plan.words.empty()) plan.program = FindProgram(plan.words[0]);
  if (plan.program.empty()) {
    error = ENOENT;
    return nullptr;
  }
  error = 0;
  const pid_t pid = Spawn(plan, error);
  if (pid < 0) return nullptr;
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
