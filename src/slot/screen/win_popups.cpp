/*
 * Shows the popups for big wins, jackpots and five of a kind, each through the same steps: begin a
 * showing, load the template, queue the popup, and wait until it has closed. The showing's token,
 * not the caller's, goes to the load. The win popup takes its asset key from a fixed table, while
 * the jackpot popup's key is built from the slot's name. Amounts are formatted here, so the views
 * receive finished text.
 */
#include "slot/screen/win_popups.h"

#include <map>

#include "core/popups/popup_view_manager.h"
#include "framework/numbers/number_formatter.h"
#include "platform/di/container.h"
#include "platform/json/enum_names.h"
#include "platform/text/format.h"
#include "slot/loading/asset_keys.h"
#include "slot/loading/asset_loaders.h"
#include "slot/screen/win_popup_views.h"

namespace slot {
namespace {

// `None` has no entry, so it must be turned away before the lookup; a new win type needs a row
// here, or `at` throws.
const std::map<WinType, const char*> kWinPopupKeys = {{WinType::BigWin, "SlotModule/BigWinPopupTemplate"},
                                                      {WinType::HugeWin, "SlotModule/HugeWinPopupTemplate"},
                                                      {WinType::EpicWin, "SlotModule/EpicWinPopupTemplate"}};

// These are not full keys like those above: `BuildSlotModulePath` makes the key from one of them
// and the slot's name.
const std::map<Jackpot, const char*> kJackpotPopupNames = {{Jackpot::Mini, "MiniJackpotPopup"},
                                                           {Jackpot::Minor, "MinorJackpotPopup"},
                                                           {Jackpot::Major, "MajorJackpotPopup"},
                                                           {Jackpot::Grand, "GrandJackpotPopup"}};

class IWinPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadWinPopup(std::string key, CancellationToken token) = 0;
};

class WinPopupLoader final : public IWinPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadWinPopup(std::string key, CancellationToken token) override {
    return LoadComponentFromAssetObject<PopupViewBase>(std::move(key), token);
  }
};

class WinPopupViewManager final : public IWinPopupViewManager, public ViewManagerPopupBase {
 public:
  WinPopupViewManager(Ref<IEventBus> eventBus, Ref<IAppDebugProvider> appDebugProvider,
                      Ref<INumberFormatter> numberFormatter, Ref<IWinPopupLoader> loader)
      : ViewManagerPopupBase(std::move(eventBus)),
        appDebugProvider(std::move(appDebugProvider)),
        numberFormatter(std::move(numberFormatter)),
        loader(std::move(loader)) {}

  Task<> ShowPopup(uint64_t coins, WinType winType, CancellationToken token) override {
    const PopupShowing showing = BeginShowing(token, loader);
    const Ref<Template> popup = co_await LoadPopup(winType, showing.Token());
    // Cancellation is tested before the missing template, so that a cancelled load is not logged
    // as an error.
    if (showing.IsCancelled()) co_return;
    if (!popup) {
      appDebugProvider->LogError("WinPopupViewManager",
                                 Format("Can't find win popup for win type {0}", EnumName(winType)));
      co_return;
    }
    // Must be the type that `WinPopupView::SetData` casts to. The jackpot's entity also holds one
    // string, but here it would be logged as a mismatch and leave the label unchanged.
    const WinPopupViewEntity entity{numberFormatter->Format(coins)};
    co_await OpenPopupView<WinPopupView, OpenPopupQueueRequest>(showing, popup, entity);
    // Without this wait the task would end once the view was open, and a caller awaiting it would
    // go on behind the popup.
    co_await showing.Closed();
  }

 private:
  // Answers `None` without asking the loader, as the table would throw for it; `HugeWin`, for
  // example, loads "SlotModule/HugeWinPopupTemplate".
  Task<Ref<Template>> LoadPopup(WinType winType, CancellationToken token) {
    if (winType == WinType::None) return {};
    return loader->LoadWinPopup(kWinPopupKeys.at(winType), token);
  }

  Ref<IAppDebugProvider> appDebugProvider;
  Ref<INumberFormatter> numberFormatter;
  Ref<IWinPopupLoader> loader;
};

class IJackpotPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadJackpotPopup(std::string key, CancellationToken token) = 0;
};

class JackpotPopupLoader final : public IJackpotPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadJackpotPopup(std::string key, CancellationToken token) override {
    return LoadComponentFromAssetObject<PopupViewBase>(std::move(key), token);
  }
};

class JackpotPopupViewManager final : public IJackpotPopupViewManager, public ViewManagerPopupBase {
 public:
  JackpotPopupViewManager(Ref<IEventBus> eventBus, Ref<IJackpotPopupLoader> loader,
                          Ref<INumberFormatter> numberFormatter, Ref<ISlotPathProvider> slotPathProvider)
      : ViewManagerPopupBase(std::move(eventBus)),
        loader(std::move(loader)),
        numberFormatter(std::move(numberFormatter)),
        slotPathProvider(std::move(slotPathProvider)) {}

  Task<> ShowPopup(std::string slotName, uint64_t prize, Jackpot jackpot, CancellationToken token) override {
    const PopupShowing showing = BeginShowing(token, loader);
    // `Jackpot::Mini`, for example, passes "MiniJackpotPopup" with the slot's name; a value
    // without a row, such as `None`, makes `at` throw.
    const std::string key = slotPathProvider->BuildSlotModulePath(slotName, kJackpotPopupNames.at(jackpot));
    const Ref<Template> popup = co_await loader->LoadJackpotPopup(key, showing.Token());
    const JackpotPopupViewEntity entity{numberFormatter->Format(prize)};
    co_await OpenPopupView<JackpotPopupView, OpenPopupQueueRequest>(showing, popup, entity);
    co_await showing.Closed();
  }

 private:
  Ref<IJackpotPopupLoader> loader;
  Ref<INumberFormatter> numberFormatter;
  Ref<ISlotPathProvider> slotPathProvider;
};

class FiveOfAKindViewManager final : public IFiveOfAKindViewManager, public ViewManagerPopupBase {
 public:
  FiveOfAKindViewManager(Ref<IEventBus> eventBus, Ref<IFiveOfAKindLoader> loader)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  Task<> Show(CancellationToken token) override {
    const PopupShowing showing = BeginShowing(token, loader);
    const Ref<Template> popup = co_await loader->LoadPopupAsset(showing.Token());
    // No entity is passed, as this view shows no amount.
    co_await OpenPopupView<FiveOfAKindPopupView, OpenPopupQueueRequest>(showing, popup);
    co_await showing.Closed();
  }

 private:
  Ref<IFiveOfAKindLoader> loader;
};

}  // namespace

// The five of a kind manager also needs an `IFiveOfAKindLoader`, which is not bound here, so the
// container must get it elsewhere before that manager is resolved.
void BindWinPopups(Container& container) {
  container.Bind<IWinPopupLoader, WinPopupLoader>();
  container.Bind<IWinPopupViewManager, WinPopupViewManager>();
  container.Bind<IJackpotPopupLoader, JackpotPopupLoader>();
  container.Bind<IJackpotPopupViewManager, JackpotPopupViewManager>();
  container.Bind<IFiveOfAKindViewManager, FiveOfAKindViewManager>();
}

}  // namespace slot
