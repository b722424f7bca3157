#include "support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/command_line.h"

extern char** environ;

namespace parayagi::testing {
namespace {

std::string Drain(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  ssize_t got = 0;
  while ((got = read(fd, buffer.data(), buffer.size())) > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// This process's environment without the locale's variables, then `locale`.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& locale) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG") {
      entries.emplace_back(text);
    }
  }
  entries.insert(entries.end(), locale.begin(), locale.end());
  return entries;
}

}  // namespace

namespace {

ProgramRun Run(std::vector<std::string> argv, bool own_session,
               const std::vector<std::string>& locale,
               const std::function<void(pid_t)>& meanwhile) {
  std::vector<char*> words;
  for (std::string& word : argv) words.push_back(word.data());
  words.push_back(nullptr);
  std::vector<std::string> environment = EnvironmentWith(locale);
  std::vector<char*> variables;
  for (std::string& entry : environment) variables.push_back(entry.data());
  variables.push_back(nullptr);
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0) return {-1, {}, {}};
  if (pipe(err_pipe) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return {-1, {}, {}};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  short flags = own_session ? POSIX_SPAWN_SETSID : 0;
  if (meanwhile) {
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    flags |= POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  }
  posix_spawnattr_setflags(&attributes, flags);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv.front().c_str(), &actions, &attributes, words.data(),
                                  variables.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned == 0 && meanwhile) meanwhile(pid);
  // The outputs are small; the pipes hold them while the other is read.
  ProgramRun run{-1, Drain(out_pipe[0]), Drain(err_pipe[0])};
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid) {
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return run;
}

}  // namespace

ProgramRun RunWithPipes(std::vector<std::string> argv, bool own_session,
                        const std::vector<std::string>& locale) {
  return Run(std::move(argv), own_session, locale, nullptr);
}

ProgramRun RunWithPipes(std::vector<std::string> argv, bool own_session,
                        const std::function<void(pid_t)>& meanwhile) {
  return Run(std::move(argv), own_session, {}, meanwhile);
}

std::string SystemPath() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

CommandOutcome RunCommand(const std::vector<std::string>& arguments, const std::string& path) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status = RunCommandLine(arguments, out, err, path);
  return {status, out.str(), err.str()};
}

}  // namespace parayagi::testing
