#pragma once

#include "framework/popups/popup_view.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/button.h"
#include "settings/prelude.h"

namespace settings {

/// Where the two toggles start.
struct SettingsPopupViewEntity {
  bool MusicState = false;
  bool FxState = false;
};

/// The switches for music and effects, and the way to support. The template binds its close button to `Hide`.
class BaseSettingsPopup : public PopupViewBase {
 public:
  Event<bool> MusicStateChanged;
  Event<bool> FxStateChanged;
  Event<> OnSupportButtonClicked;

  /// Raises no event.
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    field("musicToggle", musicToggle);
    field("fxToggle", fxToggle);
    field("supportButton", supportButton);
  }

 protected:
  void OnCreated() override;

 private:
  Handle<ui::Toggle> musicToggle;
  Handle<ui::Toggle> fxToggle;
  Handle<ui::Button> supportButton;
};

class LobbySettingsPopup final : public BaseSettingsPopup {};

/// Also leads to the slot's pay table.
class SlotSettingsPopup final : public BaseSettingsPopup {
 public:
  Event<> PaytableButtonClicked;

  void Fields(auto& field) {
    BaseSettingsPopup::Fields(field);
    field("paytableButton", paytableButton);
  }

 private:
  void OnCreated() override;

  Handle<ui::Button> paytableButton;
};

}  // namespace settings
