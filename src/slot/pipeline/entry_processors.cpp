/*
 * Sets the music, the missions hint and the win counter from the entity's state when a slot opens,
 * and hands the entity on unchanged.
 */
#include "slot/pipeline/entry_processors.h"

namespace slot {

EntityTask SoundEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  musicManager->Stop();
  soundManager->Play(SoundNamesData::SLOT_ENTRY_SOUND);
  if (entity->FreeSpinsViewEntity->IsFreeSpins()) {
    // The length is in seconds, so a clip of 1.25 becomes a wait of 1250 ms, with any fraction of
    // a millisecond cut off.
    const double seconds = soundManager->GetClipByNameDuration(SoundNamesData::SLOT_ENTRY_SOUND);
    co_await Delay(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)), token);
  }
  PlayCorrectMusic(*entity);
  co_return entity;
}

void SoundEntryProcessor::PlayCorrectMusic(const SlotViewEntity& entity) {
  musicManager->Stop();
  musicManager->Play(entity.FreeSpinsViewEntity->IsFreeSpins() ? SoundNamesData::FREE_SPINS_MUSIC
                                                               : SoundNamesData::BASE_GAME_MUSIC);
}

EntityTask StartHintsEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  bottomPanelViewManager->ShowMissionsHint();
  co_return entity;
}

EntityTask WinEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  const FreeSpinsViewEntity& freeSpins = *entity->FreeSpinsViewEntity;
  // Without free spins the counter is left as it is, not set to zero.
  if (freeSpins.IsFreeSpins()) bottomPanelViewManager->SetWinAmount(freeSpins.FreeSpinWinCoinsAmount);
  co_return entity;
}

}  // namespace slot
