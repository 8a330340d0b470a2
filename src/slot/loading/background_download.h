#pragma once

#include "platform/async/semaphore.h"
#include "slot/loading/load_commands.h"

namespace slot {

/// Part of every loading run. It succeeds at once, and leaves behind a pass that downloads all slots: first the next
/// one to unlock, then from the last to the first. A failure ends the pass.
class LoadSlotsInBackgroundCommand final : public LoadSlotCommandBase {
 public:
  /// Shared by all of these commands, so that their passes never overlap.
  struct Gate : Semaphore {};

  LoadSlotsInBackgroundCommand(Ref<Gate> gate, Ref<IAppDebugProvider> debug);

  Task<> Run() override;

 private:
  Task<> LoadInBackground();
  Task<> LoadAllSlotBundles(std::string slotName);

  Ref<Gate> gate;
  Ref<IAppDebugProvider> debug;
};

}  // namespace slot
