/*
 * Looks up tile pictures by machine name through the sprite table it extends, and holds one more
 * picture for the coming-soon tile, which has no name.
 */
#pragma once

#include "core/assets/sprite_table.h"
#include "lobby/prelude.h"

namespace lobby {

struct LobbyMachineConfigItem : NamedSprite {};

/// The tiles' pictures.
class LobbyMachineConfig final : public SpriteTable<LobbyMachineConfigItem> {
 public:
  Ref<Sprite> GetSpriteByMachineName(std::string_view name) const { return Find(name); }
  const Ref<Sprite>& GetComingSoon() const { return comingSoon; }

  void Fields(auto& field) {
    SpriteTable::Fields(field);
    field("comingSoon", comingSoon);
  }

 private:
  Ref<Sprite> comingSoon;
};

}  // namespace lobby
