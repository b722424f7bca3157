#include "platform/printer/command_printer.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "platform/printer/device_writes.h"

extern char** environ;

namespace parayagi {
namespace {

constexpr const char* kShell = "/bin/sh";

// What a shell or spawner reports when a command cannot be executed or found.
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// The command starts with its standard input on `input`, output to /dev/null, and the
// signal state of a fresh process, whatever this one has set up for the terminal.
class SpawnSetup {
 public:
  explicit SpawnSetup(int input) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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

PrinterFault FaultOfStatus(int status) {
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    if (code == 0) return PrinterFault::kNone;
    if (code == kCannotExecute || code == kNotFound) return PrinterFault::kNotReady;
  }
  return PrinterFault::kWriteFault;
}

}  // namespace

std::unique_ptr<CommandPrinter> CommandPrinter::ShellCommand(std::string command_line) {
  return std::unique_ptr<CommandPrinter>(
      new CommandPrinter({"sh", "-c", std::move(command_line)}, false));
}

std::unique_ptr<CommandPrinter> CommandPrinter::Program(std::string program) {
  return std::unique_ptr<CommandPrinter>(new CommandPrinter({std::move(program)}, true));
}

CommandPrinter::~CommandPrinter() { Finish(); }

PrinterFault CommandPrinter::Open() {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return FaultOfErrno(errno);
  std::vector<char*> argv;
  for (std::string& arg : argv_) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int error;
  {
    const SpawnSetup setup(pipe_ends[0]);
    error = search_path_ ? posix_spawnp(&child_, argv[0], &setup.actions, &setup.attributes,
                                        argv.data(), environ)
                         : posix_spawn(&child_, kShell, &setup.actions, &setup.attributes,
                                       argv.data(), environ);
  }
  close(pipe_ends[0]);
  if (error != 0) {
    close(pipe_ends[1]);
    child_ = -1;
    return PrinterFault::kNotReady;
  }
  fd_ = pipe_ends[1];
  return PrinterFault::kNone;
}

PrinterFault CommandPrinter::Write(std::string_view bytes) {
  const PrinterFault fault = WriteAll(fd_, bytes);
  if (fault == PrinterFault::kNone) return fault;
  return Finish() == PrinterFault::kNotReady ? PrinterFault::kNotReady : fault;
}

PrinterFault CommandPrinter::Close() { return Finish(); }

PrinterFault CommandPrinter::Finish() {
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (child_ < 0) return PrinterFault::kNone;
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  child_ = -1;
  return waited < 0 ? FaultOfErrno(errno) : FaultOfStatus(status);
}

}  // namespace parayagi
