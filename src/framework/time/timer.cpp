/*
 * Writes a countdown into a text once a second. `StartCounting` stores the moment, cancels the
 * running countdown and starts `CountDown`, which reads the clock once and then counts by game
 * time. Regained focus restarts it with the stored moment. A cancelled countdown does not raise
 * `OnCountingEnd`.
 */
#include "framework/time/timer.h"

#include <stdexcept>

#include "framework/time/time_helper.h"
#include "platform/scene/scene_tree.h"
#include "platform/text/format.h"

namespace framework {
namespace {

std::string TimeText(std::chrono::seconds left) {
  // Days are rounded down: 71 hours give "2 DAYS", while 47 hours still give "47:00:00".
  if (left >= 48h) return Format("{0} DAYS", left / 24h);
  if (left >= 1h) return Format("{0:D2}:{1:D2}:{2:D2}", left / 1h, left % 1h / 1min, left % 1min / 1s);
  return Format("{0:D2}:{1:D2}", left / 1min, left % 1min / 1s);
}

}  // namespace

void Timer::StartCounting(uint64_t availableAt, std::optional<std::string> format) {
  cachedAvailableAt = availableAt;
  if (format) outputFormat = std::move(*format);
  // The new countdown needs a fresh source, since the old one's token is now cancelled.
  std::exchange(countingAnimation, {}).Cancel();
  CountDown(countingAnimation.Token()).Detach();
}

void Timer::OnCreated() {
  GetNode().GetTree().OnFocusGained.Subscribe(this, &Timer::OnFocusGained);
}

void Timer::OnDestroyed() {
  GetNode().GetTree().OnFocusGained.UnsubscribeAll(this);
}

void Timer::OnFocusGained() {
  if (IsActiveAndEnabled()) StartCounting(cachedAvailableAt);
}

Task<> Timer::CountDown(CancellationToken token) {
  const Handle<ui::Text> timerText = GetNode().GetComponent<ui::Text>();
  if (!timerText) throw std::logic_error("The Timer on " + GetNode().GetPath() + " needs a Text beside it");

  // Each tick is due a second after the last one was due, so that late frames do not add up.
  double due = Loop::Current().Time();
  for (auto difInSec = TimeHelper::TimeUntil(*clock, cachedAvailableAt); difInSec > 0s; --difInSec) {
    timerText->SetText(Format(outputFormat, TimeText(difInSec)));
    due += 1;
    // After a tick that came 0.25 seconds late, the next wait is 0.75 seconds.
    if (!co_await UnlessCancelled(Delay(Seconds(due - Loop::Current().Time()), token))) co_return;
  }
  OnCountingEnd();
}

}  // namespace framework
