#pragma once

#include "lobby/prelude.h"
#include "platform/render/sprite.h"
#include "platform/scene/config.h"

namespace lobby {

struct LobbyMachineConfigItem {
  std::string Name;
  Ref<platform::Sprite> Sprite;

  void Fields(auto& field) {
    field("Name", Name);
    field("Sprite", Sprite);
  }
};

/// The tiles' pictures, by the name of the game.
class LobbyMachineConfig final : public Config {
 public:
  /// The placeholder, for a game that has no picture.
  Ref<Sprite> GetSpriteByMachineName(std::string_view name) const {
    for (const LobbyMachineConfigItem& item : items) {
      if (item.Name == name) return item.Sprite;
    }
    return placeholder;
  }

  const Ref<Sprite>& GetComingSoon() const { return comingSoon; }

  void Fields(auto& field) {
    field("items", items);
    field("placeholder", placeholder);
    field("comingSoon", comingSoon);
  }

 private:
  std::vector<LobbyMachineConfigItem> items;
  Ref<Sprite> placeholder;
  Ref<Sprite> comingSoon;
};

}  // namespace lobby
