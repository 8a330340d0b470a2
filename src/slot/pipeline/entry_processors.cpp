#include "slot/pipeline/entry_processors.h"

namespace slot {
namespace {

constexpr char kEntrySound[] = "slot_entry_sound";

}  // namespace

EntityTask SoundEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  musicManager->Stop();
  soundManager->Play(kEntrySound);
  if (entity->FreeSpinsViewEntity->IsFreeSpins()) {
    co_await Delay(Seconds(soundManager->GetClipByNameDuration(kEntrySound)), token);
  }
  PlayCorrectMusic(*entity);
  co_return entity;
}

void SoundEntryProcessor::PlayCorrectMusic(const SlotViewEntity& entity) {
  musicManager->Stop();
  musicManager->Play(entity.FreeSpinsViewEntity->IsFreeSpins() ? kFreeSpinMusic : kBaseGameMusic);
}

EntityTask StartHintsEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  bottomPanelViewManager->ShowMissionsHint();
  co_return entity;
}

EntityTask WinEntryProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  const FreeSpinsViewEntity& freeSpins = *entity->FreeSpinsViewEntity;
  if (freeSpins.IsFreeSpins()) bottomPanelViewManager->SetWinAmount(freeSpins.FreeSpinWinCoinsAmount);
  co_return entity;
}

}  // namespace slot
