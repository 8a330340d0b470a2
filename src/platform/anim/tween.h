#pragma once

// Tweens: changes over game time that run by themselves.
//
//   co_await anim::ScaleTo(*star, {1, 1}, 0.5s).SetEase(anim::Ease::OutBack);
//   slide = anim::MoveTo(*panel, hidden, 0.3s).OnComplete(this, &Widget::OnHidden);
//   bar = anim::Sequence(*this).Append(anim::FillTo(*image, 1, 0.25s)).AppendCallback([this] { ShowLevel(); });

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/anim/ease.h"
#include "platform/async/handler.h"
#include "platform/async/loop.h"
#include "platform/async/task.h"
#include "platform/math/color.h"
#include "platform/scene/node.h"

namespace platform::anim {

class TweenRun;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Refers to a running tween, or to none. The tween runs whether or not anybody keeps this, also while its node is
/// inactive, and ends silently when its node or component is destroyed. It reads its start value when it begins to
/// move, and lands exactly on its end value. Every operation does nothing once the tween is over.
class Tween {
 public:
  Tween() = default;

  /// Without this, `OutQuad`.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(Seconds delay) const;
  /// `count` passes in all, or `kForever`. With `Yoyo` every second pass runs backwards.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;

  /// Replaces what is called when the tween reaches its end: a member function, or a lambda that belongs to `owner`.
  template <class Owner, class Callee>
  Tween OnComplete(Owner* owner, Callee callee) const {
    return OnComplete(Handler<>(owner, std::move(callee)));
  }
  Tween OnComplete(Handler<> handler) const;

  bool IsActive() const;

  /// Stops it where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks on the way, before it returns. An endless tween is killed.
  void Complete() const;

  /// True if it reached its end, false if it was killed; cancelled if it ended with its node.
  const Task<bool>& Finished() const { return finished; }
  auto operator co_await() const { return finished.operator co_await(); }

 protected:
  explicit Tween(const Ref<TweenRun>& started);

  std::weak_ptr<TweenRun> run;

 private:
  friend class Sequence;
  friend Tween TweenProgress(Destructible& owner, Seconds duration, std::function<void(float)> apply);

  Task<bool> finished;
};

/// A tween made of steps that follow one another with no time lost between them. Build it in one go.
class Sequence : public Tween {
 public:
  explicit Sequence(Destructible& owner);

  /// Takes over a tween that has only just been made.
  Sequence Append(const Tween& step) const;
  /// As `Append`, but side by side with the step before.
  Sequence Join(const Tween& step) const;
  Sequence AppendInterval(Seconds interval) const;
  /// The callback may capture the sequence's owner.
  Sequence AppendCallback(std::function<void()> callback) const;

 private:
  // These belong to the steps.
  using Tween::SetEase;
  using Tween::SetLoops;

  Handle<Destructible> owner;
};

/// The general form: hands `apply` the eased progress, from 0 to 1. It may capture `owner`.
Tween TweenProgress(Destructible& owner, Seconds duration, std::function<void(float)> apply);

/// Exact at both ends, whatever the size of the numbers; it never leaves their range.
uint64_t Between(uint64_t from, uint64_t to, float progress);

template <class T>
T Between(T from, T to, float progress) {
  return progress == 1 ? to : Lerp(from, to, progress);
}

/// Hands `set` each value on the way: a `float`, `Vec2`, `Color`, or a `uint64_t` counter.
template <class T, class Setter>
Tween TweenValue(Destructible& owner, T from, std::type_identity_t<T> to, Seconds duration, Setter set) {
  return TweenProgress(owner, duration, [=](float progress) { set(Between(from, to, progress)); });
}

/// From whatever `get` gives when the tween begins to move.
template <class T, class Getter, class Setter>
Tween TweenTo(Destructible& owner, Getter get, Setter set, T to, Seconds duration) {
  return TweenProgress(owner, duration, [=, from = std::optional<T>()](float progress) mutable {
    if (!from) from = get();
    set(Between(*from, to, progress));
  });
}

Tween MoveTo(Node& node, Vec2 position, Seconds duration);
Tween MoveToWorld(Node& node, Vec2 worldPosition, Seconds duration);
Tween ScaleTo(Node& node, Vec2 scale, Seconds duration);
Tween ScaleXTo(Node& node, float scaleX, Seconds duration);
/// The opacity of the whole subtree.
Tween FadeTo(Node& node, float opacity, Seconds duration);

/// From the node's angle, which is within [0, 360), through every degree on the way: never by the shortest path.
Tween RotateTo(Node& node, float degrees, Seconds duration);
Tween RotateBy(Node& node, float degrees, Seconds duration);

/// Swells by `punch` and swings back to the scale it began at, `vibrato` swings a second; `elasticity` is how far it
/// swings below that scale. `Complete` a running punch before starting another.
Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato = 10, float elasticity = 1);

/// For any component with a colour.
template <class Tinted>
Tween ColorTo(Tinted& tinted, Color color, Seconds duration) {
  return TweenTo(
      tinted, [&tinted] { return tinted.GetColor(); }, [&tinted](Color c) { tinted.SetColor(c); }, color, duration);
}

/// For an image's fill.
template <class Filled>
Tween FillTo(Filled& image, float amount, Seconds duration) {
  return TweenTo(
      image, [&image] { return image.GetFillAmount(); }, [&image](float a) { image.SetFillAmount(a); }, amount,
      duration);
}

}  // namespace platform::anim
