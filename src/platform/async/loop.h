#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/async/coroutine.h"
#include "platform/async/retainer.h"

namespace platform {

/// Game time. Takes `500ms`, `2s` and `Seconds(config.duration)` alike.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

namespace detail {
class FrameWaiter;
}

/// Something that the loop advances once a frame, such as a tween.
class Ticker : public virtual Object {
 public:
  /// Gives false when it is done; the loop then lets go of it.
  virtual bool Tick(float deltaTime) = 0;
};

/// Game time, and everything that waits for it. A loop is the current one of its thread for as long as it lives, which
/// is how a coroutine finds it. The host calls `Update`, `Animate` and `EndFrame` once a frame, in that order.
class Loop {
 public:
  Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop();

  /// Throws if this thread has no loop.
  static Loop& Current();

  /// From `Shutdown` on, no coroutine resumes and no scope guard or token callback runs.
  static bool IsShuttingDown();

  /// Begins a frame of `elapsed` seconds, scaled by the time scale, and resumes the waits that are due.
  void Update(double elapsed);
  /// Advances the tickers.
  void Animate();
  /// Resumes the end-of-frame waits.
  void EndFrame();

  /// Destroys the tasks that still wait, and breaks the ownership cycles that are left. The destructor does so too.
  void Shutdown();

  void Add(Ref<Ticker> ticker) { tickers.push_back(std::move(ticker)); }

  /// Scaled seconds: of this frame, and since the start.
  float DeltaTime() const { return deltaTime; }
  double Time() const { return time; }
  uint64_t FrameCount() const { return frameCount; }

  double GetTimeScale() const { return timeScale; }
  void SetTimeScale(double scale) { timeScale = scale; }

  /// Coroutines that have started and not yet ended.
  size_t LiveTaskCount() const { return coroutines.Count(); }
  size_t TickerCount() const { return tickers.size(); }

 private:
  friend class detail::Coroutine;
  friend class detail::FrameWaiter;
  friend class Retainer;

  static void ResumeDue(detail::IntrusiveList<detail::Waiter>& waiters);

  Loop* outer;
  bool shuttingDown = false;
  double timeScale = 1;
  double time = 0;
  float deltaTime = 0;
  uint64_t frameCount = 0;
  detail::IntrusiveList<detail::Coroutine> coroutines;
  detail::IntrusiveList<detail::Waiter> updateWaiters;
  detail::IntrusiveList<detail::Waiter> endOfFrameWaiters;
  detail::IntrusiveList<Retainer> retainers;
  std::vector<Ref<Ticker>> tickers;
};

}  // namespace platform
