#pragma once

#include "core/prelude.h"
#include "framework/modules/global_installer.h"

namespace core {

/// Binds the core's classes in the module's own container.
class GameCoreModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;

 private:
  void BindProviders();
  void BindDebugProviders();
  void BindBackend();
  void BindAssetsApi();
  void BindConnectionLost();
  void BindSomethingWentWrong();
  void BindOverlayPopups();
  void BindTopPanel();
  void BindWidgets();
  void BindFormatters();
  void BindFeedback();
  void BindPayments();
  void BindOutsideServices();
};

/// The services that every feature uses. Install it before any module that resolves one or hears a core message.
/// Storages need no binding: each record type gets its own on first use.
class GameCoreModuleGlobalInstaller final
    : public GlobalInstallerBase<GameCoreModuleGlobalInstaller, GameCoreModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "GameCoreModule"; }
};

}  // namespace core
