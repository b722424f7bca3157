#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace parayagi {
namespace {

// What the signal handlers may touch: plain flags and buffers, set up before they run.
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_terminated = 0;
volatile std::sig_atomic_t g_hung_up = 0;
volatile std::sig_atomic_t g_interrupted = 0;
int g_wake[2] = {-1, -1};
int g_in_fd = -1;
int g_out_fd = -1;
termios g_modes{};
std::array<char, 256> g_restore{};
std::size_t g_restore_length = 0;

constexpr int kWatched[] = {SIGWINCH, SIGTERM, SIGHUP, SIGINT};
constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[64];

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
    default:
      break;
  }
  Wake();
}

void OnFatal(int sig, siginfo_t* info, void*) {
  [[maybe_unused]] const ssize_t ignored = write(g_out_fd, g_restore.data(), g_restore_length);
  tcsetattr(g_in_fd, TCSANOW, &g_modes);
  sigaction(sig, &g_previous[sig], nullptr);
  // A fault repeats when the handler returns, now reaching the previous handler; a signal
  // that was sent is sent again.
  if (info->si_code <= 0 || sig == SIGABRT) raise(sig);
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

}  // namespace

bool TerminalSignals::Install(int in_fd, int out_fd, const termios& modes,
                              const std::string& restore, std::string& error) {
  if (!MakePipe()) {
    error = std::string("Signale lassen sich nicht einrichten: ") + std::strerror(errno);
    return false;
  }
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_modes = modes;
  g_restore_length = std::min(restore.size(), g_restore.size());
  std::memcpy(g_restore.data(), restore.data(), g_restore_length);
  g_resized = 0;
  g_terminated = 0;
  g_hung_up = 0;
  g_interrupted = 0;

  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = &OnSignal;
  action.sa_flags = SA_RESTART;
  for (int sig : kWatched) sigaction(sig, &action, &g_previous[sig]);

  struct sigaction fatal {};
  sigemptyset(&fatal.sa_mask);
  fatal.sa_sigaction = &OnFatal;
  fatal.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (int sig : kFatal) sigaction(sig, &fatal, &g_previous[sig]);
  return true;
}

void TerminalSignals::Uninstall() {
  for (int sig : kWatched) sigaction(sig, &g_previous[sig], nullptr);
  for (int sig : kFatal) sigaction(sig, &g_previous[sig], nullptr);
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
  g_resized = 0;
  return flags;
}

}  // namespace parayagi
