#pragma once

#include "platform/render/visual.h"

namespace platform::ui {

enum class CanvasMode {
  /// Covers the screen, over the world, wherever its node is in the tree.
  Screen,
  /// Stands among the world's sprites where its node is, and is sorted with them.
  World,
  /// Inside another canvas: only gives its subtree an order of its own.
  Nested
};

/// The root of a piece of UI; graphics outside a canvas are not drawn. It scales its node so that what is below is
/// laid out in pixels. Higher orders are in front; within one order, what comes later in the tree is.
class Canvas : public Visual {
 public:
  static constexpr int kLoadingOrder = 100;
  static constexpr int kPopupsOrder = 200;

  explicit Canvas(CanvasMode mode = CanvasMode::Screen, int order = 0) : mode(mode), order(order) {}

  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  void Modify(Appearance& appearance) const override;

  void Fields(auto& field) {
    field("mode", mode);
    field("order", order);
  }

 protected:
  void OnCreated() override;
  void OnLayout() override;

 private:
  CanvasMode mode;
  int order;
};

/// Fades, locks or lets taps through a whole subtree.
class Group : public Visual {
 public:
  float GetAlpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = newAlpha; }

  /// The controls below a group that is not interactable still block taps, but do nothing.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Whether every group on the node and above it is interactable.
  static bool AllowsInput(Node& node);

  bool BlocksTaps() const { return blocksTaps; }
  void SetBlocksTaps(bool value) { blocksTaps = value; }

  void Modify(Appearance& appearance) const override;

  void Fields(auto& field) {
    field("alpha", alpha);
    field("interactable", interactable);
    field("blocksTaps", blocksTaps);
  }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksTaps = true;
};

/// Cuts its subtree, and the taps on it, to the upright box around its node's rectangle.
class Clip : public Visual {
 public:
  static void CutTo(const Node& node, Appearance& appearance);

  void Modify(Appearance& appearance) const override { CutTo(GetNode(), appearance); }

  void Fields(auto&) {}
};

}  // namespace platform::ui
