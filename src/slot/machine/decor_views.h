#pragma once

#include "core/providers/debug_provider.h"
#include "platform/anim/tween.h"
#include "platform/render/visual.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

/// A decoration that takes on `shadeColor` during free spins. A refresh goes on from the colours of that moment.
class ShadedDecorView : public Component, public ISlotDecorView {
 public:
  void Fields(auto& field) {
    field("shadeColor", shadeColor);
    field("animateShadeTime", animateShadeTime);
  }

 protected:
  /// Stops the changes of the refresh before, and starts those of these parts.
  void Shade(const SlotViewEntity& entity, std::initializer_list<Handle<Drawable>> parts);
  /// Until the next `Shade`. A part that the template leaves out is passed over.
  void ChangeColor(const Handle<Drawable>& part, Color color);

 private:
  Color shadeColor;
  Seconds animateShadeTime = 300ms;
  std::vector<anim::Tween> colorChanges;
};

class BackgroundSlotDecorView final : public ShadedDecorView {
 public:
  void Fields(auto& field) {
    ShadedDecorView::Fields(field);
    field("backgroundSpriteRenderer", backgroundSpriteRenderer);
  }
  void Inject(Ref<IAppDebugProvider> provider) { appDebugProvider = std::move(provider); }

  void SetViewEntity(const SlotViewEntity& entity) override;

 private:
  Handle<Drawable> backgroundSpriteRenderer;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// Shades the bonus bar, and shows a lock on it while the bet is too low to fill it.
class ProgressBarByBetDecorView final : public ShadedDecorView {
 public:
  void Fields(auto& field) {
    ShadedDecorView::Fields(field);
    field("lockProgressBarSprite", lockProgressBarSprite);
    field("progressBarBackSprite", progressBarBackSprite);
    field("progressBarFillingSprite", progressBarFillingSprite);
    field("progressBarFillingBackSprite", progressBarFillingBackSprite);
    field("progressBarText", progressBarText);
  }

  void SetViewEntity(const SlotViewEntity& entity) override;

 private:
  Handle<Drawable> lockProgressBarSprite;
  Handle<Drawable> progressBarBackSprite;
  Handle<Drawable> progressBarFillingSprite;
  Handle<Drawable> progressBarFillingBackSprite;
  Handle<Drawable> progressBarText;
};

}  // namespace slot
