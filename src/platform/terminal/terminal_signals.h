#pragma once
// The signals that concern the terminal: a changed window size, the session hanging up, the
// program told to end, and fatal errors. The handlers only set flags and wake the key wait
// through a pipe; a fatal error first puts the terminal back the way the user had it.

#include <termios.h>

#include <string>

namespace parayagi {

struct SignalFlags {
  bool resized = false;
  bool terminated = false;   // SIGTERM
  bool hung_up = false;      // SIGHUP
  bool interrupted = false;  // SIGINT sent from outside (Ctrl-C itself arrives as a key)
};

class TerminalSignals {
 public:
  // One instance at a time. Should the program die of a fatal signal, `restore` is written
  // to `out_fd` and `modes` are set on `in_fd` before it dies.
  bool Install(int in_fd, int out_fd, const termios& modes, const std::string& restore,
               std::string& error);
  // The handlers the program had before.
  void Uninstall();
  // Readable when a signal came.
  int WakeFd() const;
  // The signals that came since the last call.
  SignalFlags Take();
};

}  // namespace parayagi
