#pragma once

#include "core/providers/debug_provider.h"
#include "framework/popups/popup_view.h"
#include "platform/anim/skeleton.h"
#include "platform/ui/text.h"
#include "slot/prelude.h"

// The popups that celebrate a spin. They have no button: each plays its animation and closes.

namespace slot {

struct WinPopupViewEntity {
  std::string CoinsRewards;
};

struct JackpotPopupViewEntity {
  std::string CoinsReward;
};

/// Hides when its animation first completes.
class AnimatedPopupView : public PopupViewBase {
 public:
  void Fields(auto& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("onShowEvent", onShowEvent);
  }

  void Show() override;

 private:
  void OnCreated() override;
  virtual void OnAnimationCompleted() { Hide(); }

  Handle<anim::Skeleton> skeletonAnimation;
  Event<> onShowEvent;
};

class FiveOfAKindPopupView final : public AnimatedPopupView {};

/// Also shows an amount.
class RewardPopupView : public AnimatedPopupView {
 public:
  void Fields(auto& field) {
    AnimatedPopupView::Fields(field);
    field("rewardLabel", rewardLabel);
  }
  void Inject(Ref<IAppDebugProvider> provider) { appDebugProvider = std::move(provider); }

 protected:
  /// Data of another type is logged, and leaves the label as it is.
  template <class Data>
  void ShowReward(const PopupEntityBase& entity, std::string Data::* reward);

 private:
  Handle<ui::Text> rewardLabel;
  Ref<IAppDebugProvider> appDebugProvider;
};

class WinPopupView final : public RewardPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;
};

/// Stays a little longer than its animation.
class JackpotPopupView final : public RewardPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;

 private:
  void OnAnimationCompleted() override { HideLater().Detach(); }
  Task<> HideLater();
};

}  // namespace slot
