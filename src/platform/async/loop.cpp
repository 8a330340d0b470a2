/*
 * Runs a thread's frames. Loops on one thread nest like a stack linked through `outer`, so the
 * latest must be destroyed first. `Update` moves the clock before it looks at its waiters,
 * `Animate` uses the delta that `Update` set, and both wait queues go through `ResumeDue`.
 */
#include "platform/async/loop.h"

#include <stdexcept>

#include "platform/async/waits.h"
#include "platform/log/log.h"

namespace platform {
namespace {

thread_local Loop* current = nullptr;

}  // namespace

void Retainer::Retain() {
  if (current && !IsLinked()) current->retainers.PushBack(*this);
}

Loop::Loop() : outer(std::exchange(current, this)) {}

Loop::~Loop() {
  Shutdown();
  current = outer;
}

Loop& Loop::Current() {
  if (!current) throw std::logic_error("Tasks and tweens run on a Loop, and this thread has none");
  return *current;
}

bool Loop::IsShuttingDown() {
  return current && current->shuttingDown;
}

void Loop::Update(double elapsed) {
  ++frameCount;
  time += elapsed * timeScale;
  deltaTime = static_cast<float>(elapsed * timeScale);
  ResumeDue(updateWaiters);
}

void Loop::Animate() {
  // A tick may add tickers; those start in the next frame.
  for (size_t i = 0, count = tickers.size(); i < count; ++i) {
    // Stays false if `Tick` throws, so a failing ticker is logged once and dropped.
    bool running = false;
    try {
      running = tickers[i]->Tick(deltaTime);
    } catch (...) {
      LogUnhandled();
    }
    // The slot is null before the ticker dies, since its destructor may call `Add` and reallocate
    // the vector.
    if (!running) std::exchange(tickers[i], nullptr).reset();
  }
  std::erase(tickers, nullptr);
}

void Loop::EndFrame() {
  ResumeDue(endOfFrameWaiters);
}

// Works on a batch, so a wait queued by a resumed coroutine is first looked at in the next call.
void Loop::ResumeDue(detail::IntrusiveList<detail::Waiter>& waiters) {
  detail::IntrusiveList<detail::Waiter> batch;
  waiters.MoveTo(batch);
  while (detail::Waiter* waiter = batch.PopFront()) {
    if (static_cast<detail::FrameWaiter*>(waiter)->IsDue()) {
      waiter->Wake();
    } else {
      waiters.PushBack(*waiter);
    }
  }
}

void Loop::Shutdown() {
  shuttingDown = true;
  // Whatever is released here may have a destructor that adds to any of the three.
  while (!coroutines.IsEmpty() || !tickers.empty() || !retainers.IsEmpty()) {
    while (detail::Coroutine* coroutine = coroutines.PopFront()) coroutine->frame.destroy();
    std::exchange(tickers, {}).clear();
    while (Retainer* retainer = retainers.PopFront()) retainer->ReleaseRetained();
  }
}

}  // namespace platform
