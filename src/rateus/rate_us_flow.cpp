/*
 * Leads the player from the offer through the star popups to a support mail or the store page, and
 * then to the bonus. ShowPopup awaits the steps in order and stops at the first that is
 * unavailable, declined or unsuccessful. The number of stars decides only between mail and store;
 * the bonus is requested either way.
 */
#include "rateus/rate_us_flow.h"

#include "platform/net/url.h"

namespace rateus {

RateUsViewManager::RateUsViewManager(Ref<IRateUsManager> manager,
                                     Ref<IStartRateUsPopupViewManager> startRateUsPopupViewManager,
                                     Ref<IFinishRateUsPopupViewManager> finishRateUsPopupViewManager,
                                     std::vector<Ref<IStepRateUsPopupViewManager>> rateUsStepsViewManagers,
                                     Ref<ISupportWorker> supportWorker, Ref<IUrlOpener> urlOpener,
                                     Ref<IOverlayLockUIPopupViewManager> locker, Ref<IAppDebugProvider> debug,
                                     Ref<ITopPanelViewManager> topPanelViewManager, Ref<AppSettings> settings)
    : manager(std::move(manager)),
      startRateUsPopupViewManager(std::move(startRateUsPopupViewManager)),
      finishRateUsPopupViewManager(std::move(finishRateUsPopupViewManager)),
      rateUsStepsViewManagers(std::move(rateUsStepsViewManagers)),
      supportWorker(std::move(supportWorker)),
      urlOpener(std::move(urlOpener)),
      locker(std::move(locker)),
      debug(std::move(debug)),
      topPanelViewManager(std::move(topPanelViewManager)),
      settings(std::move(settings)) {}

Task<> RateUsViewManager::ShowPopup(CancellationToken token) {
  // The running coroutine owns the only strong pointer, so the weak one expires by itself however
  // the run ends. A cancelled run that is still winding down does not block a new one.
  if (const auto other = latestRun.lock(); other && !other->IsCancelled()) co_return;
  const auto run = std::make_shared<const CancellationToken>(token);
  // Set before the first co_await, or a second call during that wait would start a parallel run.
  latestRun = run;

  ScopeExit lock = locker->LockUIScoped(token);
  const RateUsInitData offer = co_await manager->GetRateUsInitData();
  // Released before the first popup, which needs the player's input; if the request throws, the
  // destructor unlocks.
  lock.Run();
  if (token.IsCancelled() || !offer.isAvailable) co_return;

  if (!co_await startRateUsPopupViewManager->ShowPopup(token)) co_return;
  const std::optional<int32_t> stars = co_await AskForStars(token);
  if (!stars) co_return;

  // With a minimum of 4, a total of 3 goes to support and 4 opens the store page.
  if (*stars < offer.minStarsCount) {
    supportWorker->SendMailToSupport({.Subject = "User Feedback", .IntroMessage = "PASTE YOUR FEEDBACK HERE"});
  } else {
    OpenStorePage(offer.url);
  }
  co_await CollectBonus(token);
}

// Adds up the steps' stars: answers of 1 and 3 give 4. One unsuccessful step discards the sum,
// while an empty list of steps gives 0, not an empty optional.
Task<std::optional<int32_t>> RateUsViewManager::AskForStars(CancellationToken token) {
  int32_t total = 0;
  for (const auto& step : rateUsStepsViewManagers) {
    const StepCompleteEntity answer = co_await step->ShowPopup(token);
    if (!answer.isSuccess) co_return std::nullopt;
    total += answer.starsCount;
  }
  co_return total;
}

void RateUsViewManager::OpenStorePage(const std::string& url) {
  // A rejected URL is only logged, and the flow goes on to the bonus.
  if (IsStorePageUrl(url, settings->storeUrlScheme)) {
    urlOpener->OpenUrl(url);
  } else {
    debug->LogError("The store page is not opened: its URL is neither http, https nor of the store's scheme");
  }
}

Task<> RateUsViewManager::CollectBonus(CancellationToken token) {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // until `payment` holds the bonus
  // Declared after `holdBalance` and so destroyed before it: on every way out the payment is let
  // go first, then the balance. With a finish popup, both wait until its task is done.
  ScopeExit payment;
  const PaidHandler holdBack = [&](uint64_t coins) { payment = topPanelViewManager->AddCoinsLater(coins); };
  const RateUsCollectData bonus = co_await manager->TryToCollect(holdBack);
  // Cancellation at this point skips only the finish popup; the collect request has already been
  // answered.
  if (!bonus.success || token.IsCancelled()) co_return;
  co_await finishRateUsPopupViewManager->ShowPopup(bonus.winAmount, token);
}

}  // namespace rateus
