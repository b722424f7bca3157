#include "app/output_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "dialogue/command_refusal.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0) continue;
    const int opened = open("/dev/null", O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

int FinishStandardOutput(int status) {
  errno = 0;
  std::cout.flush();
  int error = std::cout.good() ? 0 : errno;
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  if (std::ferror(stdout) && error == 0) error = EIO;
  // Closing tells whether the last bytes were taken (a file on a full NFS disk, a pipe).
  if (error == 0 && close(STDOUT_FILENO) != 0 && errno != EINTR) error = errno;
  if (error == 0 && std::cout.good()) return status;
  if (error == 0) error = EIO;
  const std::string message =
      Format(Tr("die Ausgabe lässt sich nicht schreiben: %s."), {SystemErrorText(error)});
  std::fprintf(stderr, "parayagi: %s\n", message.c_str());
  return kWriteFailedStatus;
}

}  // namespace parayagi
