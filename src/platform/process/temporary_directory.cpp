#include "platform/process/temporary_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

constexpr const char* kSystemTemporary = "/tmp";

// The directory made under `parent`, or empty with errno set.
std::string MakeUnder(const std::string& parent, std::string_view prefix) {
  std::string pattern = parent + "/" + std::string(prefix) + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// --- the keeper: a forked copy of a process that may have several threads, so it makes only
// system calls and allocates nothing ---

// Removes what `directory_fd` holds (it is closed), with the folders in it; false when
// something stayed.
bool EmptyDirectory(int directory_fd) {
  alignas(8) char entries[4096];
  bool emptied = true;
  for (;;) {
    const long got = syscall(SYS_getdents64, directory_fd, entries, sizeof entries);
    if (got <= 0) break;
    for (long at = 0; at < got;) {
      // struct linux_dirent64: inode, offset, record length, type, name.
      unsigned short length;
      std::memcpy(&length, entries + at + 16, sizeof length);
      const unsigned char type = static_cast<unsigned char>(entries[at + 18]);
      const char* name = entries + at + 19;
      at += length;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      if (type == DT_DIR) {
        const int inner = openat(directory_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (inner >= 0) emptied = EmptyDirectory(inner) && emptied;
        if (unlinkat(directory_fd, name, AT_REMOVEDIR) != 0) emptied = false;
      } else if (unlinkat(directory_fd, name, 0) != 0) {
        emptied = false;
      }
    }
  }
  close(directory_fd);
  return emptied;
}

[[noreturn]] void KeepWatch(int watched_fd, const char* path) {
  // Nothing of the program's: no descriptor but the pipe, no signal but SIGKILL (a Ctrl-C at
  // the terminal reaches the whole process group), so it ends only after the program.
  dup2(watched_fd, STDIN_FILENO);
  if (syscall(SYS_close_range, 1U, ~0U, 0U) != 0) {
    for (int fd = 1; fd < 1024; ++fd) close(fd);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &ignore, nullptr);
  char byte;
  while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
  }
  // The program has removed it, or died: then a nec2c it ran may still be writing there for
  // the moment its own death signal takes.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) break;
    if (EmptyDirectory(fd) && rmdir(path) == 0) break;
    const timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
  }
  _exit(0);
}

// The keeper's pid, and the pipe's end it watches in `fd`; -1 when it cannot start.
pid_t StartKeeper(const std::string& path, int& fd) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  // No handler of this program may run in the copy.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t pid = fork();
  if (pid == 0) KeepWatch(ends[0], path.c_str());
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(ends[0]);
  if (pid < 0) {
    close(ends[1]);
    return -1;
  }
  fd = ends[1];
  return pid;
}

}  // namespace

std::unique_ptr<TemporaryDirectory> TemporaryDirectory::Make(std::string_view prefix,
                                                             const char* tmpdir_setting,
                                                             std::string& error) {
  std::string made;
  if (tmpdir_setting != nullptr && *tmpdir_setting != '\0') {
    made = MakeUnder(tmpdir_setting, prefix);
  }
  if (made.empty()) made = MakeUnder(kSystemTemporary, prefix);
  if (made.empty()) {
    error = std::string("kein temporäres Verzeichnis (TMPDIR oder ") + kSystemTemporary +
            "): " + SystemErrorText(errno);
    return nullptr;
  }
  int keeper_fd = -1;
  const pid_t keeper = StartKeeper(made, keeper_fd);
  return std::unique_ptr<TemporaryDirectory>(new TemporaryDirectory(made, keeper, keeper_fd));
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;  // a destructor must not throw; a leftover is only untidy
  std::filesystem::remove_all(path_, ignored);
  if (keeper_ < 0) return;
  close(keeper_fd_);
  while (waitpid(keeper_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace parayagi
