#pragma once

#include "framework/prelude.h"
#include "platform/anim/tween.h"
#include "platform/ui/text.h"

namespace framework {

/// A tooltip that grows in, stays a while and shrinks out. It starts hidden.
class HintView : public Component {
 public:
  /// Just before it shows.
  Event<Handle<HintView>> OnShow;

  void Fields(auto& field) {
    field("hintText", hintText);
    field("delayBeforeHide", delayBeforeHide);
  }

  void Operations(auto& operation) {
    operation("ShowHint", &HintView::ShowHint);
    operation("HideImmediately", &HintView::HideImmediately);
  }

  /// Does nothing while the hint shows.
  void ShowHint(const std::string& text);
  /// After `delayBeforeHide`. A hint does this by itself.
  void HideHint();
  void HideImmediately();

 private:
  void OnCreated() override { GetNode().SetActive(false); }
  void OnDestroyed() override;

  Handle<ui::Text> hintText;
  Seconds delayBeforeHide = 1500ms;
  anim::Tween showTweener;
  anim::Tween hideTweener;
};

/// Keeps at most one of its hints visible.
class HintViewGroup : public Component {
 public:
  void Fields(auto& field) { field("linkedHints", linkedHints); }

 private:
  void OnCreated() override;
  void HideOthers(const Handle<HintView>& showing) const;

  std::vector<Handle<HintView>> linkedHints;
};

}  // namespace framework
