#include "reflector/dish/measured_points_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

// Why a file of this kind holds no points; empty for the kinds that are read.
std::string KindRefusal(mode_t mode) {
  if (S_ISDIR(mode)) return "ist ein Verzeichnis, keine Datei.";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "ist ein Gerät, keine Datei.";
  if (S_ISSOCK(mode)) return "ist ein Socket, keine Datei.";
  return {};
}

FitRefusal Unreadable(int error) {
  return FitRefusal{"lässt sich nicht lesen: " + SystemErrorText(error) + "."};
}

}  // namespace

std::variant<std::string, FitRefusal> ReadMeasuredFile(const std::string& path) {
  // Looked at before it is opened: opening some devices already does something.
  struct stat seen {};
  if (stat(path.c_str(), &seen) != 0) return Unreadable(errno);
  if (std::string kind = KindRefusal(seen.st_mode); !kind.empty()) return FitRefusal{kind};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  // And again as opened, in case the name changed hands in between.
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    const int error = errno;
    close(fd);
    return Unreadable(error);
  }
  if (std::string kind = KindRefusal(opened.st_mode); !kind.empty()) {
    close(fd);
    return FitRefusal{kind};
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      return Unreadable(error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMostMeasuredBytes) {
      close(fd);
      return FitRefusal{"ist größer als 1 MB (höchstens " + std::to_string(kMostMeasuredBytes) +
                        " Bytes)."};
    }
  }
  close(fd);
  return text;
}

}  // namespace parayagi
