/*
 * Keeps the record of which popups are visible and which wait, and decides whether a popup may
 * open. The view manager talks to `IPopupsManager`, whose implementation evaluates the rules
 * itself and passes the rest to the storage. Queue and visible list are independent: a popup taken
 * from the queue is not visible until it has been added by a separate call.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/popups/popup_view.h"

namespace framework {

/// A condition for opening a popup now.
class PopupRuleBase : public virtual Object {
 public:
  // Asked at each attempt to open, unless an earlier rule in the list has refused already, so the
  // answer may change while a popup waits.
  virtual bool CanBeOpened() const = 0;
};

using PopupRuleList = std::vector<Ref<PopupRuleBase>>;
using PopupOpenedHandler = std::function<void(const Handle<PopupViewBase>&)>;

/// A popup that may not open yet.
struct QueuedPopup {
  // Must not be null once queued, because `DequeuePopup` reads its `Order` without a check.
  Ref<PopupEntityBase> PopupData;
  PopupOpenedHandler OnOpened;
  std::function<void()> OnFail;
};

/// The popups that are visible, and those that wait.
class IPopupsModuleStorage : public virtual Object {
 public:
  /// The one shown last, or none.
  virtual Handle<PopupViewBase> GetCurrentOpenedPopup() const = 0;
  virtual bool IsAnyVisiblePopups() const = 0;
  // Appends without sorting or looking for duplicates; the order is worked out when a popup is
  // taken out.
  virtual void AddPopupToQueue(QueuedPopup popup) = 0;
  // Does nothing for a view that is not listed, as when a popup fails before it was added.
  virtual void RemoveVisiblePopup(const Handle<PopupViewBase>& view) = 0;
  // The view added last becomes the current one, so the order of these calls matters.
  virtual void AddVisiblePopup(Handle<PopupViewBase> view) = 0;
  /// The one opened with that very entity, or none.
  virtual Handle<PopupViewBase> GetVisiblePopup(const Ref<PopupEntityBase>& entity) const = 0;
  /// The lowest `Order` first; first in, first out among equals.
  virtual std::optional<QueuedPopup> DequeuePopup() = 0;
};

class PopupsModuleStorage final : public IPopupsModuleStorage {
 public:
  Handle<PopupViewBase> GetCurrentOpenedPopup() const override;
  bool IsAnyVisiblePopups() const override { return !visiblePopups.empty(); }
  void AddPopupToQueue(QueuedPopup popup) override { queuedPopups.push_back(std::move(popup)); }
  void RemoveVisiblePopup(const Handle<PopupViewBase>& view) override { std::erase(visiblePopups, view); }
  void AddVisiblePopup(Handle<PopupViewBase> view) override { visiblePopups.push_back(std::move(view)); }
  Handle<PopupViewBase> GetVisiblePopup(const Ref<PopupEntityBase>& entity) const override;
  std::optional<QueuedPopup> DequeuePopup() override;

 private:
  // In the order of showing, the current popup at the back. `GetVisiblePopup` dereferences the
  // entries, so a view has to be removed before its node is destroyed.
  std::vector<Handle<PopupViewBase>> visiblePopups;
  // In the order of arrival, which is what lets popups of equal `Order` leave first in, first out.
  std::vector<QueuedPopup> queuedPopups;
};

/// The rules and the bookkeeping behind the popups' view manager.
class IPopupsManager : public virtual Object {
 public:
  virtual void Remove(const Handle<PopupViewBase>& view) = 0;
  virtual Handle<PopupViewBase> GetCurrentOpenedPopup() const = 0;
  /// No list forbids nothing.
  virtual bool CanPopupBeOpened(const Ref<PopupRuleList>& rules) const = 0;
  virtual void EnqueuePopup(QueuedPopup popup) = 0;
  virtual void AddPopupAsVisible(Handle<PopupViewBase> view) = 0;
  virtual Handle<PopupViewBase> GetVisiblePopup(const Ref<PopupEntityBase>& entity) const = 0;
  virtual std::optional<QueuedPopup> DequeuePopup() = 0;
};

class PopupsManager final : public IPopupsManager {
 public:
  explicit PopupsManager(Ref<IPopupsModuleStorage> storage) : popupsModuleStorage(std::move(storage)) {}

  void Remove(const Handle<PopupViewBase>& view) override { popupsModuleStorage->RemoveVisiblePopup(view); }
  Handle<PopupViewBase> GetCurrentOpenedPopup() const override { return popupsModuleStorage->GetCurrentOpenedPopup(); }
  bool CanPopupBeOpened(const Ref<PopupRuleList>& rules) const override;
  void EnqueuePopup(QueuedPopup popup) override { popupsModuleStorage->AddPopupToQueue(std::move(popup)); }
  void AddPopupAsVisible(Handle<PopupViewBase> view) override { popupsModuleStorage->AddVisiblePopup(std::move(view)); }
  Handle<PopupViewBase> GetVisiblePopup(const Ref<PopupEntityBase>& entity) const override {
    return popupsModuleStorage->GetVisiblePopup(entity);
  }
  std::optional<QueuedPopup> DequeuePopup() override { return popupsModuleStorage->DequeuePopup(); }

 private:
  Ref<IPopupsModuleStorage> popupsModuleStorage;
};

}  // namespace framework
