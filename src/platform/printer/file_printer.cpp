#include "platform/printer/file_printer.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/printer/device_writes.h"
#include "platform/process/system_error_text.h"

namespace parayagi {

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

PrinterFault FilePrinter::Open() {
  do {
    fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ < 0 ? Failed(errno) : PrinterFault::kNone;
}

PrinterFault FilePrinter::Write(std::string_view bytes) {
  int error = 0;
  const PrinterFault fault = WriteAll(fd_, bytes, error);
  return fault == PrinterFault::kNone ? fault : Failed(error);
}

PrinterFault FilePrinter::Close() {
  const int fd = fd_;
  fd_ = -1;
  // After EINTR the descriptor is closed all the same on Linux; nothing is lost by it.
  if (close(fd) != 0 && errno != EINTR) return Failed(errno);
  return PrinterFault::kNone;
}

PrinterFault FilePrinter::Failed(int error) {
  problem_ =
      Format(Tr("Der Drucker \"%s\" (PARAYAGI_PRINTER): %s."), {path_, SystemErrorText(error)});
  return FaultOfErrno(error);
}

}  // namespace parayagi
