/*
 * Answers requests for the special offer by first checking that one runs, then handing the request
 * to the objects of its variant. Those objects come from a child container, which the first
 * successful check creates and fills with either the puzzle or the default bindings. A method must
 * await IsFeatureAvailable before it touches subContainer, which is null until then. Both variants
 * bind the same interfaces, so the methods need not know which one was installed.
 */
#include "offers/offer_facade.h"

#include "offers/lobby_buttons.h"

namespace offers {
namespace {

// Takes the three classes in which the variants differ; the other five bindings are the same for
// both.
template <class BannerLoader, class PopupLoader, class PopupService>
void InstallVariant(Container& variant) {
  variant.Bind<ISpecialOfferButtonViewManager, PuzzleSpecialOfferButtonViewManager>();
  variant.Bind<ISpecialOfferButtonLoader, SpecialOfferButtonLoader>();
  variant.Bind<ISpecialOfferBannerLoader, BannerLoader>();
  variant.Bind<ISpecialOfferBannerViewManager, SpecialOfferBannerViewManager>();
  variant.Bind<ISpecialOfferPopupLoader, PopupLoader>();
  variant.Bind<ISpecialOfferPopupService, PopupService>();
  variant.Bind<ISpecialOfferPopupManager, SpecialOfferPopupManager>();
  variant.Bind<ISpecialOfferPopupViewManager, SpecialOfferPopupViewManager>();
}

void PuzzleInstaller(Container& variant) {
  InstallVariant<PuzzleSpecialOfferBannerLoader, PuzzleSpecialOfferPopupLoader, PuzzleSpecialOfferPopupService>(
      variant);
}

void DefaultInstaller(Container& variant) {
  InstallVariant<DefaultSpecialOfferBannerLoader, DefaultSpecialOfferPopupLoader, DefaultSpecialOfferPopupService>(
      variant);
}

}  // namespace

SpecialOfferViewManagerFacade::SpecialOfferViewManagerFacade(Ref<ISessionStorage<UserDataDto>> backendUserDataStorage,
                                                             Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                                             Ref<IAssetsProviderExternal> assetsProviderExternal,
                                                             Ref<Container> container, Ref<IClock> clock,
                                                             Ref<IAppDebugProvider> appDebugProvider)
    : backendUserDataStorage(std::move(backendUserDataStorage)),
      appInfoStorage(std::move(appInfoStorage)),
      assetsProviderExternal(std::move(assetsProviderExternal)),
      container(std::move(container)),
      clock(std::move(clock)),
      appDebugProvider(std::move(appDebugProvider)) {}

// Looks the offer up anew even after a positive check, because that check passes without looking
// at the window once subContainer exists.
Task<std::optional<SpecialOfferConfigDto>> SpecialOfferViewManagerFacade::GetConfig(CancellationToken) {
  if (!co_await IsFeatureAvailable()) co_return std::nullopt;
  const auto offer = FindRunningOffer();  // its window may have closed during the wait
  co_return offer ? std::optional(offer->config) : std::nullopt;
}

Task<Handle<Node>> SpecialOfferViewManagerFacade::GetButton(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<ISpecialOfferButtonViewManager>()->GetButton(token);
}

Task<Handle<Node>> SpecialOfferViewManagerFacade::GetBanner(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return nullptr;
  co_return co_await subContainer->Resolve<ISpecialOfferBannerViewManager>()->GetBanner(token);
}

Task<> SpecialOfferViewManagerFacade::ShowSpecialOffer(CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return;
  co_await subContainer->Resolve<ISpecialOfferPopupViewManager>()->ShowPopup(token);
}

Task<> SpecialOfferViewManagerFacade::HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) {
  if (!co_await IsFeatureAvailable()) co_return;
  co_await subContainer->Resolve<ISpecialOfferPopupViewManager>()->HandleTrigger(trigger, token);
}

Task<bool> SpecialOfferViewManagerFacade::IsFeatureAvailable() {
  // Once a variant is installed, neither its window nor the player's progress is checked here
  // again.
  if (subContainer) co_return true;
  const auto offer = FindRunningOffer();
  // Without an offer the assets are not asked for. RunningOffer holds its config by value, so it
  // stays usable across the wait.
  if (!offer || !co_await assetsProviderExternal->AreAssetsLoaded("puzzle", {})) co_return false;
  subContainer = container->CreateChild();
  offer->installVariant(*subContainer);
  co_return true;
}

auto SpecialOfferViewManagerFacade::FindRunningOffer() const -> std::optional<RunningOffer> {
  const auto appInfo = appInfoStorage->Data();
  if (!appInfo) {
    appDebugProvider->LogWarning("No special offer runs, since there is no app info");
    return std::nullopt;
  }
  // Binds by position, so the two names rely on the order of the record's members.
  const auto& [puzzleOffer, defaultOffer] = appInfo->specialOfferConfigDto;
  if (IsEventAvailable(puzzleOffer)) {
    const auto user = backendUserDataStorage->DataOrEmpty();
    // Without the event it is unknown whether the puzzle is completed, so not even the default
    // offer is picked.
    if (!user->gameEvents.Puzzle) {
      appDebugProvider->LogWarning("No special offer runs, since the user data lacks the puzzle event");
      return std::nullopt;
    }
    if (!user->gameEvents.Puzzle->eventCompleted) return RunningOffer{*puzzleOffer, PuzzleInstaller};
  }
  // Reached when the puzzle's offer is absent or outside its window, or when the puzzle is
  // completed.
  if (IsEventAvailable(defaultOffer)) return RunningOffer{*defaultOffer, DefaultInstaller};
  return std::nullopt;
}

// The start belongs to the window and the end does not: from 10:00 to 12:00, 10:00 counts and
// 12:00 does not. An absent config is never available.
bool SpecialOfferViewManagerFacade::IsEventAvailable(const std::optional<SpecialOfferConfigDto>& config) const {
  const IClock::TimePoint now = clock->UtcNow();
  return config && config->availableFrom <= now && now < config->availableTo;
}

}  // namespace offers
