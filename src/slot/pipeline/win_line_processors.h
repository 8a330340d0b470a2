#pragma once

#include "core/providers/debug_provider.h"
#include "slot/loading/asset_loaders.h"
#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

namespace slot {

class IMachineReelIconView;
class IWinLineViewAnimation;

/// Makes a line object for each winning line of a spin, and leaves their show to the derived class.
class BaseWinLinePostProcessor : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  BaseWinLinePostProcessor(Ref<IAppDebugProvider> appDebugProvider, Ref<IWinLineAnimationProvider> provider,
                           Ref<ISlotLoader> slotLoader);

  bool IsAvailable(const SlotViewEntity& entity) const override;
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 protected:
  using IconViews = std::vector<Handle<IMachineReelIconView>>;

  struct ShownLine {
    Handle<IWinLineViewAnimation> animation;
    IconViews icons;  // those that won

    /// Starts the icons too, and lasts as long as the line.
    Task<> Animate(CancellationToken token) const;
    void RestIcons() const;
  };

  virtual Task<> AnimateWinLines(CancellationToken token) = 0;
  void RemoveLines();

  Ref<IAppDebugProvider> appDebugProvider;
  std::vector<ShownLine> lines;  // in drawing order
  CancellationSource skipCancellationTokenSource;

 private:
  /// The lines that begin on one row. They are drawn slightly apart.
  struct WinLineAnimationData {
    int firstRow = 0;
    std::vector<std::vector<Vec2>> WinLinesPositions;
    std::vector<IconViews> WinLinesIcons;
  };

  std::vector<WinLineAnimationData> GroupLines(const SlotViewEntity& entity, const MachineWinLinesConfig& config) const;

  Ref<IWinLineAnimationProvider> winLineViewAnimationProvider;
  Ref<ISlotLoader> slotLoader;
  CancellationRegistration disposeOnLeave;
};

/// All lines at once, for one show, while the stage waits.
class AllWinLinesPostProcessor final : public BaseWinLinePostProcessor {
 public:
  static constexpr char WIN_LINE_SOUND[] = "winline";

  using BaseWinLinePostProcessor::BaseWinLinePostProcessor;
  void Inject(Ref<IFXManager> effects) { fxManager = std::move(effects); }

 private:
  Task<> AnimateWinLines(CancellationToken token) override;

  Ref<IFXManager> fxManager;
};

/// The lines in turn, in the background, until the next spin skips it.
class OneByOneWinLinePostProcessor final : public BaseWinLinePostProcessor {
 public:
  using BaseWinLinePostProcessor::BaseWinLinePostProcessor;

  bool IsAvailable(const SlotViewEntity& entity) const override;
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;
  void Skip() override;

 private:
  Task<> AnimateWinLines(CancellationToken token) override;
};

}  // namespace slot
