#include "nec/parallel_runs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/process/child_process.h"

namespace parayagi {

unsigned CoreCount() {
  // The cores this process may run on (taskset, a container's share), not all the machine has:
  // more nec2c runs than those would only wait for each other.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void RunInParallel(std::size_t count, unsigned workers,
                   const std::function<void(std::size_t)>& job) {
  // Taken before the threads start, so that they begin with the same signals held.
  const EndingSignalsHeld held;
  const SharedEndings shared;
  std::atomic<std::size_t> next{0};
  std::mutex failure_lock;
  std::exception_ptr failure;
  auto work = [&] {
    for (std::size_t i = next++; i < count && TakenEndingSignal() == 0; i = next++) {
      try {
        job(i);
      } catch (...) {
        const std::lock_guard<std::mutex> hold(failure_lock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const std::size_t threads = std::min<std::size_t>(std::max(1u, workers), count);
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();  // this thread is one of the workers
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
  if (const int signal = TakenEndingSignal()) throw EndingDuringRuns{signal};
}

}  // namespace parayagi
