/*
 * Runs a wheel's popup from loading to the prize. `ShowPopup` loads the wheel and its assets,
 * opens the popup and waits for it to close, while derived classes start spins through
 * `TryToCollect`. A spin is settled by the backend first and only then played by `ShowSpin`,
 * followed by another spin or by `ShowPrize`. The flows share `popupView` and `sectorItemViews`,
 * which `ShowPopup` must have set before a spin starts.
 */
#include "wheels/wheel_view_manager.h"

#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace wheels {

BaseWheelOfFortuneViewManager::BaseWheelOfFortuneViewManager(Ref<IWheelOfFortuneManager> manager,
                                                             Ref<IWheelOfFortuneLoader> loader, Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)), manager(std::move(manager)), loader(std::move(loader)) {}

void BaseWheelOfFortuneViewManager::Inject(Ref<IMusicManager> music, Ref<IFXManager> effects,
                                           Ref<INumberFormatter> formatter, Ref<ITopPanelViewManager> topPanel) {
  musicManager = std::move(music);
  fxManager = std::move(effects);
  numberFormatter = std::move(formatter);
  topPanelViewManager = std::move(topPanel);
}

Task<> BaseWheelOfFortuneViewManager::ShowPopup(std::string place, CancellationToken token) {
  cachedPlace = std::move(place);
  // Kept apart from the wheel's own token, because the prize popup has to outlast the wheel.
  sceneToken = token;
  const PopupShowing showing = BeginShowing(token, loader);
  if (showing.IsCancelled()) co_return;
  const auto wheel = co_await UnlessCancelled(manager->GetWheelOfFortuneViewEntity().Until(showing.Token()));
  if (!wheel) co_return;

  // The loads don't depend on each other, so they run together. The config had to come first, as
  // it tells how many sectors to load.
  const auto [colors, sounds, items, popup] = co_await WhenAll(
      loader->LoadConfig(showing.Token()), loader->LoadSoundConfig(showing.Token()),
      loader->LoadSectors(wheel->sectors.size(), showing.Token()), loader->LoadPopupAsset(showing.Token()));
  // The popup may have been cancelled during the loads, and nothing has touched the music yet.
  if (showing.IsCancelled()) co_return;

  musicManager->Pause();
  // Registered right after the pause, so that the return below for a popup that didn't open needs
  // no resume of its own.
  AddToDisposables([this] { musicManager->Resume(); });
  AddSounds(fxManager, sounds->fxClips);

  // Set before `PreparePopup`, which a derived class may use to change these views.
  sectorItemViews = items;
  WheelOfFortunePopupViewEntity popupData;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->SetData(wheel->sectors[i].text, colors->GetColor(wheel->sectors[i].colorName));
    // The position in this list becomes the sector's angle, so it must match the order of the
    // wedges.
    popupData.Sectors.push_back(&items[i]->GetNode());
  }
  popupView = co_await OpenPopupView<BaseWheelOfFortunePopupView, OpenPopupQueueRequest>(
      showing, popup, PreparePopup(*wheel, std::move(popupData)));
  if (!popupView) co_return;

  // Needs the open popup, so it can't move above the null check.
  SetBalance(wheel->balanceData);
  OnPopupOpened();
  co_await showing.Closed();
}

Task<> BaseWheelOfFortuneViewManager::TryToCollect() {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // until the guard below holds the prize
  const WheelOFFortuneCollectEntity spin = co_await manager->TryToCollect();
  if (!spin.isSuccess) {
    // With the wheel closed there is no button left to give back.
    if (GetToken().IsCancelled()) co_return;
    if (spin.isInvalidBalance) popupView->ResetSpin();
    popupView->EnableSpinButton();
    co_return;
  }

  // The backend has paid, so the top panel gets the coins however this ends.
  const ScopeExit payment = topPanelViewManager->AddCoinsLater(spin.reward->Amount());
  // No animation for a closed wheel. Leaving the scope still ends `payment`, which hands over the
  // coins.
  if (GetToken().IsCancelled()) co_return;
  co_await ShowSpin(spin).Until(GetToken());
  if (spin.isRespin) {
    // Detached, so that this call ends and its `payment` with it, without waiting for the next
    // spin. The button stays disabled in between.
    TryToCollect().Detach();
  } else {
    co_await ShowPrize(spin);
  }
}

Task<> BaseWheelOfFortuneViewManager::ShowSpin(WheelOFFortuneCollectEntity spin) {
  // `sectorOffset` comes from the backend and indexes the vector below. Returning without a throw
  // lets the caller go on to the prize, which is already paid.
  if (spin.sectorOffset < 0 || spin.sectorOffset >= std::ssize(sectorItemViews)) {
    LogError(Format("The wheel has no sector {0}", spin.sectorOffset));
    co_return;
  }
  // Starts from the balance in the backend's reply, as the one shown since the opening may be out
  // of date.
  SetBalance(spin.balancesBefore);
  co_await popupView->DoSpin(spin.sectorOffset).Until(GetToken());
  sectorItemViews[spin.sectorOffset]->ShowWin();
  // A respin gives no coins, so there is nothing to fly.
  if (!spin.isRespin) SetBalanceWithAnimation(spin.balancesBefore, spin.balancesAfter);
  co_await Delay(DELAY_AFTER_SPIN, GetToken());
}

Task<> BaseWheelOfFortuneViewManager::ShowPrize(WheelOFFortuneCollectEntity spin) {
  // Hides the wheel on the way out even if something below throws. `popupView` is checked because
  // the wheel may be gone by then.
  ScopeExit hideWheel([this] {
    if (popupView) popupView->Hide();
  });
  // Replaces the format the manager gave the reward, and has to precede the popup, which reads the
  // text when it is filled.
  spin.reward->SetFormat(numberFormatter);
  Handle<PopupViewBase> collectPopup;
  try {
    collectPopup = co_await ShowCollectPopup(spin, sceneToken);
  } catch (const std::exception& error) {
    LogError(std::string("The prize of the wheel is not shown: ") + error.what());  // it is paid all the same
  }
  // Run here and not at the end of the scope, so that the wheel hides once the prize is open and
  // not after the player has closed it.
  hideWheel.Run();
  co_await PopupsHelper::WaitPopupClosed(collectPopup);
}

void BaseWheelOfFortuneViewManager::SetBalance(const WheelOfFortuneBalanceData& balances) {
  popupView->SetBalance(numberFormatter->Format(balances.coin));
}

void BaseWheelOfFortuneViewManager::SetBalanceWithAnimation(const WheelOfFortuneBalanceData& before,
                                                            const WheelOfFortuneBalanceData& after) {
  // The amounts on the way only flash by, and carry a float's rounding. The last is exact.
  constexpr float kLargestAmount = 0x1.fffffep63f;
  // The amounts are unsigned, so a balance that fell would wrap to a huge step. It gives 0
  // instead.
  const uint64_t step = after.coin > before.coin ? (after.coin - before.coin) / COINS_ANIMATION_COUNT : 0;
  std::vector<std::string> texts;
  // Starts at 1, as the old balance is already on show. With a count of 10, going from 1000 to
  // 2000 has a step of 100 and gives 1100 to 1900 here, then 2000 below. A gain smaller than the
  // count has a step of 0 and repeats the old balance until the last coin.
  for (int i = 1; i < COINS_ANIMATION_COUNT; ++i) {
    const float added = static_cast<float>(step) * static_cast<float>(i);
    // A sum near the top of the range can round up to 2^64, and converting that to `uint64_t` is
    // undefined. The cap is the largest float below it.
    const float amount = std::min(static_cast<float>(before.coin) + added, kLargestAmount);
    texts.push_back(numberFormatter->Format(static_cast<uint64_t>(amount)));
  }
  texts.push_back(numberFormatter->Format(after.coin));
  popupView->SetBalanceWithAnimation(std::move(texts));
}

}  // namespace wheels
