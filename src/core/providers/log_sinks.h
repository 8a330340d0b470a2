#pragma once

#include <vector>

#include "core/providers/build_providers.h"
#include "core/providers/debug_provider.h"
#include "platform/device/online_services.h"

namespace core {

/// A place that the game's log goes to.
class IAppDebugProviderWorker : public IAppDebugProvider {};

/// Passes every call to each bound sink, in the order of binding.
class AppDebugProvider : public IAppDebugProvider {
 public:
  explicit AppDebugProvider(std::vector<Ref<IAppDebugProviderWorker>> workers) : workers(std::move(workers)) {}

  void Init() override;
  void Write(LogLevel level, std::string_view line) override;

 private:
  std::vector<Ref<IAppDebugProviderWorker>> workers;
};

/// The crash report's log, which has no levels.
class CrashReportDebugProviderWorker : public IAppDebugProviderWorker {
 public:
  CrashReportDebugProviderWorker(Ref<IAppIdProvider> appIdProvider, Ref<ICrashLog> crashLog)
      : appIdProvider(std::move(appIdProvider)), crashLog(std::move(crashLog)) {}

  void Init() override { crashLog->SetCustomKey("device_id", appIdProvider->GetAppUniqueId()); }
  void Write(LogLevel, std::string_view line) override { crashLog->Log(line); }

 private:
  Ref<IAppIdProvider> appIdProvider;
  Ref<ICrashLog> crashLog;
};

/// The engine's own log.
class EngineLoggerDebugProviderWorker : public IAppDebugProviderWorker {
 public:
  explicit EngineLoggerDebugProviderWorker(Ref<IAppBuildConfigurationProvider> appBuildConfigurationProvider)
      : appBuildConfigurationProvider(std::move(appBuildConfigurationProvider)) {}

  void Init() override;
  void Write(LogLevel level, std::string_view line) override { platform::Log(level, line); }

 private:
  Ref<IAppBuildConfigurationProvider> appBuildConfigurationProvider;
};

}  // namespace core
