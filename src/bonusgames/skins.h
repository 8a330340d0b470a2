#pragma once

#include <string>

#include "bonusgames/prelude.h"
#include "platform/di/container.h"

namespace bonusgames {

/// Ties one slot to a mechanic, and to the popups and sounds of that slot's bundle.
class ISkinInstaller : public virtual Object {
 public:
  /// The slot's id.
  virtual const std::string& SkinId() const = 0;
  /// Into the container of one game.
  virtual void InstallBindings(Container& game) const = 0;
};

/// Binds `ISkinInstaller` to each skin.
void BindSkins(Container& container);

/// For a slot that was added as content alone: the plain pick, if the player has that slot and the catalog its popup.
Ref<ISkinInstaller> FindContentSkin(Container& container, const std::string& slotId);

}  // namespace bonusgames
