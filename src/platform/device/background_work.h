#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/async/object.h"
#include "platform/async/task.h"

namespace platform {

/// Runs slow work, such as reading and decoding, off the main thread:
///   auto image = co_await work->Run([bytes] { return Decode(bytes); });
/// A job may touch only what it captured: no nodes, tasks or events. It is destroyed on the main thread. Its result, or
/// its exception, arrives at the start of a later frame.
class IBackgroundWork : public virtual Object {
 public:
  virtual Task<> Perform(std::function<void()> job) = 0;

  /// Completes the jobs that have finished. The engine calls it once a frame.
  virtual void Poll() = 0;

  template <class Job, class Result = std::invoke_result_t<Job&>>
  Task<Result> Run(Job job) {
    if constexpr (std::is_void_v<Result>) {
      co_await Perform(std::move(job));
    } else {
      auto result = std::make_shared<std::optional<Result>>();
      co_await Perform([result, job = std::move(job)]() mutable { result->emplace(job()); });
      co_return std::move(**result);
    }
  }
};

/// A few threads. Destroying it waits for the jobs that are running and drops the rest.
Ref<IBackgroundWork> MakeThreadedWork();

/// No threads: Poll runs the waiting jobs in order, so that a run can be repeated.
Ref<IBackgroundWork> MakeSimulatedWork();

}  // namespace platform
