#pragma once
// Running the program as a script would: the built program (or a shell script around it) with
// standard input from /dev/null and its outputs caught in pipes; and the command line in this
// process, its outputs caught in strings.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace parayagi::testing {

struct ProgramRun {
  int status;  // the exit status, or 128 and the signal, as a shell says it; -1: not started
  std::string out;
  std::string err;
};

// `argv[0]` is the program's file. With `own_session` it runs in a session of its own, without
// a controlling terminal. It gets this process's environment without the locale's variables
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so that it speaks German whatever the tests' locale,
// and then `locale`'s "NAME=value" entries.
ProgramRun RunWithPipes(std::vector<std::string> argv, bool own_session,
                        const std::vector<std::string>& locale = {});

// The same with every signal at its default action (as a shell's foreground job starts), and
// `meanwhile` called with the program's pid while it runs (to signal it, say). Its outputs are
// read once that returns, so they must fit a pipe.
ProgramRun RunWithPipes(std::vector<std::string> argv, bool own_session,
                        const std::function<void(pid_t)>& meanwhile);

// The PATH of the tests, where nec2c is found.
std::string SystemPath();

struct CommandOutcome {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// RunCommandLine with `arguments` (the program name left out) and nec2c looked for in `path`.
CommandOutcome RunCommand(const std::vector<std::string>& arguments,
                          const std::string& path = SystemPath());

}  // namespace parayagi::testing
