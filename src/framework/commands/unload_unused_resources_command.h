#pragma once

#include "framework/commands/command.h"

namespace framework {

/// The last step of a run that wants unused assets gone. An asset goes as soon as nothing refers to it, so by this
/// point there is nothing left to do.
class UnloadUnusedResourcesCommand final : public BaseCommand {
 public:
  UnloadUnusedResourcesCommand() : BaseCommand(10000) {}

  Task<> Run() override { return {}; }
};

}  // namespace framework
