#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

/// The side from which an image fills.
enum class FillFrom { Left, Right, Bottom, Top };

/// A sprite stretched over the node's rectangle, in nine slices if the sprite has a border; on a node without a size,
/// at the sprite's own. It blocks taps unless told not to, or additive.
class Image : public Graphic {
 public:
  Image() { SetBlocksTaps(true); }

  const Ref<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> newSprite) { sprite = std::move(newSprite); }
  void SetAdditive(bool value) { additive = value; }
  /// Gives the node the size of the sprite.
  void SetNativeSize();

  /// From 0 to 1. A plain sprite is cut off; one with a border gets shorter and keeps its round ends.
  float GetFillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  Vec2 GetPreferredSize() const override { return sprite ? sprite->GetSize() : Vec2(); }
  Rect GetBounds() const override;
  TapRole GetTapRole() const override { return additive ? TapRole::Ignores : Graphic::GetTapRole(); }
  void Draw(Painter& painter, Color tint) const override;

  void Fields(auto& field) {
    Graphic::Fields(field);
    field("sprite", sprite);
    field("fillAmount", fillAmount);
    field("fillFrom", fillFrom);
    field("keepAspect", keepAspect);
    field("additive", additive);
    field("borderScale", borderScale);
  }

 private:
  Ref<Sprite> sprite;
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool keepAspect = false;
  bool additive = false;
  float borderScale = 1;
};

}  // namespace platform::ui
