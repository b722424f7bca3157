#pragma once
// Runs independent jobs (each one nec2c run, mostly) on several threads at once.

#include <cstddef>
#include <functional>

namespace parayagi {

// The cores this process may run on, at least 1.
unsigned CoreCount();

// Told to end (SIGINT, SIGTERM, SIGHUP) while jobs ran: the nec2c runs are stopped and their
// files removed; the command ends with 128 and the signal.
struct EndingDuringRuns {
  int signal;
};

// Calls job(i) once for every i below `count`, on up to `workers` threads that each take the
// next index still open; returns when all have returned. The first exception a job throws is
// thrown again here once every thread has stopped. The ending signals are held the whole time,
// so one that comes reaches a nec2c run's wait, not a thread between runs; the jobs not yet
// begun are then left out and EndingDuringRuns is thrown.
void RunInParallel(std::size_t count, unsigned workers,
                   const std::function<void(std::size_t)>& job);

}  // namespace parayagi
