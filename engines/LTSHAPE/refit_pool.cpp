/*
 * Shares out item indices from one counter under a mutex and runs the job on each with the lock
 * released. start() resets the counters, publish() raises the limit below which indices may be
 * taken, and finish() lifts it to the full count, helps and waits. The job and counters are
 * shared, so one job must be finished before the next start().
 */
#include "refit_pool.h"

#include <algorithm>
#include <cstdlib>

namespace vd::ltshape {

namespace {
constexpr int kMostThreads = 8;
}

RefitPool::RefitPool(int threads) : work_(threads < 1 ? 1 : threads) {
  workers_.reserve(work_.size() - 1);
  // With 4 threads, ids 1 to 3 get a thread and work_[0] stays with the caller of finish().
  for (int id = 1; id < threads; ++id) workers_.emplace_back([this, id] { workerLoop(id); });
}

RefitPool::~RefitPool() {
  {
    // Set under the mutex, so a worker about to sleep cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  items_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int RefitPool::threadsFor(const cpu_set_t& cpus) {
  const int n = CPU_COUNT(&cpus);
  return std::clamp(n, 1, kMostThreads);
}

int RefitPool::defaultThreads() {
  if (const char* v = std::getenv("LTSHAPE_THREADS")) {
    // Unparsable text gives 0 and falls through, as does 65; 16 is accepted despite kMostThreads.
    const long n = std::strtol(v, nullptr, 10);
    if (n >= 1 && n <= 64) return static_cast<int>(n);
  }
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return threadsFor(cpus);
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : std::min<int>(static_cast<int>(n), kMostThreads);
}

bool RefitPool::makeOne(std::unique_lock<std::mutex>& lock, int id) {
  if (next_ >= ready_) return false;
  const int i = next_++;
  // Counted before unlocking, so finish() cannot see the last index taken and think its item done.
  ++making_;
  const Job job = job_;
  void* const context = context_;
  lock.unlock();
  job(context, i, work_[static_cast<std::size_t>(id)]);
  lock.lock();
  --making_;
  if (next_ >= count_ && making_ == 0) done_.notify_one();
  return true;
}

// A worker makes the items handed over, whichever job they belong to, and otherwise waits
// for some: between jobs no item is ready, so a worker never touches a job that finish()
// has returned from.
void RefitPool::workerLoop(int id) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    items_.wait(lock, [&] { return stop_ || next_ < ready_; });
    if (stop_) return;
    makeOne(lock, id);
  }
}

void RefitPool::start(int count, Job job, void* context) {
  std::lock_guard<std::mutex> lock(mutex_);
  job_ = job;
  context_ = context;
  count_ = count < 0 ? 0 : count;
  ready_ = 0;
  next_ = 0;
}

void RefitPool::publish(int ready) {
  int added;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The limit never moves back: publish(2) after publish(3) adds nothing.
    ready = std::clamp(ready, ready_, count_);
    added = ready - ready_;
    ready_ = ready;
  }
  if (workers_.empty() || added == 0) return;
  if (added == 1) items_.notify_one();
  else items_.notify_all();
}

void RefitPool::finish() {
  if (workers_.empty()) {
    for (int i = 0; i < count_; ++i) job_(context_, i, work_[0]);
    return;
  }
  publish(count_);
  std::unique_lock<std::mutex> lock(mutex_);
  // When this ends, workers may still be busy with earlier items.
  while (makeOne(lock, 0)) {
  }
  // Every item handed out and made.
  done_.wait(lock, [&] { return next_ >= count_ && making_ == 0; });
}

void RefitPool::run(int count, Job job, void* context) {
  start(count, job, context);
  finish();
}

}  // namespace vd::ltshape
