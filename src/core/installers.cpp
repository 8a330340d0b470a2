/*
 * Fills the dependency injection containers with the core module's types, in two parts.
 * `GameCoreModuleGlobalInstaller` registers view components, declares signals and lists what the
 * module offers to others; `GameCoreModuleInstaller` binds the implementations behind that list. A
 * type exported by the first therefore needs a binding in one of the second's methods or in what
 * they call. Types that are bound there but not exported, such as the popup loaders, stay inside
 * the module.
 */
#include "core/installers.h"

#include "core/analytics/analytics_managers.h"
#include "core/assets/download_worker.h"
#include "core/assets/external_assets.h"
#include "core/backend/services.h"
#include "core/errors/connection_lost.h"
#include "core/errors/something_went_wrong.h"
#include "core/notifications/notifications.h"
#include "core/overlays/input_locker.h"
#include "core/overlays/loading_popup.h"
#include "core/panels/top_panel_manager.h"
#include "core/panels/top_panel_messages.h"
#include "core/panels/widget_messages.h"
#include "core/panels/widget_panel.h"
#include "core/payments/payment_worker.h"
#include "core/payments/purchase_flow.h"
#include "core/payments/receipt_validators.h"
#include "core/providers/log_sinks.h"
#include "core/records/user_data_comparer.h"
#include "core/scene/scene_objects.h"
#include "core/sound/sound.h"
#include "core/sound/sound_installer.h"
#include "core/support/support_worker.h"
#include "core/triggers/triggers.h"
#include "core/vibration/vibration_manager.h"
#include "framework/modules/core_installer.h"
#include "framework/numbers/number_formatter.h"
#include "framework/utilities/screen_sleep_helper.h"
#include "platform/scene/component_registry.h"

namespace core {
namespace {

/// Saves the player's preferences when the application quits.
class GameCoreSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Subscribe<OnApplicationQuitSignal>(this, &GameCoreSignalsInstaller::HandleOnApplicationQuitSignal);
  }

 private:
  void HandleOnApplicationQuitSignal() const {
    // Both storages are resolved when the application quits, not when the handler is subscribed,
    // so installing this does not create them.
    container->Resolve<ISoundPrefsStorage>()->Save();
    container->Resolve<IVibrationPrefsStorage>()->Save();
  }
};

}  // namespace

void GameCoreModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<ConnectionLostView, SomethingWentWrongView, LoadingPopupView, UILockerView>();
  RegisterSoundComponents(registry);
  registry.Add<TopPanelView, WidgetPanelView>();
}

void GameCoreModuleGlobalInstaller::InstallBindings() {
  Declare<OnSessionStorageChangedSignal, OnTriggerFiredSignal>();
  Declare<OpenPopupForceRequest, OpenPopupQueueRequest>();
  Declare<TopPanelButtonPressedRequest, GetExternalUIForTopPanelRequest>();
  Declare<GetExternalWidgetRequest, GetExternalWidgetConfigRequest>();
  GlobalInstallerBase::InstallBindings();

  Export<IAppBuildConfigurationProvider, IAppVersionProvider, IAppIdProvider, IAppDebugProvider>();

  Export<BackendActions, IBackendApiWorker, IBackendTokenProvider, IFormBuilder>();
  Export<IBackendAppTokenManager, IBackendUserDataManager, IBackendAppInfoManager>();
  // `BindBackendServices` binds these two without `Shared`; the sharing is asked for here, at the
  // export.
  ExportShared<IBackendAppInfoService, IBackendExternalContentService>();
  const auto engineLog = BackendActions::Reporting::EngineLog;
  // Exports the variant that is kept under an id. The value is used twice: first to pick the
  // binding made in `BindBackend`, then as the id under which it is offered, so a `WithId`
  // parameter names the same variant on both sides.
  BindFromResolveGetter<BackendActions>(engineLog).WithId(engineLog);

  ExportShared<IAssetsProvider, ISceneHelper>();
  Export<IAssetsProviderExternal, IDownloadApiWorker>();
  // Bound here directly rather than exported from the module, and copied into child containers, so
  // a child has the binding as its own.
  container->Bind<ISceneObjectHelper, SceneObjectHelper>().CopyIntoChildren();

  ExportShared<IPopupEventsHelper, IOverlayLockUIPopupViewManager>();
  Export<IConnectionLostViewManager, ISomethingWentWrongViewManager, IOverlayLoadingPopupViewManager>();
  Export<ITopPanelViewManager, IWidgetViewManager>();

  Export<IMusicManager, IFXManager, IVibrationManager, ScreenSleepHelper>();

  Export<INumberFormatter>();
  // For `Short`, the getter resolves the formatter bound under `Short` and offers it under the
  // same id. A new formatter type needs a place in this list as well as a binding in
  // `BindFormatters`.
  for (const auto type : {NumberFormatterType::Raw, NumberFormatterType::Short, NumberFormatterType::Commas}) {
    BindFromResolveGetter<INumberFormatter>(type).WithId(type);
  }

  Export<IPaymentWorker, PurchaseFlow, IAnalyticsManager, ISupportWorker, INotificationProvider>();
  // These two are told apart from the exported manager by their ids; a request for
  // `IAnalyticsManager` without an id gets `AnalyticsManager`.
  container->Bind<IAnalyticsManager, AttributionAnalyticsManager>().WithId(AnalyticsTarget::attribution);
  container->Bind<IAnalyticsManager, SocialAnalyticsManager>().WithId(AnalyticsTarget::social);
}

void GameCoreModuleInstaller::InstallBindings() {
  BindProviders();
  BindDebugProviders();
  BindBackend();
  BindAssetsApi();
  BindConnectionLost();
  BindSomethingWentWrong();
  BindOverlayPopups();
  BindTopPanel();
  BindWidgets();
  BindFormatters();
  BindFeedback();
  BindPayments();
  BindOutsideServices();
}

void GameCoreModuleInstaller::BindProviders() {
  container->Bind<IAppIdProvider, AppIdProvider>();
  container->Bind<IAppBuildConfigurationProvider, AppBuildConfigurationProvider>();
  container->Bind<IAppVersionProvider, AppVersionProvider>();
}

void GameCoreModuleInstaller::BindDebugProviders() {
  container->Bind<IAppDebugProvider, AppDebugProvider>().Shared();
  container->Bind<IAppDebugProviderWorker, CrashReportDebugProviderWorker>();
}

void GameCoreModuleInstaller::BindBackend() {
  // The URL is read from the settings when it is asked for, not while binding.
  // `BackendDomainProvider` names the same id in its constructor and copies the text, so a later
  // change of the settings does not reach a provider that already exists.
  const auto backendUrl = [](Container& from) { return Make<std::string>(from.Resolve<AppSettings>()->backendUrl); };
  container->BindFactory<std::string>(backendUrl).WithId("backend_url");
  container->Bind<IBackendDomainProvider, BackendDomainProvider>().Shared();
  container->Bind<IBackendApiWorker, BackendApiWorker>();
  container->Bind<IBackendTokenProvider, BackendTokenProvider>();
  container->Bind<IFormBuilder, FormBuilder>();
  container->Bind<BackendActions>();
  // Hands an engine log worker to `Create` as an extra argument. The services that take
  // `EngineLoggedActions` receive this variant, while a request without an id gets the one bound
  // just above.
  const auto withEngineLog = [](Container& from) {
    return from.Create<BackendActions>(from.Create<EngineLoggerDebugProviderWorker>());
  };
  container->BindFactory<BackendActions>(withEngineLog).WithId(BackendActions::Reporting::EngineLog);
  BindBackendServices(*container);
  container->Bind<IUserDataComparer, UserDataComparer>();
}

void GameCoreModuleInstaller::BindAssetsApi() {
  container->Bind<IAssetsProvider, AssetsProvider>();
  container->Bind<IAssetsProviderExternal, AssetsProviderExternal>();
  container->Bind<IDownloadApiWorker, DownloadApiWorker>();
  container->Bind<ISceneHelper, SceneHelper>().Shared();
}

void GameCoreModuleInstaller::BindConnectionLost() {
  container->Bind<IConnectionLostViewManager, ConnectionLostViewManager>();
  container->Bind<IConnectionLostLoader, ConnectionLostLoader>();
}

void GameCoreModuleInstaller::BindSomethingWentWrong() {
  container->Bind<ISomethingWentWrongViewManager, SomethingWentWrongViewManager>();
  container->Bind<ISomethingWentWrongLoader, SomethingWentWrongLoader>();
}

// The two bindings marked `Shared` are those that the global installer passes to `ExportShared`;
// the loading popup's manager has neither.
void GameCoreModuleInstaller::BindOverlayPopups() {
  container->Bind<IPopupEventsHelper, PopupEventsHelper>().Shared();
  container->Bind<IOverlayLoadingPopupViewManager, OverlayLoadingPopupViewManager>();
  container->Bind<IOverlayLoadingPopupLoader, OverlayLoadingPopupLoader>();
  container->Bind<IOverlayLockUIPopupViewManager, OverlayLockUIPopupViewManager>().Shared();
  container->Bind<IOverlayUILockerLoader, OverlayUILockerLoader>();
}

void GameCoreModuleInstaller::BindTopPanel() {
  container->Bind<ITopPanelLoader, TopPanelLoader>();
  container->Bind<ITopPanelViewManager, TopPanelViewManager>();
}

void GameCoreModuleInstaller::BindWidgets() {
  container->Bind<IWidgetManager, WidgetManager>();
  container->Bind<IWidgetViewManager, WidgetViewManager>();
  container->Bind<IWidgetLoader, WidgetLoader>();
  container->Bind<IWidgetService, WidgetService>();
}

void GameCoreModuleInstaller::BindFormatters() {
  // The binding without an id makes raw formatting the default for whoever names no formatter
  // type.
  container->Bind<INumberFormatter, RawNumberFormatter>();
  container->Bind<INumberFormatter, RawNumberFormatter>().WithId(NumberFormatterType::Raw);
  container->Bind<INumberFormatter, ShortNumberFormatter>().WithId(NumberFormatterType::Short);
  container->Bind<INumberFormatter, CommasNumberFormatter>().WithId(NumberFormatterType::Commas);
}

void GameCoreModuleInstaller::BindFeedback() {
  container->Install<SoundInstaller>();
  // Needed at quit as well: `GameCoreSignalsInstaller` resolves this interface to save the
  // preferences.
  container->Bind<IVibrationPrefsStorage, VibrationPrefsStorage>();
  container->Bind<IVibrationManager, VibrationManager>();
  container->Bind<ScreenSleepHelper>().Shared();
  container->Install<GameCoreSignalsInstaller>();
}

void GameCoreModuleInstaller::BindPayments() {
  container->Bind<IPaymentWorker, PaymentWorker>().Shared();
  container->Bind<PurchaseFlow>();
  // The factory picks one validator, and `Shared` keeps that choice for later requests. The four
  // classes below are bound under their own names, so the interface has a single binding here and
  // a request for it goes through the choice.
  const auto chooseValidator = [](Container& from) { return from.Create<BackendValidatorFactory>()->Create(); };
  container->BindFactory<IPaymentReceiptBackendValidator>(chooseValidator).Shared();
  container->Bind<AndroidPaymentReceiptBackendValidator>();
  container->Bind<IOSPaymentReceiptBackendValidator>();
  container->Bind<EditorPaymentBackendValidator>();
  container->Bind<DummyPaymentBackendValidator>();
}

// `IAnalyticsService` and `INotificationService` are bound but not exported, so other modules go
// through the manager and the provider.
void GameCoreModuleInstaller::BindOutsideServices() {
  container->Bind<IAnalyticsManager, AnalyticsManager>().Shared();
  container->Bind<IAnalyticsService, AnalyticsService>();
  container->Bind<ISupportWorker, SupportWorker>();
  container->Bind<INotificationProvider, NotificationProvider>().Shared();
  container->Bind<INotificationService, NotificationService>();
}

}  // namespace core
