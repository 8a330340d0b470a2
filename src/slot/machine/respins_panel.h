#pragma once

#include "platform/world/sprite_renderer.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

struct ReSpinTextSprite {
  int spinAmount = 0;
  Ref<Sprite> textSprite;

  void Fields(auto& field) {
    field("spinAmount", spinAmount);
    field("textSprite", textSprite);
  }
};

/// The machine's counter of re-spins: one picture for each count.
class ReSpinsPanelView : public Component, public IReSpinsPanelView {
 public:
  void Fields(auto& field) {
    field("reSpinPanel", reSpinPanel);
    field("reSpinPanelTextSprite", reSpinPanelTextSprite);
    field("reSpinTextSprites", reSpinTextSprites);
  }

  /// A count without a picture changes nothing.
  void SetReSpinsAmount(int count) override;
  void ShowPanel() override { reSpinPanel->SetActive(true); }
  void HidePanel() override { reSpinPanel->SetActive(false); }

 private:
  Handle<Node> reSpinPanel;
  Handle<world::SpriteRenderer> reSpinPanelTextSprite;
  std::vector<ReSpinTextSprite> reSpinTextSprites;
};

}  // namespace slot
