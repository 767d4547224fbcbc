#pragma once
// Worker threads for the refits of the simulated surveys. The surveys of one trial are
// drawn in order from the one seed; their refits do not depend on each other and run on
// several threads; their results are then read in order again. So the limits are the
// same whatever the number of threads.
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
  // `threads` workers in all, the calling thread counted: 1 runs everything on the
  // caller. Each worker owns the work areas of one fit.
  explicit RefitPool(int threads);
  ~RefitPool();
  RefitPool(const RefitPool&) = delete;
  RefitPool& operator=(const RefitPool&) = delete;

  int threads() const { return static_cast<int>(work_.size()); }

  // Calls job(context, i, work) for i = 0..count-1, spread over the workers, each call
  // with the work areas of the worker that makes it; returns when all are done.
  void run(int count, void (*job)(void* context, int i, FitWork& work), void* context);

  // The number of threads for a run: LTSHAPE_THREADS when set to 1..64, otherwise the
  // processors available, at most 8.
  static int defaultThreads();

 private:
  void workerLoop(int id);
  void drain(int id);

  std::vector<FitWork> work_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  std::uint64_t round_ = 0;
  bool stop_ = false;
  int busy_ = 0;
  // The current job; `next_` hands out the indices.
  void (*job_)(void*, int, FitWork&) = nullptr;
  void* context_ = nullptr;
  int count_ = 0;
  int next_ = 0;
};

}  // namespace vd::ltshape
