/*
 * Presents a series of free spins through its popups, its panel, the music and the decorations.
 * Both start steps, one for a fresh win and one for a slot opened with spins left, stop the music
 * and then go through `BeginSeries`. The end step reverses this: it hides the panel and brings the
 * base game's music back. All counts come from the entity, and the steps only show them.
 */
#include "slot/pipeline/free_spins_processors.h"

#include "slot/pipeline/icon_celebration.h"

namespace slot {

EntityTask FreeSpinsPanelProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  const int won = entity->SpinResultViewEntity->FreeSpinsAmount;
  // The amount already includes what this spin has won. With 12 left, 10 of them new, the panel
  // shows 2 until `BeginSeries` sets it to 12.
  freeSpinsPanelViewManager->UpdateFreeSpinsPanel(entity->FreeSpinsViewEntity->FreeSpinAmount - won);
  co_return entity;
}

FreeSpinsStartProcessor::FreeSpinsStartProcessor(Ref<IFreeSpinsStartPopupViewManager> popup,
                                                 Ref<IFreeSpinsPanelViewManager> panel, Ref<IMusicManager> musicManager)
    : musicManager(std::move(musicManager)),
      freeSpinsStartPopupViewManager(std::move(popup)),
      freeSpinsPanelViewManager(std::move(panel)) {}

Task<> FreeSpinsStartProcessor::BeginSeries(int announced, int left, CancellationToken token) {
  // Each part waits for the one before it. A cancelled token throws out of here, so the music does
  // not start for a player who has left.
  co_await freeSpinsStartPopupViewManager->ShowPopup(announced, token).Until(token);
  freeSpinsPanelViewManager->UpdateFreeSpinsPanel(left);
  co_await freeSpinsPanelViewManager->ShowFreeSpinsPanel(token).Until(token);
  musicManager->Play(SoundNamesData::FREE_SPINS_MUSIC);
}

EntityTask FreeSpinsStartPopupPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const int won = entity->SpinResultViewEntity->FreeSpinsAmount;
  if (won < 1) co_return entity;

  musicManager->Stop();
  co_await CelebrateIcons(entity->MachineViewEntity, IconIds::kFreeSpin, IconSounds::FirstIcon, token);
  // In the middle of a series the two numbers differ: the popup announces the 10 just won, while
  // the panel shows all 12 left.
  co_await BeginSeries(won, entity->FreeSpinsViewEntity->FreeSpinAmount, token);
  co_return entity;
}

EntityTask SlotEntryFreeSpinsStartPopupPreProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  // The flag is cleared by the first call even if there are no free spins, because the exchange is
  // evaluated first.
  if (!std::exchange(isFirstSpin, false) || !entity->FreeSpinsViewEntity->IsFreeSpins()) co_return entity;

  const int left = entity->FreeSpinsViewEntity->FreeSpinAmount;
  musicManager->Stop();
  appDebugProvider->LogError("FreeSpins " + std::to_string(left));
  co_await BeginSeries(left, left, token);
  co_return entity;
}

FreeSpinsEndPopupPostProcessor::FreeSpinsEndPopupPostProcessor(Ref<IFreeSpinsEndPopupViewManager> popup,
                                                               Ref<IFreeSpinsPanelViewManager> panel,
                                                               Ref<IMusicManager> musicManager)
    : freeSpinsEndPopupViewManager(std::move(popup)),
      freeSpinsPanelViewManager(std::move(panel)),
      musicManager(std::move(musicManager)) {}

EntityTask FreeSpinsEndPopupPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const FreeSpinsViewEntity series = *entity->FreeSpinsViewEntity;
  // Zero spins left is also the normal state of paid play, so the flag is needed to tell the end
  // of a series from a plain spin. If the last free spin wins more, the amount is not zero and the
  // series goes on.
  if (series.FreeSpinAmount != 0 || !series.WasLastSpinFreeSpin) co_return entity;

  musicManager->Stop();
  if (series.FreeSpinWinCoinsAmount != 0) {
    co_await freeSpinsEndPopupViewManager->ShowPopup(series.FreeSpinWinCoinsAmount, token).Until(token);
  }
  freeSpinsPanelViewManager->HideFreeSpinsPanel();
  musicManager->Play(SoundNamesData::BASE_GAME_MUSIC);
  co_return entity;
}

EntityTask ChangeFreeSpinsDecorPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  for (const auto& decor : slotLoader->GetSlotDecorViews()) {
    if (decor) decor->SetViewEntity(*entity);
  }
  co_return entity;
}

}  // namespace slot
