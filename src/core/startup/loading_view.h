/*
 * Declares the loading view, a component whose handles a template fills in, and the factory that
 * loads that template. The view starts at zero, then takes progress and an optional new look
 * through the `ILoadingView` interface.
 */
#pragma once

#include "core/assets/loader.h"
#include "framework/loading/loading_view.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core {

inline constexpr char kDefaultLoaderViewKey[] = "GameLoadingModule/DefaultLoaderView";

/// The progress bar and backdrop of every loading run.
class LoadingView final : public Component, public ILoadingView {
 public:
  Handle<Node> SceneObject() const override { return &GetNode(); }
  void SetViewEntity(const LoadingViewEntity& entity) override;
  void SetConfig(const LoadingViewConfig& config) override;

  // These strings are the keys that templates use, so their spelling has to stay as it is, even if
  // a member is renamed.
  void Fields(auto& field) {
    field("backgroundImage", backgroundImage);
    field("progressBarBackgroudImage", progressBarBackgroudImage);
    field("progressBarFillerImage", progressBarFillerImage);
    field("progressBarForegroudImage", progressBarForegroudImage);
    field("progressBarText", progressBarText);
    field("fader", fader);
    field("defaultEnvironment", defaultEnvironment);
  }

 private:
  // Replaces whatever fill and text the template was saved with, before any progress arrives.
  void OnCreated() override { ShowProgress(0); }
  void ShowProgress(float progress);

  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> progressBarBackgroudImage;
  // Required, like the text: `ShowProgress` uses both unchecked. Its fill is also where the next
  // tween starts.
  Handle<ui::Image> progressBarFillerImage;
  Handle<ui::Image> progressBarForegroudImage;
  Handle<ui::Text> progressBarText;
  Handle<Node> fader;
  Handle<Node> defaultEnvironment;  // the backdrop while no config brings a background
  // Kept so that the next progress update can end it.
  anim::Tween tweenToProgress;
};

/// Makes the start-up's loading view, in the template's own look.
class PreloaderViewFactory final : public LoaderBase, public IFactoryAsync<ILoadingView> {
 public:
  using LoaderBase::LoaderBase;

  // Gives a null handle if the template does not load.
  Task<Handle<ILoadingView>> CreateAsync(CancellationToken token) override;
};

}  // namespace core
