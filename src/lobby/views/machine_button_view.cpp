/*
 * Draws one slot tile from its entity and decides what a tap does. `SetEntity` caches the entity
 * first, because `IsClosed` and `FindObjectFor` read the flags from the cache, as `OnTapped` does
 * later.
 */
#include "lobby/views/machine_button_view.h"

#include "platform/json/enum_names.h"
#include "platform/scene/template.h"
#include "platform/text/format.h"

namespace lobby {
namespace {

using enum LobbyMachineButtonViewState;

constexpr Color kGrey{0.62f, 0.62f, 0.62f};
constexpr Color kWhite{1, 1, 1};

}  // namespace

void LobbyMachineButtonView::OnCreated() {
  button->onClick.Subscribe(this, &LobbyMachineButtonView::OnTapped);
}

void LobbyMachineButtonView::SetEntity(const LobbyMachineButtonEntity& entity) {
  cachedEntity = entity;
  if (!entity.Name.empty()) button->GetNode().SetName(entity.Name + "Tile");  // tells the tiles apart in the tree

  const Handle<ui::Image> picture = button->GetImage();
  picture->SetSprite(entity.Sprite);
  // Without a sprite the image is disabled, not left showing an empty picture.
  picture->SetEnabled(entity.Sprite != nullptr);
  picture->SetColor(IsClosed() ? kGrey : kWhite);
  for (const auto flag : {Available, Locked, Maintenance}) {
    if (const Handle<Node> object = FindObjectFor(flag)) object->SetActive(true);
  }
  // Several of these can apply at once, so each badge is cloned into the row while its source
  // object stays as it is.
  for (const auto flag : {New, Featured, OpenToAll}) {
    if (const Handle<Node> badge = FindObjectFor(flag)) Clone(badge, statusesHorizontalLayoutGroup);
  }
}

// A locked tile answers with the level hint, one under maintenance alone does nothing, and an open
// one without an id raises no event.
void LobbyMachineButtonView::OnTapped() {
  if (!IsClosed() && !cachedEntity.Id.empty()) OnClick(cachedEntity.Name, cachedEntity.Id);
  if (cachedEntity.HasAny(Locked))
    hintView->ShowHint(Format("Available from \nLevel {0}", cachedEntity.AvailableLevel));
}

bool LobbyMachineButtonView::IsClosed() const {
  return cachedEntity.HasAny(Locked | Maintenance);
}

Handle<Node> LobbyMachineButtonView::FindObjectFor(LobbyMachineButtonViewState flag) const {
  if (!cachedEntity.HasAny(flag)) return nullptr;
  for (const LobbyButtonViewStateWrapper& wrapper : stateWrapper) {
    if (wrapper.State == flag) return wrapper.ObjectWithState;
  }
  appDebugProvider->LogError(Format("Not fond object for state {0} in {1}", EnumName(flag), "LobbyMachineButtonView"));
  return nullptr;
}

}  // namespace lobby
