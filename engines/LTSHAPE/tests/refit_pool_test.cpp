// The refits' worker threads: as many as the processors the calling thread may run on
// (its CPU set, as taskset confines it), at most 8, and every item of a job made once,
// never before it was handed over.
// Expected values: by hand (the CPU sets are made by the test).
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "refit_pool.h"

namespace {

using vd::ltshape::FitWork;
using vd::ltshape::RefitPool;

cpu_set_t cpuSet(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int c : cpus) CPU_SET(c, &set);
  return set;
}

// LTSHAPE_THREADS unset for the life of the object.
struct NoThreadsVariable {
  std::optional<std::string> kept;
  NoThreadsVariable() {
    if (const char* v = std::getenv("LTSHAPE_THREADS")) kept = v;
    unsetenv("LTSHAPE_THREADS");
  }
  ~NoThreadsVariable() {
    if (kept) setenv("LTSHAPE_THREADS", kept->c_str(), 1);
  }
};

TEST(RefitThreads, AsManyAsTheProcessorsOfTheCpuSetAtMostEight) {
  struct Case {
    std::vector<int> cpus;
    int threads;
  } cases[] = {{{0}, 1},          {{5}, 1},         {{0, 1}, 2},       {{2, 5}, 2},
               {{0, 1, 2, 3}, 4}, {{4, 5, 6, 7}, 4}, {{0, 2, 4, 6, 8, 10, 12, 14}, 8},
               {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 8}, {{}, 1}};
  for (const Case& c : cases) EXPECT_EQ(RefitPool::threadsFor(cpuSet(c.cpus)), c.threads) << c.cpus.size();
}

// A thread confined to some of the processors this one may use (as `taskset -c` does)
// starts as many threads as it may use; LTSHAPE_THREADS still decides where it is set.
TEST(RefitThreads, FollowTheCallingThreadsCpuSet) {
  const NoThreadsVariable unset;
  cpu_set_t mine;
  CPU_ZERO(&mine);
  ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
  std::vector<int> allowed;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &mine)) allowed.push_back(c);
  ASSERT_FALSE(allowed.empty());
  for (std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{3}, allowed.size()}) {
    if (n > allowed.size()) continue;
    const cpu_set_t confined = cpuSet(std::vector<int>(allowed.begin(), allowed.begin() + static_cast<long>(n)));
    int chosen = 0, started = 0;
    std::thread t([&] {
      if (sched_setaffinity(0, sizeof confined, &confined) != 0) return;
      chosen = RefitPool::defaultThreads();
      started = RefitPool(chosen).threads();
    });
    t.join();
    const int expected = n > 8 ? 8 : static_cast<int>(n);
    EXPECT_EQ(chosen, expected) << n << " processors";
    EXPECT_EQ(started, expected) << n << " processors";
  }
  setenv("LTSHAPE_THREADS", "3", 1);
  int chosen = 0;
  std::thread t([&] {
    const cpu_set_t one = cpuSet({allowed.front()});
    if (sched_setaffinity(0, sizeof one, &one) == 0) chosen = RefitPool::defaultThreads();
  });
  t.join();
  EXPECT_EQ(chosen, 3);
}

// Items handed over one at a time while workers already make the earlier ones (as the
// surveys are drawn): each made once, none before it was handed over, all before
// finish() returns; a pool makes several jobs one after another.
TEST(RefitThreads, EveryItemMadeOnceAfterItWasHandedOver) {
  struct Job {
    std::vector<std::atomic<int>> made;
    std::atomic<int> handedOver{0};
    std::atomic<int> early{0};
    explicit Job(int n) : made(static_cast<std::size_t>(n)) {}
    static void make(void* context, int i, FitWork&) {
      auto& job = *static_cast<Job*>(context);
      if (i >= job.handedOver.load()) ++job.early;
      ++job.made[static_cast<std::size_t>(i)];
    }
  };
  for (int threads : {1, 2, 5}) {
    RefitPool pool(threads);
    for (int count : {0, 1, 40, 1000}) {
      for (int round = 0; round < 3; ++round) {
        Job job(count);
        pool.start(count, &Job::make, &job);
        for (int i = 0; i < count; ++i) {
          job.handedOver = i + 1;
          pool.publish(i + 1);
          if (i % 7 == 0) std::this_thread::yield();
        }
        pool.finish();
        int once = 0;
        for (auto& m : job.made) once += m.load() == 1 ? 1 : 0;
        EXPECT_EQ(once, count) << threads << " threads, " << count << " items";
        EXPECT_EQ(job.early.load(), 0) << threads << " threads, " << count << " items";
      }
      // All handed over at once.
      Job job(count);
      pool.run(count, &Job::make, &job);
      int once = 0;
      for (auto& m : job.made) once += m.load() == 1 ? 1 : 0;
      EXPECT_EQ(once, count);
    }
  }
}

}  // namespace
