#include "platform/printer/command_printer.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/console/program_ending.h"
#include "platform/printer/device_writes.h"
#include "platform/process/program_message.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

constexpr const char* kShell = "/bin/sh";
constexpr std::chrono::milliseconds kWaitSlice{50};
// Ended by a signal: 128 and its number, as the terminal's own endings.
constexpr int kSignalStatusBase = 128;

// What a shell or spawner reports when a command cannot be executed or found.
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// What a command's ending says, as the end of a sentence naming it.
std::string EndReason(const ChildEnd& end) {
  if (end.kind == ChildEnd::Kind::kExited) {
    if (end.code == kNotFound) return "wurde nicht gefunden";
    if (end.code == kCannotExecute) return "lässt sich nicht ausführen";
    return "endete mit Status " + std::to_string(end.code);
  }
  return "wurde durch das Signal " + std::to_string(end.code) + " beendet";
}

PrinterFault FaultOfEnd(const ChildEnd& end) {
  if (end.kind == ChildEnd::Kind::kExited) {
    if (end.code == 0) return PrinterFault::kNone;
    if (end.code == kCannotExecute || end.code == kNotFound) return PrinterFault::kNotReady;
  }
  return PrinterFault::kWriteFault;
}

}  // namespace

std::unique_ptr<CommandPrinter> CommandPrinter::ShellCommand(std::string command_line,
                                                             std::function<void()> waiting) {
  return std::unique_ptr<CommandPrinter>(
      new CommandPrinter({"sh", "-c", std::move(command_line)}, false, std::move(waiting)));
}

std::unique_ptr<CommandPrinter> CommandPrinter::Program(std::string program,
                                                        std::function<void()> waiting) {
  return std::unique_ptr<CommandPrinter>(
      new CommandPrinter({std::move(program)}, true, std::move(waiting)));
}

// A report left open (the program ends midway) is not waited for: the command finishes with
// what it got, and no wait that could throw runs in a destructor.
CommandPrinter::~CommandPrinter() { Abandon(); }

PrinterFault CommandPrinter::Open() {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
    problem_ = Name() + ": " + SystemErrorText(errno) + ".";
    return FaultOfErrno(errno);
  }
  int error = 0;
  // What the command says goes to a file of its own, off the screen, for the failure's line.
  std::string ignored;
  output_dir_ = TemporaryDirectory::Make("parayagi-print", std::getenv("TMPDIR"), ignored);
  const std::filesystem::path said =
      output_dir_ ? output_dir_->Path() / "said.txt" : std::filesystem::path();
  // A report the program left open is printed all the same: the command may outlive it.
  child_ =
      ChildProcess::Start({argv_, search_path_ ? "" : kShell, pipe_ends[0], said, false}, error);
  close(pipe_ends[0]);
  if (!child_) {
    close(pipe_ends[1]);
    problem_ = search_path_ && error == ENOENT
                   ? Name() + " ist nicht installiert (Debian-Paket cups-client)."
                   : Name() + " lässt sich nicht starten: " + SystemErrorText(error) + ".";
    return PrinterFault::kNotReady;
  }
  fd_ = pipe_ends[1];
  // Writes that would block come back, so the wait for a full pipe stays interruptible.
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return PrinterFault::kNone;
}

PrinterFault CommandPrinter::Write(std::string_view bytes) {
  int error = 0;
  const EndingSignalsHeld held;
  const PrinterFault fault = WriteAll(fd_, bytes, error, [this] { WhileWaiting(); });
  if (fault == PrinterFault::kNone) return fault;
  const std::string reason = SystemErrorText(error);
  if (Finish() == PrinterFault::kNotReady) return PrinterFault::kNotReady;
  if (problem_.empty()) problem_ = Name() + " nimmt den Bericht nicht an: " + reason + ".";
  return fault;
}

PrinterFault CommandPrinter::Close() { return Finish(); }

PrinterFault CommandPrinter::Finish() {
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (!child_) return PrinterFault::kNone;
  std::optional<ChildEnd> end;
  {
    const EndingSignalsHeld held;
    while (!(end = child_->WaitFor(kWaitSlice, true))) WhileWaiting();
    if (end->kind == ChildEnd::Kind::kInterrupted) EndBySignal(end->code);
  }
  child_.reset();
  const PrinterFault fault = FaultOfEnd(*end);
  if (fault != PrinterFault::kNone) {
    const std::string said =
        output_dir_ ? FirstLineOfFile(output_dir_->Path() / "said.txt") : std::string();
    problem_ = Name() + " " + EndReason(*end) + (said.empty() ? "." : ": " + said);
  }
  output_dir_.reset();
  return fault;
}

void CommandPrinter::WhileWaiting() {
  const sigset_t endings = EndingSignals();
  const timespec no_wait{};
  const int signal = sigtimedwait(&endings, nullptr, &no_wait);
  if (signal > 0) EndBySignal(signal);
  if (!waiting_) return;
  try {
    waiting_();
  } catch (...) {
    Abandon();
    throw;
  }
}

void CommandPrinter::Abandon() {
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (child_) child_->Release();
  child_.reset();
  // The command may still write there; its words are not needed any more.
  output_dir_.reset();
}

void CommandPrinter::EndBySignal(int signal) {
  Abandon();
  throw ProgramEnding{kSignalStatusBase + signal};
}

std::string CommandPrinter::Name() const {
  return search_path_ ? "Der Druckerspooler " + argv_[0]
                      : "Der Druckbefehl \"" + argv_[2] + "\" (PARAYAGI_PRINTER)";
}

}  // namespace parayagi
