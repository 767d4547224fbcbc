#pragma once
// Worker threads for the refits of the simulated surveys. The surveys of one trial are
// drawn in order from the one seed; their refits do not depend on each other and run on
// several threads, each as soon as its survey is drawn, while the calling thread draws
// the next; their results are then read in order again. So the limits are the same
// whatever the number of threads.
#include <sched.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "fit.h"

namespace vd::ltshape {

class RefitPool {
 public:
  using Job = void (*)(void* context, int i, FitWork& work);

  // `threads` workers in all, the calling thread counted: 1 runs everything on the
  // caller. Each worker owns the work areas of one fit.
  explicit RefitPool(int threads);
  ~RefitPool();
  RefitPool(const RefitPool&) = delete;
  RefitPool& operator=(const RefitPool&) = delete;

  int threads() const { return static_cast<int>(work_.size()); }

  // A job over `count` items that the caller makes one after another: start() begins
  // it, publish(n) hands items 0..n-1 to the workers (each call of job(context, i,
  // work) with the work areas of the worker that makes it, in order of i as workers
  // come free), finish() hands over the rest, takes items itself until none is left and
  // returns when all are done. Without workers finish() makes every item, in order.
  void start(int count, Job job, void* context);
  void publish(int ready);
  void finish();
  // start, publish and finish at once: all items ready.
  void run(int count, Job job, void* context);

  // The number of threads for a run: LTSHAPE_THREADS when set to 1..64, otherwise the
  // processors this thread may run on (its CPU set, as taskset or a container confines
  // it), at most 8.
  static int defaultThreads();
  // The same for a given CPU set (no LTSHAPE_THREADS): its processors, 1 to 8.
  static int threadsFor(const cpu_set_t& cpus);

 private:
  void workerLoop(int id);
  // Makes one item if one is ready (true), with the lock held on entry and on return.
  bool makeOne(std::unique_lock<std::mutex>& lock, int id);

  std::vector<FitWork> work_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable items_, done_;
  bool stop_ = false;
  // The current job; `next_` hands out the indices below `ready_`; `making_` items are
  // being made.
  Job job_ = nullptr;
  void* context_ = nullptr;
  int count_ = 0;
  int ready_ = 0;
  int next_ = 0;
  int making_ = 0;
};

}  // namespace vd::ltshape
