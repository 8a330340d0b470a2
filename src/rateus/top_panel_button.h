#pragma once

#include "core/popups/popup_events_helper.h"
#include "rateus/rate_us_flow.h"

namespace rateus {

/// The root of the button's template, which stays in the panel while the button itself is shown and hidden.
class RateUsTopPanelButtonView final : public Component {
 public:
  Event<> OnClicked;
  Event<> OnHided;  // it is being destroyed

  void SetState(bool active) { openRateUsButton->GetNode().SetActive(active); }

  void Fields(auto& field) { field("openRateUsButton", openRateUsButton); }

 private:
  void OnCreated() override;
  void OnDestroyed() override { OnHided(); }

  Handle<ui::Button> openRateUsButton;
};

class IRateUsTopPanelButtonViewLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadButtonAsset(CancellationToken token) = 0;
};

class RateUsTopPanelButtonViewLoader final : public IRateUsTopPanelButtonViewLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadButtonAsset(CancellationToken token) override;
};

class IRateUsTopPanelButtonViewManager : public virtual Object {
 public:
  /// None while rating is not on offer, or if the token is cancelled.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
  /// Shows or hides the scene's button, whoever made it.
  virtual Task<> UpdateState() = 0;
};

class RateUsTopPanelButtonViewManager final : public ViewManagerBase, public IRateUsTopPanelButtonViewManager {
 public:
  RateUsTopPanelButtonViewManager(Ref<IRateUsTopPanelButtonViewLoader> loader,
                                  Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IRateUsManager> manager,
                                  Ref<IRateUsViewManager> rateUsViewManager, Ref<IPopupEventsHelper> popupEventsHelper,
                                  Ref<SceneTree> sceneTree);

  Task<Handle<Node>> GetButton(CancellationToken token) override;
  Task<> UpdateState() override;

 private:
  void HandleOnHidePopup(const Handle<PopupViewBase>& popup);

  Ref<IRateUsTopPanelButtonViewLoader> loader;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IRateUsManager> manager;
  Ref<IRateUsViewManager> rateUsViewManager;
  Ref<IPopupEventsHelper> popupEventsHelper;
  Ref<SceneTree> sceneTree;
  Handle<RateUsTopPanelButtonView> view;
  CancellationSource viewTokenSource;
};

}  // namespace rateus
