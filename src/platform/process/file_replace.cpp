#include "platform/process/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/process/ending_signals.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

// The limits of Linux's file systems: links followed in one path, bytes of one name.
constexpr int kMostLinks = 40;
constexpr std::size_t kLongestName = NAME_MAX;
constexpr std::string_view kTemporaryEnd = ".XXXXXX";

// A file's mode when it is new: what the umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool StartsWithFolder(std::string_view path, std::string_view folder) {
  return path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

// The file a name stands for once its symbolic links are followed (it need not exist yet).
struct Target {
  std::string path;
  bool through_proc = false;  // a link of /proc was on the way: an open file's name
  int error = 0;
};

Target FollowLinks(const std::string& path) {
  Target target{path, StartsWithFolder(path, "/proc")};
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (lstat(target.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
      target.error = length < 0 ? errno : ENAMETOOLONG;
      return target;
    }
    link.resize(static_cast<std::size_t>(length));
    target.path = link.starts_with('/') ? link : DirectoryOf(target.path) + "/" + link;
    target.through_proc = target.through_proc || StartsWithFolder(target.path, "/proc");
  }
  target.error = ELOOP;
  return target;
}

// /dev holds devices; only its shared-memory folder is a place for files.
bool AmongTheDevices(const std::string& directory) {
  const std::unique_ptr<char, decltype(&free)> real(realpath(directory.c_str(), nullptr), &free);
  if (!real) return false;  // the write itself says what is wrong with it
  return StartsWithFolder(real.get(), "/dev") && !StartsWithFolder(real.get(), "/dev/shm");
}

std::string WriteAndClose(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return SystemErrorText(error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // A full disk may only show when the blocks are allocated at the flush.
  if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    close(fd);
    return SystemErrorText(error);
  }
  if (close(fd) != 0 && errno != EINTR) return SystemErrorText(errno);
  return {};
}

// A device, a pipe or an open file: nothing to keep, so written where it is.
std::string WriteInPlace(const std::string& path, std::string_view bytes, int flags) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
  if (fd < 0) return SystemErrorText(errno);
  return WriteAndClose(fd, bytes);
}

std::string WriteBesideAndRename(const std::string& path, std::string_view bytes,
                                 const struct stat* existing) {
  const std::string directory = DirectoryOf(path);
  if (AmongTheDevices(directory))
    return "in /dev stehen nur Geräte, dort wird keine Datei angelegt";
  // Short enough for any legal name: the temporary name shortens the file's own.
  std::string temporary = directory + "/." +
                          NameOf(path).substr(0, kLongestName - 1 - kTemporaryEnd.size()) +
                          std::string(kTemporaryEnd);
  // Held, so that being told to end cannot leave the temporary file behind.
  const EndingSignalsHeld held;
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return SystemErrorText(errno);
  if (existing != nullptr) {
    // Root replacing a user's file leaves it the user's; anybody else cannot, and need not.
    [[maybe_unused]] const int ignored = fchown(fd, existing->st_uid, existing->st_gid);
  }
  if (fchmod(fd, existing != nullptr ? existing->st_mode & 07777 : NewFileMode()) != 0) {
    const int error = errno;
    close(fd);
    unlink(temporary.c_str());
    return SystemErrorText(error);
  }
  std::string problem = WriteAndClose(fd, bytes);
  if (problem.empty() && rename(temporary.c_str(), path.c_str()) != 0) {
    problem = SystemErrorText(errno);
  }
  if (!problem.empty()) unlink(temporary.c_str());
  return problem;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return SystemErrorText(EISDIR);
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
    return WriteInPlace(path, bytes, 0);
  }
  if (exists && !S_ISREG(existing.st_mode)) {
    return "das ist weder eine Datei noch ein Zeichengerät oder eine Pipe";
  }
  const Target target = FollowLinks(path);
  if (target.error != 0) return SystemErrorText(target.error);
  // Appended, as the shell's ">>" would have it; after its ">" the file is empty anyway.
  if (exists && target.through_proc) return WriteInPlace(path, bytes, O_APPEND);
  return WriteBesideAndRename(target.path, bytes, exists ? &existing : nullptr);
}

}  // namespace parayagi
