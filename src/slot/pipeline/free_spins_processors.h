#pragma once

#include "core/providers/debug_provider.h"
#include "core/sound/sound.h"
#include "slot/pipeline/processor.h"
#include "slot/screen/free_spins_popups.h"
#include "slot/screen/machine_panels.h"

// How a series of free spins is presented. The spin loop plays the spins themselves.

namespace slot {

/// Counts the spin that is being played off the panel. What it has won is added after the start popup.
class FreeSpinsPanelProcessor final : public BaseProcessor {
 public:
  explicit FreeSpinsPanelProcessor(Ref<IFreeSpinsPanelViewManager> panel)
      : freeSpinsPanelViewManager(std::move(panel)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IFreeSpinsPanelViewManager> freeSpinsPanelViewManager;
};

/// The beginning of a series, whether it has just been won or is taken up again.
class FreeSpinsStartProcessor : public BaseProcessor {
 public:
  FreeSpinsStartProcessor(Ref<IFreeSpinsStartPopupViewManager> popup, Ref<IFreeSpinsPanelViewManager> panel,
                          Ref<IMusicManager> musicManager);

 protected:
  /// The popup with `announced`, the panel with `left`, and then the music. Throws if the token is cancelled.
  Task<> BeginSeries(int announced, int left, CancellationToken token);

  Ref<IMusicManager> musicManager;

 private:
  Ref<IFreeSpinsStartPopupViewManager> freeSpinsStartPopupViewManager;
  Ref<IFreeSpinsPanelViewManager> freeSpinsPanelViewManager;
};

/// A spin has won free spins, also in the middle of a series.
class FreeSpinsStartPopupPostProcessor final : public FreeSpinsStartProcessor, public ISlotSpinPostProcessor {
 public:
  using FreeSpinsStartProcessor::FreeSpinsStartProcessor;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;
};

/// The slot has opened with free spins left. It acts on its first call only.
class SlotEntryFreeSpinsStartPopupPreProcessor final : public FreeSpinsStartProcessor, public ISlotEntryProcessor {
 public:
  using FreeSpinsStartProcessor::FreeSpinsStartProcessor;

  void Inject(Ref<IAppDebugProvider> provider) { appDebugProvider = std::move(provider); }

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IAppDebugProvider> appDebugProvider;
  bool isFirstSpin = true;
};

/// The last free spin has been played. A series that paid nothing ends without a popup.
class FreeSpinsEndPopupPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  FreeSpinsEndPopupPostProcessor(Ref<IFreeSpinsEndPopupViewManager> popup, Ref<IFreeSpinsPanelViewManager> panel,
                                 Ref<IMusicManager> musicManager);

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IFreeSpinsEndPopupViewManager> freeSpinsEndPopupViewManager;
  Ref<IFreeSpinsPanelViewManager> freeSpinsPanelViewManager;
  Ref<IMusicManager> musicManager;
};

/// Refreshes every decoration of the machine.
class ChangeFreeSpinsDecorPostProcessor : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit ChangeFreeSpinsDecorPostProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

class ChangeFreeSpinsDecorSlotEntryProcessor final : public ChangeFreeSpinsDecorPostProcessor,
                                                     public ISlotEntryProcessor {
 public:
  using ChangeFreeSpinsDecorPostProcessor::ChangeFreeSpinsDecorPostProcessor;
};

}  // namespace slot
