#pragma once

#include <string>
#include <vector>

#include "core/panels/top_panel_messages.h"
#include "framework/numbers/number_formatter.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/device/clock.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace core {

class ITopPanelView : public virtual Object {
 public:
  virtual void Init(const std::string& level, float levelProgress, uint64_t coins, float piggyBankProgress,
                    Ref<INumberFormatter> formatter, bool hasBackToLobby) = 0;
  virtual void UpdateLevelProgress(const std::string& level, float progress, bool isNewLevel) = 0;
  /// Completes when this count-up has ended, however early.
  virtual Task<> AddCoinsAmount(uint64_t coinsToAdd) = 0;
  virtual void RemoveCoinsAmount(uint64_t coinsToRemove) = 0;
  virtual void SetCoinsAmount(uint64_t coins) = 0;
  virtual void SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) = 0;
  virtual void UpdatePiggyBankProgress(float progress) = 0;
  virtual void SetExternalUI(const std::vector<Handle<Node>>& objects) = 0;

  Event<TopPanelButtonTypes> OnButtonClickEvent;
  /// Paid by the backend, and waiting for their popup to close.
  uint64_t coinsToCome = 0;
};

/// The strip at the top of the lobby and of every slot. It keeps a running balance of its own, which starts from the
/// stored one and then moves only as it is told, so that a win shows when it is presented and not when it is known.
class TopPanelView final : public Component, public ITopPanelView {
 public:
  struct ButtonWithType {
    Handle<ui::Button> button;
    TopPanelButtonTypes buttonType = TopPanelButtonTypes::Back;

    void Fields(auto& field) {
      field("button", button);
      field("buttonType", buttonType);
    }
  };

  void Inject(Ref<IClock> deviceClock) { clock = std::move(deviceClock); }

  void Init(const std::string& level, float levelProgress, uint64_t coins, float piggyBankProgress,
            Ref<INumberFormatter> formatter, bool hasBackToLobby) override;
  void UpdateLevelProgress(const std::string& level, float progress, bool isNewLevel) override;
  Task<> AddCoinsAmount(uint64_t coinsToAdd) override;
  void RemoveCoinsAmount(uint64_t coinsToRemove) override;
  void SetCoinsAmount(uint64_t coins) override;
  void SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) override;
  void UpdatePiggyBankProgress(float progress) override;
  void SetExternalUI(const std::vector<Handle<Node>>& objects) override;

  void Fields(auto& field) {
    field("buttons", buttons);
    field("piggyBankProgressBar", piggyBankProgressBar);
    field("coinsText", coinsText);
    field("levelText", levelText);
    field("leveProgressBarImage", leveProgressBarImage);
    field("dailyCoinsAnimator", dailyCoinsAnimator);
    field("accountButton", accountButton);
    field("backButton", backButton);
    field("externalUIParent", externalUIParent);
    field("onPiggyBankCompleteEvent", onPiggyBankCompleteEvent);
  }

 private:
  static constexpr Seconds INCREASE_PROGRESS_TWEEN_DURATION = 0.5s;
  static constexpr Seconds INCREASE_AMOUNT_TWEEN_DURATION = 1s;

  void OnCreated() override;
  void UpdateCoinsText(uint64_t coins);
  void CheckOnPiggyBankComplete();
  void ShowDailyCoins(bool isActive);
  Task<> DailyCoinsCounting(uint64_t availableAt, CancellationToken token);

  std::vector<ButtonWithType> buttons;
  Handle<ui::Image> piggyBankProgressBar;
  Handle<ui::Text> coinsText;
  Handle<ui::Text> levelText;
  Handle<ui::Image> leveProgressBarImage;
  Handle<anim::Animator> dailyCoinsAnimator;  // optional
  Handle<Node> accountButton;
  Handle<Node> backButton;
  Handle<Node> externalUIParent;
  Event<> onPiggyBankCompleteEvent;

  Ref<IClock> clock;
  Ref<INumberFormatter> numberFormatter;
  anim::Tween levelProgressbarTween;
  anim::Tween piggyProgressbarTween;
  anim::Tween coinsTween;
  uint64_t coinsAmount = 0;  // without a count-up that is still running
  CancellationSource countingDailyCoins;
};

}  // namespace core
