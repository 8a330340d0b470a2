#pragma once

#include "core/overlays/input_locker.h"
#include "core/panels/top_panel.h"
#include "core/support/support_worker.h"
#include "platform/device/app_settings.h"
#include "platform/device/device.h"
#include "rateus/rate_us_popups.h"

namespace rateus {

class IRateUsViewManager : public virtual Object {
 public:
  /// Runs the whole flow: invitation, questions, the store page or a feedback mail, and the bonus. Returns at once
  /// while another run is live; one whose token is cancelled is not.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
};

/// There is one for the whole game, so it keeps nothing that belongs to a scene.
class RateUsViewManager final : public IRateUsViewManager {
 public:
  RateUsViewManager(Ref<IRateUsManager> manager, Ref<IStartRateUsPopupViewManager> startRateUsPopupViewManager,
                    Ref<IFinishRateUsPopupViewManager> finishRateUsPopupViewManager,
                    std::vector<Ref<IStepRateUsPopupViewManager>> rateUsStepsViewManagers,
                    Ref<ISupportWorker> supportWorker, Ref<IUrlOpener> urlOpener,
                    Ref<IOverlayLockUIPopupViewManager> locker, Ref<IAppDebugProvider> debug,
                    Ref<ITopPanelViewManager> topPanelViewManager, Ref<AppSettings> settings);

  Task<> ShowPopup(CancellationToken token) override;

 private:
  /// The total of all steps; none if the player leaves before the last.
  Task<std::optional<int32_t>> AskForStars(CancellationToken token);
  void OpenStorePage(const std::string& url);
  Task<> CollectBonus(CancellationToken token);

  Ref<IRateUsManager> manager;
  Ref<IStartRateUsPopupViewManager> startRateUsPopupViewManager;
  Ref<IFinishRateUsPopupViewManager> finishRateUsPopupViewManager;
  std::vector<Ref<IStepRateUsPopupViewManager>> rateUsStepsViewManagers;
  Ref<ISupportWorker> supportWorker;
  Ref<IUrlOpener> urlOpener;
  Ref<IOverlayLockUIPopupViewManager> locker;
  Ref<IAppDebugProvider> debug;
  Ref<ITopPanelViewManager> topPanelViewManager;
  Ref<AppSettings> settings;
  std::weak_ptr<const CancellationToken> latestRun;  // expires when that run ends
};

}  // namespace rateus
