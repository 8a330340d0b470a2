#pragma once

#include <optional>

#include "framework/numbers/number_formatter.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/di/binding_id.h"
#include "platform/ui/text.h"
#include "platform/world/grouping.h"
#include "slot/machine/machine_contracts.h"

// The bars of a machine. Each ignores an update to the level that it shows already, except after a `Reset`.

namespace slot {

enum class BarOrientation { Vertical = 0, Horizontal = 1 };

/// The bonus bar: a mask that is scaled along one axis uncovers the filling.
class ProgressBarView : public Component, public IProgressBarView {
 public:
  void Fields(auto& field) {
    field("progressSpriteMask", progressSpriteMask);
    field("barOrientation", barOrientation);
  }

  void SetViewEntity(const ProgressBarViewEntity& entity) override;
  Task<> UpdateProgressBar(ProgressBarViewEntity entity) override;
  void Reset() override;

 protected:
  std::optional<uint64_t> previousBonusBarLevel = 0;

 private:
  static constexpr Seconds INCREASE_PROGRESS_DURATION = 0.5s;

  Vec2 ScaleFor(const ProgressBarViewEntity& entity) const;

  Handle<world::Mask> progressSpriteMask;
  BarOrientation barOrientation = BarOrientation::Vertical;
  anim::Tween cachedTween;
};

/// A bonus bar that also shows the coins collected, and plays an animation when it gains and when it is full.
class AnimatedProgressBarView : public ProgressBarView {
 public:
  void Fields(auto& field) {
    ProgressBarView::Fields(field);
    field("progressBarText", progressBarText);
    field("progressBarAnimator", progressBarAnimator);
  }
  void Inject(WithId<INumberFormatter, NumberFormatterType::Commas> commas) { formatter = std::move(commas); }

  void SetViewEntity(const ProgressBarViewEntity& entity) override;
  Task<> UpdateProgressBar(ProgressBarViewEntity entity) override;
  void Reset() override;

 private:
  Handle<ui::Text> progressBarText;
  Handle<anim::Animator> progressBarAnimator;
  Ref<INumberFormatter> formatter;
};

/// One lamp of a points bar. It starts dark.
class ProgressBarPoint : public Component {
 public:
  void Fields(auto& field) { field("activeState", activeState); }

  void SetState(bool isLit) { activeState->SetActive(isLit); }

 private:
  void OnCreated() override { SetState(false); }

  Handle<Node> activeState;
};

/// Lights as many points as the level says. It counts the re-spins of a frozen chain.
class PointsProgressBarView : public Component, public IProgressBarView {
 public:
  void Fields(auto& field) { field("progressBarPoints", progressBarPoints); }

  void SetViewEntity(const ProgressBarViewEntity& entity) override;
  Task<> UpdateProgressBar(ProgressBarViewEntity entity) override;
  void Reset() override { SetViewEntity({}); }

 private:
  std::vector<Handle<ProgressBarPoint>> progressBarPoints;
};

}  // namespace slot
