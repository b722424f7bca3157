#include "platform/process/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/system_error_text.h"

namespace parayagi {

std::variant<std::string, ReadFailure> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadFailure{SystemErrorText(errno)};
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    return ReadFailure{SystemErrorText(EISDIR)};
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return ReadFailure{SystemErrorText(error)};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxReadBytes) {
      ::close(fd);
      return ReadFailure{"größer als 16 MiB"};
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace parayagi
