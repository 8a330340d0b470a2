#pragma once

#include "core/providers/debug_provider.h"
#include "framework/ui/hint_view.h"
#include "lobby/data/entities.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/button.h"

namespace lobby {

/// One slot's tile.
class ILobbyMachineButtonView : public virtual Object {
 public:
  /// With the slot's name and id, and only for a slot that can be opened.
  Event<std::string, std::string> OnClick;

  /// Once for a tile: a second call would add its badges again.
  virtual void SetEntity(const LobbyMachineButtonEntity& entity) = 0;
  virtual Node& GetObject() const = 0;
};

/// The object that shows one flag: it is switched on, or, for a badge, copied into the row of badges.
struct LobbyButtonViewStateWrapper {
  LobbyMachineButtonViewState State = LobbyMachineButtonViewState::None;
  Handle<Node> ObjectWithState;

  void Fields(auto& field) {
    field("State", State);
    field("ObjectWithState", ObjectWithState);
  }
};

class LobbyMachineButtonView final : public Component, public ILobbyMachineButtonView {
 public:
  void Inject(Ref<IAppDebugProvider> debugProvider) { appDebugProvider = std::move(debugProvider); }

  void SetEntity(const LobbyMachineButtonEntity& entity) override;
  Node& GetObject() const override { return GetNode(); }

  void Fields(auto& field) {
    field("button", button);
    field("statusesHorizontalLayoutGroup", statusesHorizontalLayoutGroup);
    field("stateWrapper", stateWrapper);
    field("hintView", hintView);
  }

 private:
  void OnCreated() override;
  void OnTapped();

  bool IsClosed() const;
  /// Empty unless the tile has that flag. A flag that the template has no object for is logged.
  Handle<Node> FindObjectFor(LobbyMachineButtonViewState flag) const;

  Ref<IAppDebugProvider> appDebugProvider;
  Handle<ui::Button> button;
  Handle<Node> statusesHorizontalLayoutGroup;
  std::vector<LobbyButtonViewStateWrapper> stateWrapper;
  Handle<HintView> hintView;
  LobbyMachineButtonEntity cachedEntity;
};

}  // namespace lobby
