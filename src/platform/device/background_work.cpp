#include "platform/device/background_work.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct WaitingJob {
  std::function<void()> work;
  CompletionSource<> completion;
  std::exception_ptr error;

  void Run() {
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
  }

  void Report() {
    if (error) {
      completion.TryFail(error);
    } else {
      completion.TryComplete();
    }
  }
};

class SimulatedWork : public IBackgroundWork {
 public:
  Task<> Perform(std::function<void()> job) override {
    waiting.push_back({std::move(job)});
    return waiting.back().completion.GetTask();
  }

  void Poll() override {
    for (WaitingJob& job : std::exchange(waiting, {})) {
      job.Run();
      job.Report();
    }
  }

 private:
  std::vector<WaitingJob> waiting;
};

class ThreadedWork : public IBackgroundWork {
 public:
  ThreadedWork() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  Task<> Perform(std::function<void()> job) override {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::make_unique<WaitingJob>(std::move(job)));
    ++unreported;
    ++begun;
    wake.notify_one();
    return waiting.back()->completion.GetTask();
  }

  // Loading is a chain of short jobs, each begun by the report of the last. A frame for each link would add up to
  // seconds, so a frame whose reports have begun jobs stays a little for the next link. Other jobs, such as decoding
  // a picture, are no link, and are not waited for: that time belongs to the frame. What is left waits for the next.
  void Poll() override {
    const auto deadline = std::chrono::steady_clock::now() + kPollingTime;
    bool isChain = false;
    std::unique_lock lock(mutex);
    while (!finished.empty()) {
      std::unique_ptr<WaitingJob> job = std::move(finished.front());
      finished.pop_front();
      --unreported;
      const size_t begunBefore = begun;
      lock.unlock();
      std::exchange(job, nullptr)->Report();
      lock.lock();
      isChain = isChain || begun != begunBefore;
      if (unreported == 0 || std::chrono::steady_clock::now() >= deadline) return;
      if (finished.empty() && !isChain) return;
      jobFinished.wait_until(lock, deadline, [this] { return !finished.empty(); });
    }
  }

 private:
  static constexpr std::chrono::milliseconds kPollingTime{6};

  // Only the pointer to a job crosses threads: its task and its captures are the main thread's to touch.
  void Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
      std::unique_ptr<WaitingJob> job = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      job->Run();
      lock.lock();
      finished.push_back(std::move(job));
      jobFinished.notify_one();
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable jobFinished;
  std::deque<std::unique_ptr<WaitingJob>> waiting;
  std::deque<std::unique_ptr<WaitingJob>> finished;
  size_t unreported = 0;
  /// How many jobs there have ever been.
  size_t begun = 0;
  std::vector<std::jthread> threads;  // Last, so that they stop before the rest goes.
};

}  // namespace

Ref<IBackgroundWork> MakeThreadedWork() {
  return Make<ThreadedWork>();
}

Ref<IBackgroundWork> MakeSimulatedWork() {
  return Make<SimulatedWork>();
}

}  // namespace platform
