/*
 * Runs tweens on the game loop. The public objects hold their run weakly, so settings and commands
 * do nothing once it is gone. On each tick `Advance` uses up the delay, passes the rest to `Play`,
 * and settles the outcome when `Play` gives back leftover time. A progress run turns elapsed time
 * into an eased fraction for a callback; a sequence advances its steps itself and hands what one
 * group leaves to the next. The node helpers at the end are built on progress runs.
 */
#include "platform/anim/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace platform::anim {

/// The running side of a `Tween`. The loop owns it, or else the sequence that took it over.
class TweenRun : public Ticker {
 public:
  explicit TweenRun(Destructible& owner) : owner(&owner) {}

  // A step answers false without advancing: its time comes from its sequence, and no frame may
  // count twice.
  bool Tick(float deltaTime) final { return !isStep && !Advance(deltaTime); }

  /// Once the tween is over, gives what it did not use of `time`.
  std::optional<double> Advance(double time) {
    // A destroyed owner is noticed before anything plays, because the callbacks may refer to it.
    if (!owner && !std::exchange(over, true)) finished.TryCancel();
    if (over) return time;

    // With 0.1 s of delay left and a frame of 0.25 s, `waited` is 0.1 and the other 0.15 s goes to
    // `Play` at once.
    const double waited = std::min(delay, time);
    delay -= waited;
    if (delay > 0) return std::nullopt;
    try {
      const std::optional<double> left = Play(time - waited);
      // A callback inside `Play` may have killed or completed this run already, so `over` is
      // tested again to keep the end from being announced twice.
      if (left && !std::exchange(over, true)) {
        // Copied, since the callback may replace `onComplete` while it runs.
        if (const auto callback = onComplete) (*callback)();
        finished.TryComplete(true);
      }
      return left;
    } catch (...) {
      over = true;
      finished.TryComplete(false);
      throw;
    }
  }

  bool IsActive() const { return !over && owner; }

  virtual void Kill() {
    if (!std::exchange(over, true)) finished.TryComplete(false);
  }

  void Complete() {
    // Infinite time uses up the delay and any finite number of passes. An endless tween gives
    // nothing back and is killed instead.
    if (!Advance(std::numeric_limits<double>::infinity())) Kill();
  }

  CompletionSource<bool> finished;
  std::optional<Handler<>> onComplete;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool isStep = false;

 private:
  virtual std::optional<double> Play(double time) = 0;

  Handle<Destructible> owner;
  bool over = false;
};

namespace {

// Frame times add up with rounding errors; without this a tween could run one frame too long.
constexpr double kTimeTolerance = 1e-6;

class ProgressRun : public TweenRun {
 public:
  ProgressRun(Destructible& owner, double duration, std::function<void(float)> apply)
      : TweenRun(owner), duration(std::max(duration, 0.0)), apply(std::move(apply)) {}

 private:
  std::optional<double> Play(double time) override {
    if (loops == kForever && (duration == 0 || std::isinf(time))) return std::nullopt;
    elapsed += time;
    // Ends on a fraction of exactly 1 in the last pass. A finite run of zero duration ends here
    // too, before the division below.
    if (loops != kForever && elapsed + kTimeTolerance >= duration * loops) {
      Show(loops - 1, 1);
      return std::max(elapsed - duration * loops, 0.0);
    }
    // With a duration of 0.5 and 1.2 s elapsed, `passes` is 2.4: the third pass, index 2, at 0.4.
    const double passes = elapsed / duration;
    Show(static_cast<int64_t>(passes), static_cast<float>(passes - std::floor(passes)));
    return std::nullopt;
  }

  void Show(int64_t pass, float fraction) const {
    // Passes count from 0, so the odd ones run backwards: a Yoyo of 2 loops ends on pass 1 at
    // fraction 0, back where it started.
    const bool backwards = loopMode == LoopMode::Yoyo && pass % 2 == 1;
    apply(Eased(ease, backwards ? 1 - fraction : fraction));
  }

  double duration;
  double elapsed = 0;
  std::function<void(float)> apply;
};

class SequenceRun : public TweenRun {
 public:
  using TweenRun::TweenRun;

  void Add(Ref<TweenRun> step, bool joinsLast) {
    if (!step) return;
    // From here on the loop no longer advances the step, and `groups` keeps it alive.
    step->isStep = true;
    if (!joinsLast || groups.empty()) groups.emplace_back();
    groups.back().push_back(std::move(step));
  }

  void Kill() override {
    TweenRun::Kill();
    // Steps get no time of their own, so one left out here could keep its task pending for ever.
    for (const auto& group : groups) {
      for (const auto& step : group) step->Kill();
    }
  }

 private:
  std::optional<double> Play(double time) override {
    // A step's callback may kill or complete this very sequence.
    for (; current < groups.size() && IsActive(); ++current) {
      std::optional<double> left = time;
      // A finished step gives back all of `time`, so the smallest leftover belongs to the slowest
      // step: of 0.04 and 0.07, 0.04 goes on to the next group. The vector is a copy, since a
      // callback may add steps.
      for (const auto& step : std::vector(groups[current])) {
        const std::optional<double> unused = step->Advance(time);
        left = left && unused ? std::min(left, unused) : std::nullopt;
      }
      if (!left) return std::nullopt;
      time = *left;
    }
    return time;
  }

  std::vector<std::vector<Ref<TweenRun>>> groups;
  size_t current = 0;
};

}  // namespace

Tween::Tween(const Ref<TweenRun>& started) : run(started), finished(started->finished.GetTask()) {
  Loop::Current().Add(started);
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto running = run.lock()) running->ease = ease;
  return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
  if (const auto running = run.lock()) running->delay = std::max(delay.count(), 0.0);
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  if (count < 1 && count != kForever) throw std::invalid_argument("A tween runs at least once, or kForever");
  if (const auto running = run.lock()) {
    running->loops = count;
    running->loopMode = mode;
  }
  return *this;
}

Tween Tween::OnComplete(Handler<> handler) const {
  if (const auto running = run.lock()) running->onComplete = std::move(handler);
  return *this;
}

bool Tween::IsActive() const {
  const auto running = run.lock();
  return running && running->IsActive();
}

void Tween::Kill() const {
  if (const auto running = run.lock()) running->Kill();
}

void Tween::Complete() const {
  if (const auto running = run.lock()) running->Complete();
}

Sequence::Sequence(Destructible& owner) : Tween(Make<SequenceRun>(owner)), owner(&owner) {}

Sequence Sequence::Append(const Tween& step) const {
  if (const auto running = run.lock()) static_cast<SequenceRun&>(*running).Add(step.run.lock(), false);
  return *this;
}

Sequence Sequence::Join(const Tween& step) const {
  if (const auto running = run.lock()) static_cast<SequenceRun&>(*running).Add(step.run.lock(), true);
  return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
  // The owner may be gone, so activity is checked before `*owner` is used.
  return IsActive() ? Append(TweenProgress(*owner, interval, [](float) {})) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!IsActive()) return *this;
  return Append(TweenProgress(*owner, 0s, [](float) {}).OnComplete(Handler<>(std::move(callback))));
}

Tween TweenProgress(Destructible& owner, Seconds duration, std::function<void(float)> apply) {
  return Tween(Make<ProgressRun>(owner, duration.count(), std::move(apply)));
}

uint64_t Between(uint64_t from, uint64_t to, float progress) {
  if (progress >= 1) return to;
  // Unsigned numbers can't go below 0, so the span is taken upwards and then added or subtracted:
  // 10 to 4 at 0.5 gives 10 - 3 = 7.
  const uint64_t span = std::max(from, to) - std::min(from, to);
  const auto covered = static_cast<uint64_t>(static_cast<double>(span) * Clamp01(progress));
  return from < to ? from + covered : from - covered;
}

Tween MoveTo(Node& node, Vec2 position, Seconds duration) {
  return TweenTo(
      node, [&node] { return node.GetPosition(); }, [&node](Vec2 at) { node.SetPosition(at); }, position, duration);
}

Tween MoveToWorld(Node& node, Vec2 worldPosition, Seconds duration) {
  return TweenTo(
      node, [&node] { return node.GetWorldPosition(); }, [&node](Vec2 at) { node.SetWorldPosition(at); }, worldPosition,
      duration);
}

Tween ScaleTo(Node& node, Vec2 scale, Seconds duration) {
  return TweenTo(node, [&node] { return node.GetScale(); }, [&node](Vec2 to) { node.SetScale(to); }, scale, duration);
}

Tween ScaleXTo(Node& node, float scaleX, Seconds duration) {
  // Reads y afresh each time, so that a change made to it meanwhile is kept.
  const auto set = [&node](float x) { node.SetScale({x, node.GetScale().y}); };
  return TweenTo(node, [&node] { return node.GetScale().x; }, set, scaleX, duration);
}

Tween FadeTo(Node& node, float opacity, Seconds duration) {
  return TweenTo(
      node, [&node] { return node.GetOpacity(); }, [&node](float to) { node.SetOpacity(to); }, opacity, duration);
}

Tween RotateTo(Node& node, float degrees, Seconds duration) {
  return TweenTo(
      node, [&node] { return node.GetRotation(); }, [&node](float to) { node.SetRotation(to); }, degrees, duration);
}

Tween RotateBy(Node& node, float degrees, Seconds duration) {
  return TweenProgress(node, duration, [&node, degrees, from = std::optional<float>()](float progress) mutable {
    // Kept from the first move, so that each angle is worked out from the start and rounding
    // errors don't add up.
    if (!from) from = node.GetRotation();
    node.SetRotation(*from + degrees * progress);
  });
}

Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
  // Whole swings, at least 2: 10 a second for 0.25 s gives 2.5, cut down to 2.
  const float swings = std::max(std::floor(static_cast<float>(vibrato * duration.count())), 2.0f);
  const auto apply = [=, &node, from = std::optional<Vec2>()](float t) mutable {
    if (!from) from = node.GetScale();
    // Dies away evenly, from its full strength at the crest of the first swing.
    const float swing =
        std::sin(t * swings * std::numbers::pi_v<float>) * std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
    // `elasticity` scales only the swings below the starting scale. With 2 swings the first crest,
    // at t = 0.25, has full strength; the second, at 0.75, has 0.25 / 0.75, a third of it.
    node.SetScale(*from + punch * (swing < 0 ? swing * elasticity : swing));
  };
  // The default ease would squeeze the first swings together and stretch the last.
  return TweenProgress(node, duration, apply).SetEase(Ease::Linear);
}

}  // namespace platform::anim
