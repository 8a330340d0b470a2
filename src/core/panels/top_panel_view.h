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

  /// A flow whose coins are still to be shown holds the panel from the start of its request to the start of its
  /// count-up (`ITopPanelViewManager::HoldBalance`).
  virtual void Hold() = 0;
  virtual void Release() = 0;
  /// Not held, and no count running: all that the flows were to show has been shown.
  virtual bool IsCalm() const = 0;
  /// Counts briefly to the balance, up or down; only while calm.
  virtual void MeetBalance(uint64_t coins) = 0;

  Event<TopPanelButtonTypes> OnButtonClickEvent;
  /// Raised whenever the panel has become calm, and would meet the stored balance.
  Event<> OnCalm;
};

/// The strip at the top of the lobby and of every slot. It keeps a running balance of its own, which starts from the
/// stored one and then moves as it is told, so that a win shows when it is presented and not when it is known. Once
/// calm, it is brought to the stored balance, which ends whatever drift the flows' amounts have left.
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
  void Hold() override;
  void Release() override;
  bool IsCalm() const override;
  void MeetBalance(uint64_t coins) override;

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
  static constexpr Seconds MEET_BALANCE_TWEEN_DURATION = 0.5s;

  void OnCreated() override;
  Task<> CountTo(uint64_t total, Seconds duration);
  void Settle();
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
  int holds = 0;
  CancellationSource countingDailyCoins;
};

}  // namespace core
