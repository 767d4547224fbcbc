#include "refit_pool.h"

#include <cstdlib>

namespace vd::ltshape {

RefitPool::RefitPool(int threads) : work_(threads < 1 ? 1 : threads) {
  workers_.reserve(work_.size() - 1);
  for (int id = 1; id < threads; ++id) workers_.emplace_back([this, id] { workerLoop(id); });
}

RefitPool::~RefitPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int RefitPool::defaultThreads() {
  if (const char* v = std::getenv("LTSHAPE_THREADS")) {
    const long n = std::strtol(v, nullptr, 10);
    if (n >= 1 && n <= 64) return static_cast<int>(n);
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n > 8 ? 8 : static_cast<int>(n);
}

// Takes indices of the current job until none is left.
void RefitPool::drain(int id) {
  for (;;) {
    int i;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count_) return;
      i = next_++;
    }
    job_(context_, i, work_[id]);
  }
}

void RefitPool::workerLoop(int id) {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
      ++busy_;
    }
    drain(id);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

void RefitPool::run(int count, void (*job)(void*, int, FitWork&), void* context) {
  if (workers_.empty()) {
    for (int i = 0; i < count; ++i) job(context, i, work_[0]);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = job;
    context_ = context;
    count_ = count;
    next_ = 0;
    ++round_;
  }
  start_.notify_all();
  drain(0);
  std::unique_lock<std::mutex> lock(mutex_);
  // Every index handed out, and every worker that woke for this round finished.
  done_.wait(lock, [&] { return next_ >= count_ && busy_ == 0; });
}

}  // namespace vd::ltshape
