#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

// What the signal handlers may touch: plain flags and buffers, set up before they run.
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_terminated = 0;
volatile std::sig_atomic_t g_hung_up = 0;
volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_suspended = 0;
volatile std::sig_atomic_t g_continued = 0;
int g_wake[2] = {-1, -1};
int g_in_fd = -1;
int g_out_fd = -1;
termios g_modes{};
std::array<char, 512> g_restore{};
std::size_t g_restore_length = 0;

constexpr int kWatched[] = {SIGWINCH, SIGTERM, SIGHUP, SIGINT, SIGTSTP, SIGCONT};
// Faults of the program itself: the instruction repeats when the handler returns.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
// Signals whose default action ends the program, sent to it (or raised by abort).
constexpr int kDeadly[] = {SIGABRT, SIGPIPE, SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM,
                           SIGPROF, SIGXCPU, SIGXFSZ, SIGSTKFLT, SIGPWR,  SIGIO};
struct sigaction g_previous[NSIG];
bool g_taken[NSIG] = {};

bool IsFault(int sig) {
  return std::find(std::begin(kFaults), std::end(kFaults), sig) != std::end(kFaults);
}

void Wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(g_wake[1], &byte, 1);
  errno = saved;
}

void OnSignal(int sig) {
  switch (sig) {
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGTERM:
      g_terminated = 1;
      break;
    case SIGHUP:
      g_hung_up = 1;
      break;
    case SIGINT:
      g_interrupted = 1;
      break;
    case SIGTSTP:
      g_suspended = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      break;
  }
  Wake();
}

void OnDeadly(int sig, siginfo_t* info, void*) {
  [[maybe_unused]] const ssize_t ignored = write(g_out_fd, g_restore.data(), g_restore_length);
  tcsetattr(g_in_fd, TCSANOW, &g_modes);
  sigaction(sig, &g_previous[sig], nullptr);
  // A fault repeats when the handler returns, now reaching the previous handler; a signal
  // that was sent is sent again, and kills once the handler has returned.
  if (!IsFault(sig) || info->si_code <= 0) raise(sig);
}

bool MakePipe() {
  if (g_wake[0] >= 0) return true;
  if (pipe(g_wake) != 0) return false;
  for (int fd : g_wake) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

// Every signal that kills the program and that it may catch.
std::vector<int> DeadlySignals() {
  std::vector<int> signals(std::begin(kFaults), std::end(kFaults));
  signals.insert(signals.end(), std::begin(kDeadly), std::end(kDeadly));
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  return signals;
}

void Catch(int sig, const struct sigaction& action) {
  g_taken[sig] = sigaction(sig, &action, &g_previous[sig]) == 0;
}

}  // namespace

bool TerminalSignals::Install(int in_fd, int out_fd, const termios& modes, std::string_view restore,
                              std::string& error) {
  if (!MakePipe()) {
    const int error_number = errno;
    error = Format(Tr("Signale lassen sich nicht einrichten: %s"), {SystemErrorText(error_number)});
    return false;
  }
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_modes = modes;
  SetRestore(restore);
  g_resized = 0;
  g_terminated = 0;
  g_hung_up = 0;
  g_interrupted = 0;
  g_suspended = 0;
  g_continued = 0;

  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = &OnSignal;
  action.sa_flags = SA_RESTART;
  for (int sig : kWatched) Catch(sig, action);

  struct sigaction deadly {};
  sigemptyset(&deadly.sa_mask);
  deadly.sa_sigaction = &OnDeadly;
  deadly.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (int sig : DeadlySignals()) {
    // A signal the user's shell ignores (nohup, say) stays ignored.
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    Catch(sig, deadly);
  }
  return true;
}

void TerminalSignals::SetRestore(std::string_view restore) {
  // No handler may read the bytes half written.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  g_restore_length = std::min(restore.size(), g_restore.size());
  std::memcpy(g_restore.data(), restore.data(), g_restore_length);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void TerminalSignals::Uninstall() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_taken[sig]) sigaction(sig, &g_previous[sig], nullptr);
    g_taken[sig] = false;
  }
}

int TerminalSignals::WakeFd() const { return g_wake[0]; }

SignalFlags TerminalSignals::Take() {
  char drain[64];
  while (read(g_wake[0], drain, sizeof drain) > 0) {
  }
  SignalFlags flags;
  flags.resized = g_resized != 0;
  flags.terminated = g_terminated != 0;
  flags.hung_up = g_hung_up != 0;
  flags.interrupted = g_interrupted != 0;
  flags.suspended = g_suspended != 0;
  flags.continued = g_continued != 0;
  g_resized = 0;
  g_suspended = 0;
  g_continued = 0;
  return flags;
}

void TerminalSignals::Stop() { raise(SIGSTOP); }

}  // namespace parayagi
