#include "platform/terminal/terminal_columns.h"

#include <sys/ioctl.h>

namespace parayagi {

int TerminalColumns(int fd) {
  winsize size{};
  return ioctl(fd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace parayagi
