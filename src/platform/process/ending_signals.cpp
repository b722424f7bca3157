#include "platform/process/ending_signals.h"

#include <pthread.h>

namespace parayagi {
namespace {

// Besides the real-time signals. Not the program's own faults (SIGSEGV, SIGABRT, ...): those
// stop it where it stands, and what it started ends with it (ChildSetup, TemporaryDirectory).
constexpr int kEndings[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1,
                            SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
                            SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,    SIGSTKFLT};

void AddUnlessIgnored(sigset_t& set, int signal) {
  struct sigaction now {};
  if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&set, signal);
}

}  // namespace

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndings) AddUnlessIgnored(set, signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) AddUnlessIgnored(set, signal);
  return set;
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t endings = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &endings, &saved_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace parayagi
