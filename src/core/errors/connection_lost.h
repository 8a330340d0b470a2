#pragma once

#include "core/backend/error_view_manager.h"
#include "core/popups/popup_view_manager.h"

namespace core {

class IConnectionLostView : public virtual Object {};

/// Wires nothing: the template binds its button to `Hide`.
class ConnectionLostView final : public PopupViewBase, public IConnectionLostView {};

class IConnectionLostLoader : public IPopupLoader {};

class ConnectionLostLoader final : public IConnectionLostLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopup(CancellationToken token) override;
};

/// Each call opens a popup of its own, and waits until that has hidden or gone with its scene.
class ConnectionLostViewManager final : public ViewManagerPopupBase, public IConnectionLostViewManager {
 public:
  ConnectionLostViewManager(Ref<IConnectionLostLoader> loader, Ref<IEventBus> eventBus);

  Task<> ShowErrorPopup(CancellationToken token) override;

 private:
  Ref<IConnectionLostLoader> loader;
};

}  // namespace core
