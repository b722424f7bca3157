#include "platform/process/ending_signals.h"

#include <pthread.h>

namespace parayagi {
namespace {

// Told to end: held unless ignored (the dialogue's handlers take them between runs).
constexpr int kToldToEnd[] = {SIGINT, SIGTERM, SIGHUP};
// Besides the real-time signals: held only while they would kill, at their default action; one
// with a handler of its own (the dialogue's terminal restore, a fuzzer's timer) is that
// handler's. Not the program's own faults (SIGSEGV, SIGABRT, ...): those stop it where it
// stands, and what it started ends with it (ChildSetup, TemporaryDirectory).
constexpr int kKilling[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM,
                            SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};

void AddIf(sigset_t& set, int signal, bool at_default_only) {
  struct sigaction now {};
  if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;
  const bool at_default = (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_DFL;
  if (at_default || !at_default_only) sigaddset(&set, signal);
}

}  // namespace

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kToldToEnd) AddIf(set, signal, false);
  for (const int signal : kKilling) AddIf(set, signal, true);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) AddIf(set, signal, true);
  return set;
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t endings = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &endings, &saved_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace parayagi
