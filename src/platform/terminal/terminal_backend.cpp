#include "platform/terminal/terminal_backend.h"

#include <cstdlib>

#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/tty_terminal.h"

namespace parayagi {

std::unique_ptr<TerminalBackend> TerminalBackend::Open(int in_fd, int out_fd,
                                                       const TerminalOptions& options,
                                                       std::string& error) {
  TerminalCaps caps =
      LoadTerminalCaps(std::getenv("TERM"), AnnouncesTrueColor(std::getenv("COLORTERM")));
  return TtyTerminal::Open(in_fd, out_fd, options, std::move(caps), error);
}

}  // namespace parayagi
