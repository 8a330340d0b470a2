#pragma once

#include "core/providers/debug_provider.h"
#include "framework/commands/command.h"

namespace core {

/// A module adds a step to the start-up alone by binding `ICommand` with this id in the root container. One bound
/// without an id joins every loading run.
inline constexpr char kExternalPreloadingCommand[] = "externalPreloadingCommand";

/// A step that says on the start-up's log channel when it begins.
class StartupCommand : public BaseCommand {
 public:
  void Inject(Ref<IAppDebugProvider> provider) { debug = std::move(provider); }

 protected:
  using BaseCommand::BaseCommand;

  void LogStart() const { debug->Log(AppDebugProviderChannels::PRELOADING_COMMANDS, "Executing " + Description); }

  Ref<IAppDebugProvider> debug;
};

}  // namespace core
