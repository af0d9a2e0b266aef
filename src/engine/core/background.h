#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/service.h"

namespace pg {

// Short work beside the frame. A job is joined at the start of the next frame, so a run does not depend on how fast
// the machine is. A job must not touch objects or look up services; hand it what it needs.
class BackgroundJobs : public System {
 public:
  // Can be awaited.
  class Job {
   public:
    bool IsCompleted() const { return *completed; }

   private:
    friend class BackgroundJobs;
    std::shared_ptr<bool> completed = std::make_shared<bool>(false);
  };

  ~BackgroundJobs() override { Finish(); }

  Job Run(std::function<void()> work) { return running.emplace_back(std::thread(std::move(work)), Job()).second; }

  void Finish() {
    for (auto& [thread, job] : running) {
      thread.join();
      *job.completed = true;
    }
    running.clear();
  }

 private:
  void OnInput() override { Finish(); }

  std::vector<std::pair<std::thread, Job>> running;
};

}  // namespace pg
