/*
 * Fills the lobby screen from one `LobbyViewEntity` and reports taps and its own end through
 * events. `SetViewEntity` hands the hourly data to its view, puts buttons into their placeholders,
 * and sets up banners, background and music. The entity is cached because `OnDestroyed` needs its
 * music again.
 */
#include "lobby/views/lobby_view.h"

#include "platform/text/format.h"

namespace lobby {

void LobbyView::Inject(Ref<IAppDebugProvider> debugProvider, Ref<IMusicManager> music) {
  appDebugProvider = std::move(debugProvider);
  musicManager = std::move(music);
}

// Later than `OnCreated`, so that the hourly button has disabled itself before anything can answer its tap.
void LobbyView::OnStart() {
  // `type` is copied into the handler, so a tap does not depend on the entry in `buttons`.
  for (const auto& [button, type] : buttons)
    button->onClick.Subscribe(this, [this, type] { OnButtonClickEvent(type); });
}

void LobbyView::OnDestroyed() {
  if (cachedViewEntity.Music) musicManager->Remove(cachedViewEntity.Music);
  OnHided();
}

void LobbyView::SetViewEntity(const LobbyViewEntity& entity) {
  cachedViewEntity = entity;
  const LobbyViewData& data = entity.RawViewData;
  SetHourlyBonus(data.IsHourlyBonusAvailable, data.HourlyBonusAvailableAt, data.HourlyBonusType,
                 data.HourlyBonusNextPrizeNumber);
  for (const LobbyButtonViewEntity& entry : entity.ButtonViewEntities) PlaceButton(entry);
  // Empty banners, a null sprite or null music leave what the view already has untouched.
  if (!entity.Banners.empty()) SetupBanners(entity.Banners);
  if (entity.BackgroundSprite) backgroundImage->SetSprite(entity.BackgroundSprite);
  if (entity.Music) musicManager->Play(entity.Music);
}

void LobbyView::SetHourlyBonus(bool isAvailable, uint64_t availableAt, std::string_view type, int nextPrizeNumber) {
  hourlyView->SetData(isAvailable, availableAt, type, nextPrizeNumber);
}

void LobbyView::PlaceButton(const LobbyButtonViewEntity& entry) const {
  for (const auto& placeholder : uiButtonsPlaceholders) {
    // The first placeholder with the index wins. Without one the button keeps its present parent
    // and the error is logged.
    if (placeholder->Index() == entry.data.index) return placeholder->SetButton(entry.button);
  }
  appDebugProvider->LogError(Format("Can't find placeholder for the lobby button with id {0} and index {1}",
                                    entry.data.buttonId, entry.data.index));
}

void LobbyView::SetupBanners(const LobbyButtonViewEntities& banners) {
  std::vector<Handle<Node>> pages;
  for (const LobbyButtonViewEntity& banner : banners) pages.push_back(banner.button);
  bannersPaginationView->SetPages(std::move(pages));
  // A single banner has nothing to turn to. The loop never completes, so it is detached rather
  // than awaited.
  if (banners.size() > 1) AnimateBanners().Detach();
}

// Ends with this component.
Task<> LobbyView::AnimateBanners() {
  while (true) {
    co_await Delay(BannersPaginationDelay);
    bannersPaginationView->ShowNextPage(true);
  }
}

}  // namespace lobby
