#pragma once

#include "bonusgames/prelude.h"
#include "framework/popups/popup_view.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace bonusgames {

/// The base of every screen record. A game's popups get theirs as a `Ref` of this type.
struct BonusGameViewEntityBase {
  virtual ~BonusGameViewEntityBase() = default;

  std::string BonusGameId;  // the slot's id
};

/// The popup's screen record if it is a T, or else null.
template <class T>
Ref<T> ViewEntityOf(const PopupEntityBase& popup) {
  const auto* entity = std::any_cast<Ref<BonusGameViewEntityBase>>(&popup.PopupData);
  return entity ? std::dynamic_pointer_cast<T>(*entity) : nullptr;
}

/// The popup in which a game is played. Its template hears of its end while the skin's sounds can still be played.
class BonusGameViewBase : public PopupViewBase {
 public:
  void Hide() override;

  void Fields(auto& field) { field("onHideEvent", onHideEvent); }

 private:
  Event<> onHideEvent;
};

/// Shows the picture at its own size. A template may leave the image out.
void ShowPicture(const Handle<ui::Image>& image, Ref<Sprite> picture);
void HidePicture(const Handle<ui::Image>& image);

/// "X12"
std::string MultiplierText(std::integral auto multiplier) {
  return "X" + std::to_string(multiplier);
}

}  // namespace bonusgames
