#pragma once

#include <vector>

#include "platform/render/visual.h"

namespace platform::world {

/// A glowing line with round ends through points of the world; its node's placement does not move it.
class Polyline : public Drawable {
 public:
  const std::vector<Vec2>& GetPoints() const { return points; }
  void SetPoints(std::vector<Vec2> worldPoints);

  /// The colour runs from the one to the other along the line, and is multiplied by the line's own.
  Color GetStartColor() const { return startColor; }
  Color GetEndColor() const { return endColor; }
  void SetColors(Color start, Color end);

  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  bool Place(Appearance& appearance) const override;
  Rect GetBounds() const override;
  void Draw(Painter& painter, Color tint) const override;

  void Fields(auto& field) {
    Drawable::Fields(field);
    field("points", points);
    field("startColor", startColor);
    field("endColor", endColor);
    field("width", width);
    field("glow", glow);
    field("order", order);
  }

 private:
  std::vector<Vec2> points;
  Color startColor;
  Color endColor;
  /// Of the line and of the light around it, in units.
  float width = 0.09f;
  float glow = 0.4f;
  int order = 0;
};

}  // namespace platform::world
