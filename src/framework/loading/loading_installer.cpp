/*
 * Answers a StartLoadingRequest: creates the view through the request's factory, builds a view
 * manager around that view and the commands, and waits for its run to end. The module installer
 * binds the classes in the child container, while the global installer declares the message and
 * registers the view's config.
 */
#include "framework/loading/loading_installer.h"

#include "framework/loading/loading_view_config.h"
#include "framework/loading/loading_view_manager.h"
#include "framework/loading/start_loading_request.h"
#include "framework/utilities/error_text.h"
#include "platform/scene/component_registry.h"

namespace framework {
namespace {

constexpr auto kDelayBeforeViewDestroy = 500ms;

/// A run without its view is better than none: the sender waits for the answer. A sender that has withdrawn the
/// request, by its token, wants no run at all.
Task<Handle<ILoadingView>> TryCreateView(StartLoadingRequest request) {
  std::string reason = "the factory gave none";
  try {
    if (const auto& factory = request.LoadingViewSyncFactory) {
      if (const auto view = co_await factory->CreateAsync(request.CancellationToken)) co_return view;
    }
  } catch (const Cancelled&) {
    // Passed on ahead of the general handler, so a withdrawn request ends Load before any command
    // runs.
    throw;
  } catch (...) {
    reason = ErrorMessage(std::current_exception());
  }
  LogError("Loading without a view: " + reason);
  co_return nullptr;
}

class LoadingScreenSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override { eventBus->Serve<StartLoadingRequest>(this, &LoadingScreenSignalsInstaller::Load); }

 private:
  Task<> Load(StartLoadingRequest request) {
    const Handle<ILoadingView> view = co_await TryCreateView(request);
    // However the run ends, no view is left to cover the game.
    const ScopeExit uncover([view] {
      if (view) view->SceneObject()->Destroy();
    });
    // The returned Ref is a temporary that lives until the whole co_await ends, which keeps the
    // manager alive during the run.
    co_await CreateViewManager(view, request.Commands)
        ->StartLoading(request.CancellationToken, kDelayBeforeViewDestroy);
  }

  Ref<ILoadingViewManager> CreateViewManager(const Handle<ILoadingView>& view, const CommandList& commands) {
    // Both bindings last only for this call. It does not suspend, so another request cannot
    // resolve this one's view or commands.
    const ScopeExit viewBinding = container->BindTemporarily<Handle<ILoadingView>>(Make<Handle<ILoadingView>>(view));
    const ScopeExit commandsBinding = container->BindTemporarily<CommandList>(Make<CommandList>(commands));
    return container->Resolve<ILoadingViewManager>();
  }
};

}  // namespace

void LoadingScreenInstaller::InstallBindings() {
  container->Bind<ILoadingManager, LoadingManager>();
  container->Bind<ILoadingViewManager, LoadingViewManager>();
  container->Install<LoadingScreenSignalsInstaller>();
}

void LoadingScreenGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.AddConfig<LoadingViewConfig>();
}

void LoadingScreenGlobalInstaller::InstallBindings() {
  // Comes before the base call, which installs the handler that serves this message.
  Declare<StartLoadingRequest>();
  GlobalInstallerBase::InstallBindings();
}

}  // namespace framework
