#pragma once

#include "slot/pipeline/processor.h"
#include "slot/screen/win_popups.h"

// The steps that hold the post-spin stage for a popup. The backend's flags decide; none of them can be skipped.

namespace slot {

/// Of several win classes in one reply, the lowest is shown.
class WinPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit WinPostProcessor(Ref<IWinPopupViewManager> popup) : winPopupViewManager(std::move(popup)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override;
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IWinPopupViewManager> winPopupViewManager;
};

/// Animates the jackpot icons, and then shows the prize. The coins themselves are part of the spin's win.
class JackpotPopupPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit JackpotPopupPostProcessor(Ref<IJackpotPopupViewManager> popup) : jackpotPopupViewManager(std::move(popup)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override;
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IJackpotPopupViewManager> jackpotPopupViewManager;
};

class FiveOfAKindPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit FiveOfAKindPostProcessor(Ref<IFiveOfAKindViewManager> popup) : viewManager(std::move(popup)) {}

  bool IsAvailable(const SlotViewEntity& entity) const override;
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<IFiveOfAKindViewManager> viewManager;
};

/// The won jackpot's multiple of the bet without its fraction, kept within the range of coins.
uint64_t JackpotPrize(const JackpotViewEntity& jackpots, uint64_t bet);

}  // namespace slot
