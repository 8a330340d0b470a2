/*
 * Declares the welcome bonus as a chain of service, manager and view manager, with a loader for
 * the popup. Coins travel up the chain as a number and become text only in the view manager, just
 * before the popup is opened. A variant can change the endpoint, the text or the template without
 * touching the sequence in ShowPopup().
 */
#pragma once

#include "bonuses/coins_action_data.h"
#include "bonuses/prelude.h"
#include "core/backend/actions.h"
#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "platform/ui/ui.h"

// The coins for a new player. The welcome-back bonus is built on these classes, and overrides where it differs.

namespace bonuses {

using WelcomeBonusActionDataDto = CoinsActionDataDto;

struct WelcomeBonusViewEntity {
  bool isSuccess = false;
  // Has a meaning only with isSuccess; ShowPopup() returns before reading it otherwise.
  uint64_t bonusCoins = 0;
};

struct WelcomeBonusCollectPopupViewEntity {
  // Already formatted, so the view needs no formatter and can serve bonuses with different number
  // formats.
  std::string collectValue;
};

class IWelcomeBonusService : public virtual Object {
 public:
  virtual Task<WelcomeBonusActionDataDto> TryToCollect() = 0;
};

// Not final: a derived service changes the endpoint and keeps the request and its handling of
// failures.
class WelcomeBonusService : public IWelcomeBonusService {
 public:
  explicit WelcomeBonusService(Ref<BackendActions> actions) : actions(std::move(actions)) {}

  Task<WelcomeBonusActionDataDto> TryToCollect() override;

 private:
  static constexpr char COLLECT_ENDPOINT[] = "games-slots/user/collect-welcome-bonus";

  // Private but virtual: a derived class can override it, while the call stays in TryToCollect().
  virtual std::string CollectEndpoint() const { return COLLECT_ENDPOINT; }

  Ref<BackendActions> actions;
};

class IWelcomeBonusManager : public virtual Object {
 public:
  virtual Task<WelcomeBonusViewEntity> TryToCollect() = 0;
};

// Reduces the backend's record to the two values that the view manager needs, so the record's type
// stays out of the popup code.
class WelcomeBonusManager final : public IWelcomeBonusManager {
 public:
  explicit WelcomeBonusManager(Ref<IWelcomeBonusService> service) : service(std::move(service)) {}

  Task<WelcomeBonusViewEntity> TryToCollect() override;

 private:
  Ref<IWelcomeBonusService> service;
};

/// Shows an amount until the player confirms it.
class WelcomeBonusCollectPopupView : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    field("confirmButton", confirmButton);
    field("amountText", amountText);
  }

 private:
  // Subscribes Hide() to the confirm button, so a tap closes the popup; the payment is not started
  // from here but held by ShowPopup().
  void OnCreated() override;

  Handle<ui::Button> confirmButton;
  Handle<ui::Text> amountText;
};

// ShowPopup() knows only this interface, so another loader is enough to give the same sequence a
// different template.
class IWelcomeBonusLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
};

class WelcomeBonusLoader final : public IWelcomeBonusLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
};

class IWelcomeBonusViewManager : public virtual Object {
 public:
  /// Collects the bonus and, if it was paid, shows it. Completes when the popup has gone.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
};

// Also the base of the welcome-back manager, which inherits the constructor and ShowPopup(), so a
// change in either affects both bonuses.
class WelcomeBonusViewManager : public ViewManagerPopupBase, public IWelcomeBonusViewManager {
 public:
  WelcomeBonusViewManager(Ref<IWelcomeBonusManager> manager, Ref<IWelcomeBonusLoader> loader,
                          Ref<ITopPanelViewManager> topPanelViewManager, Ref<IEventBus> eventBus);

  Task<> ShowPopup(CancellationToken token) override;

 private:
  // Called once for each paid bonus, with the amount that is also added to the top panel. An
  // override changes how the coins are written, not how many are paid.
  virtual std::string AmountText(uint64_t coins) const;

  Ref<IWelcomeBonusManager> manager;
  Ref<IWelcomeBonusLoader> loader;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

}  // namespace bonuses
