#pragma once

#include <vector>

#include "platform/render/visual.h"

namespace platform {

struct DrawItem {
  Visual* visual;
  Appearance appearance;
  /// Its place in the tree, which decides between equal orders.
  size_t sequence;

  /// Whether a world point lies within the visual's bounds and its clip.
  bool Contains(Vec2 worldPoint) const;
};

/// The visuals of a scene tree from back to front. Drawing and hit testing both read it, so they cannot disagree.
class DrawList {
 public:
  /// The items are valid until the tree next changes.
  const std::vector<DrawItem>& Rebuild(const SceneTree& tree);
  const std::vector<DrawItem>& GetItems() const { return items; }

 private:
  void Visit(const Node& node, Appearance appearance);

  std::vector<DrawItem> items;
};

}  // namespace platform
