#include "raw_pty.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace parayagi::bench {

RawPty::RawPty(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               int columns, int lines, int cell_width, int cell_height)
    : started(Clock::now()), last_byte_(started) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(lines);
  size.ws_xpixel = static_cast<unsigned short>(columns * cell_width);
  size.ws_ypixel = static_cast<unsigned short>(lines * cell_height);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
}

RawPty::~RawPty() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void RawPty::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool RawPty::Pump(int timeout_ms) {
  pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  char buffer[65536];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;
  last_byte_ = Clock::now();
  output_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

bool RawPty::WaitForOutput(std::string_view text, std::size_t from, int timeout_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (output_.find(text, from) == std::string::npos) {
    if (Clock::now() > deadline) return false;
    if (!Pump(50) && reaped_) return false;
  }
  return true;
}

Clock::time_point RawPty::WaitForQuiet(int quiet_ms) {
  while (Pump(quiet_ms)) {
  }
  return last_byte_;
}

void RawPty::WaitForExit() {
  pollfd fd = {master_, POLLIN, 0};
  while (poll(&fd, 1, 10000) > 0 && Pump(0)) {
  }
  waitpid(pid_, nullptr, 0);
  reaped_ = true;
}

}  // namespace parayagi::bench
