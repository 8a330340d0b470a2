#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/render/sprite.h"
#include "platform/scene/config.h"

namespace core {

struct NamedSprite {
  std::string Name;
  Ref<platform::Sprite> Sprite;

  void Fields(auto& field) {
    field("Name", Name);
    field("Sprite", Sprite);
  }
};

/// The base of a config that holds pictures for names that the backend sends.
template <std::derived_from<NamedSprite> Item>
class SpriteTable : public Config {
 public:
  void Fields(auto& field) {
    field("items", items);
    field("placeholder", placeholder);
  }

 protected:
  /// That of the first item with exactly that name, or else the placeholder.
  Ref<Sprite> Find(std::string_view name) const {
    for (const Item& item : items) {
      if (item.Name == name) return item.Sprite;
    }
    return placeholder;
  }

 private:
  std::vector<Item> items;
  Ref<Sprite> placeholder;
};

}  // namespace core
