#pragma once
// The printer as a command that is given the report on its standard input: a shell command
// line, or the print spooler started directly. The command is started at the start of each
// report and waited for at its end; its output goes to a file of its own so it cannot spoil
// the screen, and its first line joins the failure's line.
// A command that stops reading or never ends does not hold the program: while it is waited
// for, an ending signal (SIGINT, SIGTERM, SIGHUP, ...) ends the program with 128 and the
// signal, and a callback (the console's Ctrl-Break check) runs every 50 ms. The command is then
// left to finish with the bytes it got.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer/printer_device.h"
#include "platform/process/child_process.h"
#include "platform/process/temporary_directory.h"

namespace parayagi {

class CommandPrinter : public PrinterDevice {
 public:
  // `/bin/sh -c command_line`. `waiting` is called while the command is waited for and may
  // throw to end the program.
  static std::unique_ptr<CommandPrinter> ShellCommand(std::string command_line,
                                                      std::function<void()> waiting = {});
  // `program` found along PATH and started without a shell.
  static std::unique_ptr<CommandPrinter> Program(std::string program,
                                                 std::function<void()> waiting = {});

  ~CommandPrinter() override;
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  // A command that cannot be started is "not ready".
  PrinterFault Open() override;
  // A command that stopped reading has ended: one that could not run at all (status 126 or
  // 127) is "not ready", any other a write fault.
  PrinterFault Write(std::string_view bytes) override;
  // Waits for the command: status 0 is success, 126 and 127 "not ready", any other a write
  // fault.
  PrinterFault Close() override;
  std::string Problem() const override { return problem_; }

 private:
  CommandPrinter(std::vector<std::string> argv, bool search_path, std::function<void()> waiting)
      : argv_(std::move(argv)), search_path_(search_path), waiting_(std::move(waiting)) {}
  // Between two waits: ends the program on a held ending signal, else calls
  // `waiting_`; either way the command is left to run on.
  void WhileWaiting();
  // Gives up on the command: the pipe closed, the command left to finish by itself.
  void Abandon();
  [[noreturn]] void EndBySignal(int signal);
  // Closes the pipe and waits for the command; its fault, or none.
  PrinterFault Finish();
  // "Der Druckerspooler lp", or the command as set.
  std::string Name() const;

  std::vector<std::string> argv_;
  bool search_path_;
  std::function<void()> waiting_;
  int fd_ = -1;
  std::unique_ptr<ChildProcess> child_;
  std::unique_ptr<TemporaryDirectory> output_dir_;  // what the command says, while it runs
  std::string problem_;
};

}  // namespace parayagi
