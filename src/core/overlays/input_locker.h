#pragma once

#include <vector>

#include "core/assets/loader.h"
#include "core/controllers/view_manager.h"
#include "core/popups/popup_events_helper.h"
#include "core/providers/debug_provider.h"

namespace core {

/// The one full-screen object that takes every tap while a flow must not be disturbed. Holds are not counted: an
/// `UnlockUI`, the cancellation of any held token and the showing of any popup each end them all.
class IOverlayLockUIPopupViewManager : public virtual Object {
 public:
  /// Creates the locker, hidden, unless it exists.
  virtual Task<> Init(CancellationToken token = {}) = 0;
  virtual void LockUI(const CancellationToken& token) = 0;
  virtual void UnlockUI() = 0;

  /// Locks until the guard is dropped, at the latest: `const ScopeExit lock = locker->LockUIScoped(token);`
  ScopeExit LockUIScoped(const CancellationToken& token);
};

/// Marks the root of the locker's template.
class UILockerView final : public Component {};

class IOverlayUILockerLoader : public virtual ILoader {
 public:
  /// Creates the locker, to outlive the scenes. None if the token is cancelled.
  virtual Task<Handle<UILockerView>> LoadLocker(CancellationToken token) = 0;
};

class OverlayUILockerLoader final : public IOverlayUILockerLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Handle<UILockerView>> LoadLocker(CancellationToken token) override;
};

class OverlayLockUIPopupViewManager final : public ViewManagerBase, public IOverlayLockUIPopupViewManager {
 public:
  OverlayLockUIPopupViewManager(Ref<IOverlayUILockerLoader> loader, Ref<IAppDebugProvider> appDebugProvider,
                                Ref<IPopupEventsHelper> popupEventsHelper);

  Task<> Init(CancellationToken token) override;
  void LockUI(const CancellationToken& token) override;
  void UnlockUI() override;

  bool IsInitialized() const { return static_cast<bool>(lockerObject); }

 private:
  Ref<IOverlayUILockerLoader> loader;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IPopupEventsHelper> popupEventsHelper;
  Handle<UILockerView> lockerObject;
  std::vector<CancellationRegistration> holds;
};

}  // namespace core
