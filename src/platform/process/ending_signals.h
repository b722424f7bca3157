#pragma once
// The signals that end this program from outside: SIGINT, SIGTERM, SIGHUP and every other one
// whose default action kills (SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, the real-time ones, ...).
// While a run has files to remove or a child to stop, they are held back, so that the run can
// tidy up before the program ends.

#include <signal.h>

namespace parayagi {

// The set as the program stands now: a signal it ignores (nohup's SIGHUP, a shell's ignored
// SIGPIPE) is left out and stays ignored, and so is one beyond SIGINT, SIGTERM and SIGHUP that
// has a handler of its own.
sigset_t EndingSignals();

// The ending signals held back while it lives (on this thread, and on the threads it starts):
// ChildProcess::Wait takes them. One that came and was not taken strikes when the hold ends.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace parayagi
