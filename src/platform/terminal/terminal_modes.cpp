#include "platform/terminal/terminal_modes.h"

#include <cerrno>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/system_error_text.h"

namespace parayagi {

bool TerminalModes::Enter(int fd, std::string& error) {
  if (tcgetattr(fd, &saved_) != 0) {
    const int error_number = errno;
    error =
        Format(Tr("Das Terminal lässt sich nicht einrichten: %s"), {SystemErrorText(error_number)});
    return false;
  }
  raw_ = saved_;
  termios& raw = raw_;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSADRAIN, &raw) != 0) {
    const int error_number = errno;
    error =
        Format(Tr("Das Terminal lässt sich nicht einrichten: %s"), {SystemErrorText(error_number)});
    return false;
  }
  fd_ = fd;
  return true;
}

void TerminalModes::Reenter() const {
  if (fd_ >= 0) tcsetattr(fd_, TCSADRAIN, &raw_);
}

void TerminalModes::Restore() const {
  if (fd_ >= 0) tcsetattr(fd_, TCSADRAIN, &saved_);
}

}  // namespace parayagi
