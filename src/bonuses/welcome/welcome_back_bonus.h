/*
 * Reuses the whole flow of the welcome bonus and replaces only its variable points. Collect() runs
 * the inherited ShowPopup(), which reaches the overrides here through virtual calls and the
 * loader's interface.
 */
#pragma once

#include "bonuses/welcome/welcome_bonus.h"
#include "framework/numbers/number_formatter.h"

// The coins for a player who has been away: the welcome bonus with another endpoint, popup and number format.

namespace bonuses {

class WelcomeBackBonusService final : public WelcomeBonusService {
 public:
  using WelcomeBonusService::WelcomeBonusService;

 private:
  // Hides the base's constant of the same name but does not replace it; the inherited
  // TryToCollect() gets this address only through CollectEndpoint().
  static constexpr char COLLECT_ENDPOINT[] = "games-slots/user/collect-welcome-back-bonus";

  std::string CollectEndpoint() const override { return COLLECT_ENDPOINT; }
};

// Adds nothing but a type of its own, by which the loader finds the component in its template. The
// inherited ShowPopup() opens it as the base view.
class WelcomeBackBonusCollectPopupView final : public WelcomeBonusCollectPopupView {};

class WelcomeBackBonusLoader final : public IWelcomeBonusLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override {
    return LoadComponentFromAssetObject<WelcomeBackBonusCollectPopupView>("WelcomeBackBonusesModule/CollectPopup",
                                                                          token);
  }
};

class IWelcomeBackBonusViewManager : public virtual Object {
 public:
  /// As `IWelcomeBonusViewManager::ShowPopup`.
  virtual Task<> Collect(CancellationToken token) = 0;
};

class WelcomeBackBonusViewManager final : public WelcomeBonusViewManager, public IWelcomeBackBonusViewManager {
 public:
  using WelcomeBonusViewManager::WelcomeBonusViewManager;

  // The inherited constructors take no formatter, so it comes in separately. This must happen
  // before Collect(), because AmountText() uses the formatter without a check.
  void Inject(Ref<INumberFormatter> formatter) { numberFormatter = std::move(formatter); }

  Task<> Collect(CancellationToken token) override { return ShowPopup(std::move(token)); }

 private:
  std::string AmountText(uint64_t coins) const override { return numberFormatter->Format(coins); }

  Ref<INumberFormatter> numberFormatter;
};

}  // namespace bonuses
