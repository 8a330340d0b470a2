#pragma once

#include "core/sound/sound.h"
#include "slot/pipeline/processor.h"
#include "slot/screen/screen_contracts.h"

// What greets the player when a slot has opened.

namespace slot {

/// Plays the entry sound and starts the music. With free spins left, the music and the stage wait for the sound.
class SoundEntryProcessor final : public BaseProcessor, public ISlotEntryProcessor {
 public:
  SoundEntryProcessor(Ref<IMusicManager> musicManager, Ref<IFXManager> soundManager)
      : musicManager(std::move(musicManager)), soundManager(std::move(soundManager)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  void PlayCorrectMusic(const SlotViewEntity& entity);

  Ref<IMusicManager> musicManager;
  Ref<IFXManager> soundManager;
};

class StartHintsEntryProcessor final : public BaseProcessor, public ISlotEntryProcessor {
 public:
  explicit StartHintsEntryProcessor(Ref<IBottomPanelViewManager> panel) : bottomPanelViewManager(std::move(panel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IBottomPanelViewManager> bottomPanelViewManager;
};

/// Shows what an unfinished series of free spins has won so far.
class WinEntryProcessor final : public BaseProcessor, public ISlotEntryProcessor {
 public:
  explicit WinEntryProcessor(Ref<IBottomPanelViewManager> panel) : bottomPanelViewManager(std::move(panel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IBottomPanelViewManager> bottomPanelViewManager;
};

}  // namespace slot
