/*
 * Passes the controls of the settings popup on as events and sets the toggles to the stored state
 * when it opens.
 */
#include "settings/settings_popup.h"

namespace settings {

void BaseSettingsPopup::OnCreated() {
  musicToggle->onValueChanged.Subscribe(this, [this](bool isOn) { MusicStateChanged(isOn); });
  fxToggle->onValueChanged.Subscribe(this, [this](bool isOn) { FxStateChanged(isOn); });
  supportButton->onClick.Subscribe(this, [this] { OnSupportButtonClicked(); });
}

void BaseSettingsPopup::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<SettingsPopupViewEntity>();
  // Set without notice, or showing the state would look like a switch by the player.
  musicToggle->SetOnWithoutNotify(data.MusicState);
  fxToggle->SetOnWithoutNotify(data.FxState);
}

void SlotSettingsPopup::OnCreated() {
  // Without this call the toggles and the support button would do nothing.
  BaseSettingsPopup::OnCreated();
  paytableButton->onClick.Subscribe(this, [this] { PaytableButtonClicked(); });
}

}  // namespace settings
