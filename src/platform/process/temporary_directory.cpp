#include "platform/process/temporary_directory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/process/child_process.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

constexpr const char* kSystemTemporary = "/tmp";
constexpr std::chrono::seconds kKeeperLimit{5};

// The keeper: a shell that waits for the end of its input, which only this program holds, and
// then removes the directory ($1) should it still be there, the program having died. A nec2c
// of the program's may still be writing there for the moment its own death signal takes. The
// keeper outlives the program, so the signals that reach the whole process group (Ctrl-C)
// leave it waiting.
constexpr const char* kKeeperScript =
    "trap '' HUP INT QUIT TERM USR1 USR2 ALRM PIPE TSTP TTIN TTOU\n"
    "while read -r line; do :; done\n"
    "tries=0\n"
    "while [ -e \"$1\" ] && [ $tries -lt 100 ]; do\n"
    "  rm -rf -- \"$1\" 2>/dev/null || sleep 0.02\n"
    "  tries=$((tries + 1))\n"
    "done\n";

// The directory made under `parent`, or empty with errno set.
std::string MakeUnder(const std::string& parent, std::string_view prefix) {
  std::string pattern = parent + "/" + std::string(prefix) + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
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
  // Without a keeper (no shell, no process left) the directory still goes with the object.
  int ends[2] = {-1, -1};
  std::unique_ptr<ChildProcess> keeper;
  if (pipe2(ends, O_CLOEXEC) == 0) {
    int ignored = 0;
    keeper = ChildProcess::Start(
        {{"sh", "-c", kKeeperScript, "parayagi-keeper", made}, "/bin/sh", ends[0], {}, false},
        ignored);
    close(ends[0]);
    if (!keeper) close(std::exchange(ends[1], -1));
  }
  return std::unique_ptr<TemporaryDirectory>(
      new TemporaryDirectory(made, std::move(keeper), ends[1]));
}

TemporaryDirectory::TemporaryDirectory(std::filesystem::path path,
                                       std::unique_ptr<ChildProcess> keeper, int keeper_fd)
    : path_(std::move(path)), keeper_(std::move(keeper)), keeper_fd_(keeper_fd) {}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;  // a destructor must not throw; a leftover is only untidy
  std::filesystem::remove_all(path_, ignored);
  if (keeper_fd_ >= 0) close(keeper_fd_);
  // It ends as soon as it sees the end of its input; killed should it not.
  if (keeper_) keeper_->Wait(kKeeperLimit, false);
}

}  // namespace parayagi
