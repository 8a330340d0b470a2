#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/input/hit_test.h"

namespace platform {

/// What a player would see and could tap at one moment, for the driver and for tests. It needs no window, and is valid
/// until the tree next changes. Points and rectangles are in screen space (see hit_test.h).
class ScreenInspector {
 public:
  explicit ScreenInspector(const SceneTree& tree);

  /// Whether the node, or something below it, draws or takes taps within the screen and its clip.
  bool IsVisible(const Node& node) const { return areas.contains(&node); }
  /// In the order of the tree.
  std::vector<Handle<Node>> GetVisibleNodes() const;

  /// The unclipped part of what the node itself shows, or else of all that is below it. Empty if it is not visible.
  Rect GetRect(const Node& node) const;
  /// Of the node's own text component.
  static std::optional<std::string> GetText(const Node& node);

  /// A point, as central as can be, where a finger reaches the node: it finds the node, something below it, or the
  /// button or scroll view that it is part of, or nothing blocks taps in front of it. None if it is covered or hidden.
  std::optional<Vec2> FindTapPoint(const Node& node) const;
  /// Whether the node has an interactable button or toggle that a finger can reach.
  bool IsTappable(const Node& node) const;
  /// What takes a tap at the centre of a node that has no tap point; otherwise empty.
  Handle<Node> FindCover(const Node& node) const;

 private:
  struct Area {
    Rect rect;
    bool isOwn;
    /// The index in the draw list of the frontmost item on the node or below it.
    size_t front;
  };

  void Collect(const Node& parent, std::vector<Handle<Node>>& nodes) const;
  bool Reaches(Vec2 point, const Node& node) const;

  const SceneTree& tree;
  DrawList list;
  std::unordered_map<const Node*, Area> areas;
};

}  // namespace platform
