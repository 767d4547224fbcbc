#include "refit_pool.h"

#include <algorithm>
#include <cstdlib>

namespace vd::ltshape {

namespace {
constexpr int kMostThreads = 8;
}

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
  items_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int RefitPool::threadsFor(const cpu_set_t& cpus) {
  const int n = CPU_COUNT(&cpus);
  return std::clamp(n, 1, kMostThreads);
}

int RefitPool::defaultThreads() {
  if (const char* v = std::getenv("LTSHAPE_THREADS")) {
    const long n = std::strtol(v, nullptr, 10);
    if (n >= 1 && n <= 64) return static_cast<int>(n);
  }
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return threadsFor(cpus);
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : std::min<int>(static_cast<int>(n), kMostThreads);
}

// Takes ready items of the current job until none is left. A worker also waits for
// items still to be published; the caller (id 0), which publishes them, does not.
void RefitPool::drain(int id) {
  for (;;) {
    int i;
    Job job;
    void* context;
    bool last;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (id != 0) items_.wait(lock, [&] { return stop_ || next_ < ready_ || next_ >= count_; });
      if (stop_ || next_ >= ready_) return;
      i = next_++;
      last = next_ == count_;
      job = job_;
      context = context_;
    }
    // The workers still waiting for an item have none to wait for.
    if (last) items_.notify_all();
    job(context, i, work_[static_cast<std::size_t>(id)]);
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

void RefitPool::start(int count, Job job, void* context) {
  std::lock_guard<std::mutex> lock(mutex_);
  job_ = job;
  context_ = context;
  count_ = count < 0 ? 0 : count;
  ready_ = 0;
  next_ = 0;
  if (workers_.empty()) return;
  ++round_;
  start_.notify_all();
}

void RefitPool::publish(int ready) {
  int added;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready = std::clamp(ready, ready_, count_);
    added = ready - ready_;
    ready_ = ready;
  }
  if (workers_.empty() || added == 0) return;
  if (added == 1) items_.notify_one();
  else items_.notify_all();
}

void RefitPool::finish() {
  publish(count_);
  if (workers_.empty()) {
    for (int i = 0; i < count_; ++i) job_(context_, i, work_[0]);
    return;
  }
  drain(0);
  std::unique_lock<std::mutex> lock(mutex_);
  // Every index handed out, and every worker that woke for this round finished.
  done_.wait(lock, [&] { return next_ >= count_ && busy_ == 0; });
}

void RefitPool::run(int count, Job job, void* context) {
  start(count, job, context);
  finish();
}

}  // namespace vd::ltshape
