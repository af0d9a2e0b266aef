#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pg::backend {

// Threads for work that is too slow for the service's own. The destructor finishes what is queued.
class WorkQueue {
 public:
  explicit WorkQueue(int threadCount) {
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this](std::stop_token stop) { Run(stop); });
  }

  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
    posted.notify_one();
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !queue.empty(); })) {
      const auto work = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      work();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<std::function<void()>> queue;
  std::vector<std::jthread> threads;
};

}  // namespace pg::backend
