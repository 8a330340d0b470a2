/*
 * Spreads the log over its sinks and prepares each of them.
 */
#include "core/providers/log_sinks.h"

namespace core {

void AppDebugProvider::Init() {
  for (const auto& worker : workers) worker->Init();
}

void AppDebugProvider::Write(LogLevel level, std::string_view line) {
  for (const auto& worker : workers) worker->Write(level, line);
}

void EngineLoggerDebugProviderWorker::Init() {
  if (appBuildConfigurationProvider->GetAppBuildType() != AppBuildType::Debug) {
    // Goes through this worker's own Write, so the engine's log alone gets the notice.
    Log("Trying to init not available debug for production build!");
  }
}

}  // namespace core
