#pragma once

#include "bonusgames/wheel/wheel_entity.h"
#include "core/providers/debug_provider.h"
#include "framework/numbers/number_formatter.h"
#include "framework/ui/wheel_rotator.h"
#include "platform/scene/template.h"

namespace bonusgames {

/// Explains the game. Its own controls hide it.
class SpinTheWheelIntroView : public PopupViewBase {};

struct SpritesConfig {
  std::string SpriteId;
  Ref<platform::Sprite> Sprite;

  void Fields(auto& field) {
    field("SpriteId", SpriteId);
    field("Sprite", Sprite);
  }
};

/// One sector. Backgrounds go by colour ("blue"), pictures by multiplier and colour ("10blue").
class SpinTheWheelSectorView : public Component {
 public:
  void SetConfig(const WheelSectorConfigInfo& sector);
  void SetBackground(const std::string& color);
  void SetReward(const WheelSectorConfigInfo& sector);
  Node& GetRewardContainer() const { return rewardImage->GetNode(); }

  void Fields(auto& field) {
    field("backgroundImage", backgroundImage);
    field("rewardImage", rewardImage);
    field("rewardsConfig", rewardsConfig);
    field("backgroundsConfig", backgroundsConfig);
  }

 private:
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> rewardImage;
  std::vector<SpritesConfig> rewardsConfig;
  std::vector<SpritesConfig> backgroundsConfig;
};

/// The wheel, the total multiplier, and the controls that call `HandleSelectionClick` with their colour.
class SpinTheWheelView : public BonusGameViewBase {
 public:
  Event<std::string> OnSelected;

  void Inject(Ref<IAppDebugProvider> debug) { appDebugProvider = std::move(debug); }
  void SetData(const PopupEntityBase& popup) override;
  /// Logs an error if the record is that of another wheel.
  void UpdateView(const SpinTheWheelViewEntity& entity) const;

  void HandleSelectionClick(const std::string& selectionValue) { OnSelected(selectionValue); }
  /// Tells the template that a pick is over, be it only a failed one, and that the next colour will count.
  void OfferChoice() { onChoiceOffered(); }

  /// Completes once the wheel is up to speed; it turns on.
  Task<> StartWheelSpinning();
  /// Stops on the pick's sector, flies its multiplier into the total, and pauses. Without such a sector, only the
  /// new total shows.
  Task<> StopWheelSpinning(Ref<SpinTheWheelViewEntity> pick);

  void Fields(auto& field) {
    BonusGameViewBase::Fields(field);
    field("totalMultiplierLabel", totalMultiplierLabel);
    field("wheelComponent", wheelComponent);
    field("sectorRootObject", sectorRootObject);
    field("sectorTemplate", sectorTemplate);
    field("onMultiplierUpdated", onMultiplierUpdated);
    field("onSpinTheWheelStarted", onSpinTheWheelStarted);
    field("onSpinTheWheelStopped", onSpinTheWheelStopped);
    field("onChoiceOffered", onChoiceOffered);
  }
  void Operations(auto& operation) {
    BonusGameViewBase::Operations(operation);
    operation("HandleSelectionClick", &SpinTheWheelView::HandleSelectionClick);
  }

 private:
  void SetupTheWheel(const SpinTheWheelViewConfig& config);
  void SetMultiplierText(int multiplier) { totalMultiplierLabel->SetText(MultiplierText(multiplier)); }
  Task<> FlyIntoTotal(Handle<SpinTheWheelSectorView> sector);

  Ref<IAppDebugProvider> appDebugProvider;
  Handle<ui::Text> totalMultiplierLabel;
  std::vector<Handle<SpinTheWheelSectorView>> sectorsViews;
  Handle<SpinTheWheelRotatorComponent> wheelComponent;
  Handle<Node> sectorRootObject;
  Ref<Template> sectorTemplate;
  Event<> onMultiplierUpdated;
  Event<> onSpinTheWheelStarted;
  Event<> onSpinTheWheelStopped;
  Event<> onChoiceOffered;
};

/// The total win, and how it came about.
class SpinTheWheelWinView : public PopupViewBase {
 public:
  void Inject(Ref<INumberFormatter> formatter) { numberFormatter = std::move(formatter); }
  void SetData(const PopupEntityBase& popup) override;

  void Fields(auto& field) {
    field("totalWinLabel", totalWinLabel);
    field("winFormulaLabel", winFormulaLabel);
  }

 private:
  std::string Formula(int multiplier, uint64_t win) const;

  Ref<INumberFormatter> numberFormatter;
  Handle<ui::Text> totalWinLabel;
  Handle<ui::Text> winFormulaLabel;
};

}  // namespace bonusgames
