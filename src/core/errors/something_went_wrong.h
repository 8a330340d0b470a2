#pragma once

#include "core/backend/error_view_manager.h"
#include "core/popups/popup_view_manager.h"
#include "core/support/support_worker.h"
#include "platform/ui/button.h"

namespace core {

/// Says that something has failed, and offers to write to support. Its task completes once the popup is shown.
class ISomethingWentWrongViewManager : public IErrorViewManager {
 public:
  /// For a caller that goes on only when the popup has closed.
  virtual Task<> ShowErrorPopupUntilClosed(CancellationToken token = {}) = 0;
};

class ISomethingWentWrongView : public virtual Object {
 public:
  Event<> OnSupportButtonClicked;
};

/// The template binds its close buttons to `Hide`.
class SomethingWentWrongView final : public PopupViewBase, public ISomethingWentWrongView {
 public:
  void Fields(auto& field) { field("supportButton", supportButton); }

 private:
  void OnCreated() override;

  Handle<ui::Button> supportButton;
};

class ISomethingWentWrongLoader : public IPopupLoader {};

class SomethingWentWrongLoader final : public ISomethingWentWrongLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopup(CancellationToken token) override;
};

class SomethingWentWrongViewManager final : public ViewManagerPopupBase, public ISomethingWentWrongViewManager {
 public:
  SomethingWentWrongViewManager(Ref<ISomethingWentWrongLoader> loader, Ref<ISupportWorker> supportWorker,
                                Ref<IEventBus> eventBus);

  Task<> ShowErrorPopup(CancellationToken token) override;
  Task<> ShowErrorPopupUntilClosed(CancellationToken token) override;

 private:
  Task<Handle<SomethingWentWrongView>> Show(CancellationToken token);
  void WriteToSupport();

  Ref<ISomethingWentWrongLoader> loader;
  Ref<ISupportWorker> supportWorker;
};

}  // namespace core
