#include "support/pty_terminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace parayagi::testing {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

std::vector<std::string> PtyTerminal::Environment(const std::vector<std::string>& extra,
                                                  std::string_view term) {
  std::vector<std::string> env = {"TERM=" + std::string(term), "PATH=/usr/bin:/bin", "HOME=/tmp"};
  // The sanitizers of the test build must not stop at leaks of a program killed on purpose.
  if (const char* asan = std::getenv("ASAN_OPTIONS"))
    env.push_back(std::string("ASAN_OPTIONS=") + asan);
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

PtyTerminal::PtyTerminal(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, int columns, int lines)
    : screen_(columns, lines) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(lines);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);

  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (pid_ < 0) status_ = 127;
}

PtyTerminal::~PtyTerminal() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
}

void PtyTerminal::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool PtyTerminal::Pump(int timeout_ms) {
  pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  char buffer[8192];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;  // EIO: every slave side is closed
  const std::string_view bytes(buffer, static_cast<std::size_t>(got));
  output_.append(bytes);
  screen_.Feed(bytes);
  const std::string replies = screen_.TakeReplies();  // answers to the program's queries
  if (!replies.empty()) Type(replies);
  return true;
}

void PtyTerminal::Reap(bool wait) {
  if (status_ || pid_ <= 0) return;
  int raw = 0;
  const pid_t done = waitpid(pid_, &raw, wait ? 0 : WNOHANG);
  if (done != pid_) return;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

bool PtyTerminal::WaitForText(std::string_view utf8, int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!screen_.Contains(utf8)) {
    Reap(false);
    const bool got = Pump(std::min(50, MillisecondsLeft(deadline)));
    if (!got && (status_ || MillisecondsLeft(deadline) == 0)) return screen_.Contains(utf8);
  }
  text_seen_at_ = Clock::now();
  // The rest of the frame that showed the text may still be on its way (a read can end in the
  // middle of one write); take it too, so the cells and the cursor are the frame's.
  WaitForQuiet(20, 1000);
  return true;
}

bool PtyTerminal::WaitForLines(const std::vector<std::string>& lines, int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (screen_.Lines() != lines) {
    Reap(false);
    const bool got = Pump(std::min(50, MillisecondsLeft(deadline)));
    if (!got && (status_ || MillisecondsLeft(deadline) == 0)) return screen_.Lines() == lines;
  }
  WaitForQuiet(20, 1000);
  return true;
}

bool PtyTerminal::WaitForOutput(std::string_view bytes, int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (output_.find(bytes) == std::string::npos) {
    Reap(false);
    const bool got = Pump(std::min(50, MillisecondsLeft(deadline)));
    if (!got && (status_ || MillisecondsLeft(deadline) == 0)) {
      return output_.find(bytes) != std::string::npos;
    }
  }
  return true;
}

void PtyTerminal::WaitForQuiet(int quiet_ms, int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (MillisecondsLeft(deadline) > 0 && Pump(std::min(quiet_ms, MillisecondsLeft(deadline)))) {
  }
}

bool PtyTerminal::WaitForExit(int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!status_ && MillisecondsLeft(deadline) > 0) {
    Pump(std::min(50, MillisecondsLeft(deadline)));
    Reap(false);
  }
  if (!status_) return false;
  while (Pump(0)) {
  }
  return true;
}

void PtyTerminal::Resize(int columns, int lines, int x_pixels, int y_pixels) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(lines);
  size.ws_xpixel = static_cast<unsigned short>(x_pixels);
  size.ws_ypixel = static_cast<unsigned short>(y_pixels);
  ioctl(master_, TIOCSWINSZ, &size);
  screen_.Resize(columns, lines);
}

void PtyTerminal::Signal(int sig) {
  if (pid_ > 0 && !status_) kill(pid_, sig);
}

bool PtyTerminal::WaitForStop(int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  const std::string stat = "/proc/" + std::to_string(pid_) + "/stat";
  for (;;) {
    // The state is the field after the command's name in parentheses.
    std::ifstream in(stat);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T') break;
    if (status_ || MillisecondsLeft(deadline) == 0) return false;
    Pump(10);
    Reap(false);
  }
  while (Pump(0)) {
  }
  return true;
}

void PtyTerminal::OtherProgramWrites(std::string_view bytes) { screen_.Feed(bytes); }

termios PtyTerminal::Modes() const {
  termios modes{};
  tcgetattr(master_, &modes);
  return modes;
}

}  // namespace parayagi::testing
