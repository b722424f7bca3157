/*
 * Checks that CoreCount follows the calling thread's affinity mask, and that RunInParallel runs
 * each job once and rethrows a job's exception only when the other jobs are done.
 */
#include "nec/parallel_runs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace parayagi {
namespace {

// Under taskset or in a container's share of the machine, the workers are as many as the cores
// the program may use.
TEST(CoreCount, FollowsTheCoresTheProgramMayRunOn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int first = 0;
  while (!CPU_ISSET(first, &before)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned limited = CoreCount();
  // Put back before the counts are compared, because the second CoreCount needs the full mask and
  // threads started later inherit it.
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(limited, 1u);
  EXPECT_EQ(CoreCount(), static_cast<unsigned>(CPU_COUNT(&before)));
}

TEST(RunInParallel, EveryJobOnceAndTheFirstFailureThrownAfterAllStopped) {
  // Atomic, as four workers write to the counters at once.
  std::vector<std::atomic<int>> runs(50);
  RunInParallel(runs.size(), 4, [&](std::size_t i) { ++runs[i]; });
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);

  std::atomic<int> finished{0};
  EXPECT_THROW(RunInParallel(20, 4,
                             [&](std::size_t i) {
                               if (i == 3) throw std::runtime_error("nec2c");
                               ++finished;
                             }),
               std::runtime_error);
  // 20 jobs less the throwing job 3: a failure does not cancel the rest.
  EXPECT_EQ(finished, 19);
}

}  // namespace
}  // namespace parayagi
