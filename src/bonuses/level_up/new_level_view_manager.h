#pragma once

#include "bonuses/prelude.h"
#include "contracts/newlevel/messages.h"
#include "core/assets/sprite_table.h"
#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "core/sound/sound.h"
#include "framework/numbers/number_formatter.h"

namespace bonuses {

struct SlotIconItem : NamedSprite {};

/// The pictures of the slots that a level can open.
class NewLevelPopupConfig final : public SpriteTable<SlotIconItem> {
 public:
  Ref<Sprite> GetSpriteBySlotName(std::string_view machineName) const { return Find(machineName); }
};

/// A load whose token is cancelled gives null.
class INewLevelViewLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  virtual Task<Ref<NewLevelPopupConfig>> LoadPopupConfig(CancellationToken token) = 0;
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;
};

class NewLevelViewLoader final : public INewLevelViewLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<Ref<NewLevelPopupConfig>> LoadPopupConfig(CancellationToken token) override;
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override;
};

class INewLevelPopupViewManager : public virtual Object {
 public:
  /// Completes when the popup has closed. Its bonus then counts into the top panel, and so it does if the popup fails
  /// to show; but not once the scene has gone, since the next panel starts from the stored balance.
  virtual Task<> ShowPopup(LevelUpEntity entity, CancellationToken sceneCancellationToken) = 0;
};

class NewLevelPopupViewManager final : public ViewManagerPopupBase, public INewLevelPopupViewManager {
 public:
  /// Counted from the moment at which the popup opens, however long it has been queued.
  static constexpr Seconds DELAY_BEFORE_AUTOCLOSE = 5000ms;

  NewLevelPopupViewManager(Ref<INewLevelViewLoader> loader, Ref<INumberFormatter> numberFormatter,
                           Ref<IFXManager> fXManager, Ref<ITopPanelViewManager> topPanelViewManager,
                           Ref<IEventBus> eventBus);

  Task<> ShowPopup(LevelUpEntity entity, CancellationToken sceneCancellationToken) override;

 private:
  Task<> HideLater(Handle<PopupViewBase> view);
  void OpenSlot(const std::string& name, const std::string& id);

  Ref<INewLevelViewLoader> loader;
  Ref<INumberFormatter> numberFormatter;
  Ref<IFXManager> fXManager;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

}  // namespace bonuses
