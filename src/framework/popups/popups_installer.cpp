/*
 * Wires the popups module together. One installer binds the config, the canvas template it names,
 * the view manager on a node of its own, and the manager and storage behind it. The other declares
 * the two requests, binds the view manager's interface and the rule lists, and installs the
 * handler that passes an `OpenPopupRequest` on to the view manager and answers with a task.
 */
#include "framework/popups/popups_installer.h"

#include "framework/modules/service_node.h"
#include "framework/popups/popup_requests.h"
#include "framework/popups/popup_rules.h"
#include "platform/assets/asset_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"

namespace framework {
namespace {

/// Names the template of the canvas that popups are placed on.
class PopupsModuleConfig final : public Config {
 public:
  static constexpr const char* FILE_NAME = "PopupsSystemModuleConfig";

  const Ref<Template>& GetCanvas() const { return canvas; }

  void Fields(auto& field) { field("canvas", canvas); }

 private:
  Ref<Template> canvas;
};

class PopupsModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override { eventBus->Serve<OpenPopupRequest>(this, &PopupsModuleSignalsInstaller::Open); }

 private:
  // Both callbacks hold a copy of the completion source, since a queued popup may be answered long
  // after this method has returned. A failed opening answers with an empty handle and no
  // exception.
  Task<OpenPopupResponse> Open(const OpenPopupRequest& request) {
    const CompletionSource<OpenPopupResponse> answer;
    container->Resolve<IPopupsViewManager<PopupEntityBase>>()->Open(
        request.popupData, [answer](const Handle<PopupViewBase>& view) { answer.TryComplete({.OpenedPopup = view}); },
        [answer] { answer.TryComplete({}); });
    return answer.GetTask();
  }
};

// Binds a list of one rule. The id is what an entity's `PopupOpenRule` has to match for `TryOpen`
// to find the list.
template <class Rule>
void BindRuleList(Container& container, const BindingId& id) {
  container.Bind<Rule>();
  container
      .BindFactory<PopupRuleList>(
          [](Container& from) { return Make<PopupRuleList>(PopupRuleList{from.Resolve<Rule>()}); })
      .WithId(id);
}

}  // namespace

void PopupsModuleInstaller::InstallBindings() {
  const auto loadConfig = [](Container& from) {
    return from.Resolve<AssetLibrary>()->LoadNow<PopupsModuleConfig>(PopupsModuleConfig::FILE_NAME);
  };
  const auto getCanvas = [](Container& from) { return from.Resolve<PopupsModuleConfig>()->GetCanvas(); };
  container->BindFactory<PopupsModuleConfig>(loadConfig).Shared();
  container->BindFactory<Template>(getCanvas).WithId("PopupsCanvas").Shared();
  container->BindFactory<PopupsViewManager>(CreateOnNewNode<PopupsViewManager>).Shared();
  // The storage is shared and the manager over it is not: a manager keeps no state of its own, so
  // each one sees the same popups.
  container->Bind<IPopupsModuleStorage, PopupsModuleStorage>().Shared();
  container->Bind<IPopupsManager, PopupsManager>();
}

void PopupsModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.AddConfig<PopupsModuleConfig>();
}

void PopupsModuleGlobalInstaller::InstallBindings() {
  Declare<LoadPopupAssetRequest, OpenPopupRequest>();
  GlobalInstallerBase::InstallBindings();
  BindFromResolveGetter<IPopupsViewManager<PopupEntityBase>, PopupsViewManager>().Shared();
  BindRuleList<ShowWhenNoVisiblePopupRule>(*container, PopupRuleKeys::ShowIfNoVisiblePopupsRule);
  BindRuleList<ForceShowPopupRule>(*container, PopupRuleKeys::ForceShowRule);
  container->Install<PopupsModuleSignalsInstaller>();
}

}  // namespace framework
