/*
 * Declares both sides of the daily bonus in the lobby: the popup from which the gift is collected
 * and the button that opens it. The button's manager owns no popup logic; it passes opening and
 * waiting on to IDailyBonusViewManager, so both routes end in the same popup controller. Templates
 * and sounds come through one loader interface that the two managers share.
 */
#pragma once

#include "bonuses/daily/daily_bonus_views.h"
#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "core/sound/sound.h"
#include "framework/numbers/number_formatter.h"

namespace bonuses {

// ILoader is a virtual base, so a class that also reaches it virtually by another path still holds
// a single ILoader.
class IDailyBonusLoader : public virtual ILoader {
 public:
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadPopupTemplate(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadButton(CancellationToken token) = 0;
};

class DailyBonusLoader final : public IDailyBonusLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override;
  Task<Ref<Template>> LoadPopupTemplate(CancellationToken token) override;
  Task<Ref<Template>> LoadButton(CancellationToken token) override;
};

/// The popup from which today's gift is collected. One controller may show it again and again.
class IDailyBonusViewManager : public virtual Object {
 public:
  /// Completes once the popup is open.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
  virtual Task<> WaitForClose() = 0;
};

class DailyBonusViewManager final : public ViewManagerPopupBase, public IDailyBonusViewManager {
 public:
  DailyBonusViewManager(Ref<IDailyBonusManager> manager, Ref<IDailyBonusLoader> viewLoader, Ref<IFXManager> fXManager,
                        Ref<INumberFormatter> numberFormatter, Ref<ITopPanelViewManager> topPanelViewManager,
                        Ref<IEventBus> eventBus);

  Task<> ShowPopup(CancellationToken token) override;
  // ShowPopup() completes when the popup opens, so a caller that needs the end of the showing
  // awaits this afterwards.
  Task<> WaitForClose() override { return WaitForDeInitialize(); }

 private:
  Task<> HandleOnCollectButtonClick();
  // The rewards sit in the round behind Ref, so a format can be set on them although the round is
  // const. It has to be set before the round goes to the view, which reads each AmountText() once,
  // in SetData().
  void FormatPrizes(const DailyBonusViewEntity& round) const;

  Ref<IDailyBonusManager> manager;
  Ref<IDailyBonusLoader> viewLoader;
  Ref<IFXManager> fXManager;
  Ref<INumberFormatter> numberFormatter;
  Ref<ITopPanelViewManager> topPanelViewManager;
  // A field and not a local of ShowPopup(), so that HandleOnCollectButtonClick(), which gets no
  // arguments, can reach the view.
  Handle<DailyBonusPopupView> popupView;
};

/// The lobby's button, which opens the popup and counts the gifts that wait.
class IDailyBonusButtonViewManager : public virtual Object {
 public:
  /// A new button, which works until the token is cancelled; none if that happens first.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
};

class DailyBonusButtonViewManager final : public EntranceViewManager, public IDailyBonusButtonViewManager {
 public:
  DailyBonusButtonViewManager(Ref<IDailyBonusLoader> viewLoader, Ref<IDailyBonusButtonManager> manager,
                              Ref<IDailyBonusViewManager> dailyBonusViewManager);

  Task<Handle<Node>> GetButton(CancellationToken token) override;

 private:
  // The two steps are separate because ShowPopup() returns while the popup is still open;
  // WaitForClose() covers the rest of its life.
  Task<> OpenPopup(CancellationToken token) override { return dailyBonusViewManager->ShowPopup(token); }
  Task<> WaitForClose() override { return dailyBonusViewManager->WaitForClose(); }
  Task<> RefreshButton() override;

  Ref<IDailyBonusLoader> viewLoader;
  Ref<IDailyBonusButtonManager> manager;
  Ref<IDailyBonusViewManager> dailyBonusViewManager;
  Handle<DailyBonusButtonView> button;
};

}  // namespace bonuses
