#pragma once

#include "contracts/slot/messages.h"
#include "core/providers/debug_provider.h"
#include "framework/loading/start_loading_request.h"
#include "framework/modules/global_installer.h"
#include "slot/prelude.h"

namespace slot {

struct SlotLoadingProgress;

/// Opens a slot, or the open slot's pay table, when the routes ask for it. An opening that fails leaves the player
/// where they can play on, and says so.
class SlotModuleSignalsInstaller final : public SignalsInstaller {
 public:
  explicit SlotModuleSignalsInstaller(Ref<IAppDebugProvider> debug) : debug(std::move(debug)) {}

  void InstallBindings() override;

 private:
  Task<> LoadSlot(OnSlotShouldBeOpenSignal signal);
  Task<bool> TryOpen(SlotIdentificationsData slot);
  Task<StartLoadingRequest> PrepareRun(SlotIdentificationsData slot, Ref<SlotLoadingProgress> progress);
  void HandleOnPaytableShouldBeOpenSignal();

  Ref<IAppDebugProvider> debug;
  bool isOpening = false;
};

}  // namespace slot
