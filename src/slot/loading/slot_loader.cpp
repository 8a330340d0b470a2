/*
 * Loads the scene of a slot and keeps everything the visit reads from it. LoadSlot replaces the
 * scene and then fills it step by step with the common panels, the slot's config, its popups and
 * finally the machine; the getters hand out the results. The loader is shared, so one visit
 * follows another in the same fields, and the getters are of use only once the matching step has
 * run.
 */
#include "slot/loading/slot_loader.h"

#include "framework/popups/popup_view.h"
#include "platform/di/container.h"
#include "slot/loading/asset_keys.h"
#include "slot/machine/anticipation_view.h"

namespace slot {
namespace {

/// From slot to slot, the old visit ends inside the new one's `LoadSlot`, and still reads this loader then.
class SlotLoader final : public ISlotLoader, public LoaderBase {
 public:
  SlotLoader(Ref<IAssetsProvider> assetsProvider, Ref<ISceneObjectHelper> sceneObjectHelper,
             Ref<ISlotPathProvider> slotPathProvider)
      : LoaderBase(std::move(assetsProvider), std::move(sceneObjectHelper)),
        slotPathProvider(std::move(slotPathProvider)) {}

  Task<> LoadSlot(std::string slotName, CancellationToken token) override {
    // Registered before anything is loaded, so that a cancellation at whatever point gives back
    // the loads made so far.
    token.Register(Handler<>(this, &SlotLoader::Dispose));
    // The scene is replaced before the new assets are loaded. The old visit disposes of its loads
    // through this same loader, and would otherwise give back new ones along with them.
    co_await assetsProvider->LoadSceneAsync("SlotModule/SlotScene");
    // A cancelled fill ends quietly, with the later fields not updated. Other errors, such as a
    // missing asset, go on to the caller.
    co_await UnlessCancelled(FillScene(slotName, token));
  }

  Handle<IBottomPanelView> GetBottomPanelView() const override { return bottomPanelView; }
  // The views found through OnMachine are components of a single object, so they appear together
  // when the machine is created and are null before that.
  Handle<IMachineView> GetMachineView() const override { return OnMachine<IMachineView>(); }
  Handle<IProgressBarView> GetProgressBarView() const override { return OnMachine<IProgressBarView>(); }
  Handle<IFreeSpinsPanelView> GetMachineFreeSpinsPanelView() const override { return OnMachine<IFreeSpinsPanelView>(); }
  Handle<IJackpotPanelView> GetJackpotPanelView() const override { return OnMachine<IJackpotPanelView>(); }
  Handle<IReSpinsPanelView> GetReSpinsPanelView() const override { return OnMachine<IReSpinsPanelView>(); }
  Handle<IFlyingTargets> GetFlyingTargets() const override { return OnMachine<IFlyingTargets>(); }
  std::vector<Handle<ISlotDecorView>> GetSlotDecorViews() const override {
    return machine ? machine->GetComponents<ISlotDecorView>() : std::vector<Handle<ISlotDecorView>>();
  }

  Ref<MachineReelsAnimatorConfig> GetMachineReelsAnimatorConfig() const override {
    return config->MachineReelsAnimatorConfig;
  }
  // A reference into the config and not a copy, so it should not be kept across the next LoadSlot,
  // which replaces the config.
  const IconConfigs& GetIconAssetConfigs() const override { return config->IconAssetConfigs; }
  Ref<MachineWinLinesConfig> GetWinLinesConfig() const override { return config->MachineWinLinesConfig; }
  Ref<SoundConfig> GetSoundsConfig() const override { return config->SoundConfig; }
  Ref<SoundConfig> GetCommonSoundsConfig() const override { return commonSoundConfig; }
  Ref<SlotProcessorsConfig> GetSlotProcessorsConfig() const override { return processorsConfig; }
  const std::vector<AnticipationConfig>& GetAnticipationConfigs() const override { return config->AnticipationConfigs; }
  Handle<AnticipationAnimationView> GetAnticipationAnimation() const override { return anticipationAnimation; }

  Ref<Template> GetPayTablePopup() const override { return payTablePopup; }
  Ref<Template> GetFreeSpinsStartPopup() const override { return freeSpinsStartPopup; }
  Ref<Template> GetFreeSpinsEndPopup() const override { return freeSpinsEndPopup; }

 private:
  /// Ends as cancelled at the first step after the token is.
  Task<> FillScene(std::string slotName, CancellationToken token) {
    const auto key = [&](const char* asset) { return slotPathProvider->BuildSlotModulePath(slotName, asset); };
    // Both lambdas capture by reference. That holds because each task is awaited within this
    // coroutine, whose frame keeps the name and the token alive.
    const auto loadPopup = [&](const char* asset) {
      return LoadComponentFromAssetObject<PopupViewBase>(key(asset), token).Until(token);
    };

    // The two templates stay in locals until all four loads are done, so a cancellation among them
    // leaves no half of the pair in the scene.
    const auto bottomPanel = co_await LoadAsset<Template>("SlotModule/BottomPanel", token).Until(token);
    commonSoundConfig = co_await LoadAsset<SoundConfig>("SlotModule/CommonSoundConfig", token).Until(token);
    processorsConfig = co_await LoadAsset<SlotProcessorsConfig>(key("ProcessorsConfig"), token).Until(token);
    const auto anticipation = co_await LoadAsset<Template>(key("AnticipationAnimation"), token).Until(token);

    anticipationAnimation =
        sceneObjectHelper->InstantiateObjectWithComponentInScene<AnticipationAnimationView>(anticipation);
    // Put into the scene ahead of time but inactive, so it does not show until something activates
    // it.
    anticipationAnimation->GetNode().SetActive(false);
    bottomPanelView = sceneObjectHelper->InstantiateObjectWithComponentInScene<IBottomPanelView>(bottomPanel);

    // Until this line the getters still answer from the previous slot's config, or from the empty
    // one on the first visit.
    config = co_await LoadAsset<SlotAssetConfig>(key(kSlotConfigAsset), token).Until(token);
    payTablePopup = co_await loadPopup("PayTablePopup");
    freeSpinsStartPopup = co_await loadPopup("FreeSpinsStartPopupTemplate");
    freeSpinsEndPopup = co_await loadPopup("FreeSpinsEndPopupTemplate");

    // Checked before the machine is built, so a config with a template and timing but no icons
    // fails here with its key in the message. The sounds and win lines are not checked, so their
    // getters may give null.
    if (!config->MachineTemplate || !config->MachineReelsAnimatorConfig || config->IconAssetConfigs.empty()) {
      throw AssetError(config->GetKey() + " needs a machine template, the reels' timing and icons");
    }
    // Comes last: whoever finds a view on the new machine can count on the config and the popups
    // being there.
    machine = sceneObjectHelper->InstantiateTemplateInScene(config->MachineTemplate);
  }

  template <class View>
  Handle<View> OnMachine() const {
    return machine ? machine->GetComponent<View>() : nullptr;
  }

  Ref<ISlotPathProvider> slotPathProvider;
  // Starts as an empty config and not as null, so the getters that read through it work before the
  // first slot has loaded.
  Ref<SlotAssetConfig> config = Make<SlotAssetConfig>();
  Ref<SoundConfig> commonSoundConfig;
  Ref<SlotProcessorsConfig> processorsConfig;
  Ref<Template> payTablePopup;
  Ref<Template> freeSpinsStartPopup;
  Ref<Template> freeSpinsEndPopup;
  Handle<IBottomPanelView> bottomPanelView;
  Handle<AnticipationAnimationView> anticipationAnimation;
  Handle<Node> machine;
};

}  // namespace

void BindSlotLoader(Container& container) {
  // Shared, because the code that calls LoadSlot and the code that reads the getters must meet in
  // one instance.
  container.Bind<ISlotLoader, SlotLoader>().Shared();
}

}  // namespace slot
