/*
 * Writes the number of free spins into a text, and shows or hides the panel's node. The two are
 * independent: setting a count does not reveal the panel.
 */
#pragma once

#include "platform/ui/text.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

/// The count of the free spins that are left.
class MachineFreeSpinsPanelView final : public Component, public IFreeSpinsPanelView {
 public:
  void Fields(auto& field) {
    field("freeSpinsAmountText", freeSpinsAmountText);
    field("freeSpinsPanel", freeSpinsPanel);
  }

  void SetFreeSpinsCount(int count) override { freeSpinsAmountText->SetText(std::to_string(count)); }
  void ShowFreeSpinsPanel() override { freeSpinsPanel->SetActive(true); }
  void HideFreeSpinsPanel() override { freeSpinsPanel->SetActive(false); }

 private:
  // Both handles must be set in the template, since the methods use them without a check.
  Handle<ui::Text> freeSpinsAmountText;
  Handle<Node> freeSpinsPanel;
};

}  // namespace slot
