#pragma once

#include "core/assets/loader.h"
#include "slot/machine/machine_contracts.h"
#include "slot/screen/screen_contracts.h"

namespace slot {

class AnticipationAnimationView;

/// The one holder of the open slot's objects, templates and configs. The getters answer for the last `LoadSlot`; once
/// its token is cancelled, the handles are empty, but the configs stay until the next load replaces them.
class ISlotLoader : public virtual ILoader {
 public:
  /// Replaces the scene and creates the slot's objects in it. Cancelling the token releases what was loaded.
  virtual Task<> LoadSlot(std::string slotName, CancellationToken token) = 0;

  virtual Handle<IBottomPanelView> GetBottomPanelView() const = 0;
  virtual Handle<IMachineView> GetMachineView() const = 0;

  // Empty if the machine has none.
  virtual Handle<IProgressBarView> GetProgressBarView() const = 0;
  virtual Handle<IFreeSpinsPanelView> GetMachineFreeSpinsPanelView() const = 0;
  virtual Handle<IJackpotPanelView> GetJackpotPanelView() const = 0;
  virtual Handle<IReSpinsPanelView> GetReSpinsPanelView() const = 0;
  virtual Handle<IFlyingTargets> GetFlyingTargets() const = 0;
  virtual std::vector<Handle<ISlotDecorView>> GetSlotDecorViews() const = 0;

  virtual Ref<MachineReelsAnimatorConfig> GetMachineReelsAnimatorConfig() const = 0;
  virtual const IconConfigs& GetIconAssetConfigs() const = 0;
  virtual Ref<MachineWinLinesConfig> GetWinLinesConfig() const = 0;
  virtual Ref<SoundConfig> GetSoundsConfig() const = 0;
  virtual Ref<SoundConfig> GetCommonSoundsConfig() const = 0;
  virtual Ref<SlotProcessorsConfig> GetSlotProcessorsConfig() const = 0;
  virtual const std::vector<AnticipationConfig>& GetAnticipationConfigs() const = 0;
  /// It starts inactive.
  virtual Handle<AnticipationAnimationView> GetAnticipationAnimation() const = 0;

  virtual Ref<Template> GetPayTablePopup() const = 0;
  virtual Ref<Template> GetFreeSpinsStartPopup() const = 0;
  virtual Ref<Template> GetFreeSpinsEndPopup() const = 0;
};

void BindSlotLoader(Container& container);

}  // namespace slot
