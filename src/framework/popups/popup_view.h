#pragma once

#include "framework/popups/popup_entity.h"
#include "platform/scene/node.h"

namespace framework {

/// The component on the root of every popup's template. The popups module calls `SetData` and `Show`, and destroys the
/// object once it has hidden. An override of `Show` or `Hide` calls the base, which raises the event.
class PopupViewBase : public Component {
 public:
  /// Reads the caller's data, with `entity.DataAs<MyViewEntity>()`. The object is not on its canvas yet.
  virtual void SetData(const PopupEntityBase& /*entity*/) {}
  virtual void Show();
  /// Does nothing the second time.
  virtual void Hide();

  bool IsHidden() const { return hidden; }
  void Reset();

  void Fields(auto&) {}
  void Operations(auto& operation) { operation("Hide", &PopupViewBase::Hide); }

  Event<Handle<PopupViewBase>> OnShown;
  Event<Handle<PopupViewBase>> OnHided;
  Ref<PopupEntityBase> Data;

 private:
  bool hidden = false;
};

}  // namespace framework
