/*
 * Draws a line through world points as a strip of quads cut from a round picture. Draw runs Stroke
 * three times, the glow first and the narrow core last, so that the later ones lie on top.
 * Neighbouring quads share the section that Mitre gives for their common point, which leaves no
 * gap at a turn. Stroke needs at least two points, and Place returns false for fewer.
 */
#include "platform/world/polyline.h"

#include "platform/render/painter.h"

namespace platform::world {
namespace {

Vec2 Direction(Vec2 from, Vec2 to) {
  const float length = (to - from).Length();
  return length > 0 ? (to - from) / length : Vec2{1, 0};
}

/// From a point of a line of radius 1 to its left edge, where the segments on both sides meet.
Vec2 Mitre(const std::vector<Vec2>& points, size_t i) {
  // At either end both sides are the one segment there, so the edge is square to it.
  const size_t before = std::max<size_t>(i, 1), after = std::min(i + 1, points.size() - 1);
  const Vec2 in = Direction(points[before - 1], points[before]), out = Direction(points[after - 1], points[after]);
  // The lower bound keeps a sharp turn from growing a long spike.
  const Vec2 along = (in + out) / std::max(1 + in.x * out.x + in.y * out.y, 0.4f);
  // A right-angle turn from (1, 0) to (0, 1) gives (-1, 1), which is longer than 1 and so keeps
  // the line's width even round the corner.
  return {-along.y, along.x};
}

/// Stretches the middle of a round picture along the points, and caps the ends with its halves.
void Stroke(Painter& painter, const AtlasRegion& disc, const std::vector<Vec2>& points, float radius, Color start,
            Color end, Blend blend) {
  struct Section {
    Vec2 center, left;
    float source;
    Color color;
  };
  const auto sectionAt = [&](size_t i) {
    // 0.5 is the middle of the picture. The colour goes by index, not by length: of three points,
    // the second is halfway.
    return Section{points[i], Mitre(points, i) * radius, 0.5f, Lerp(start, end, Fraction(i, points.size() - 1))};
  };
  const auto join = [&](const Section& a, const Section& b) {
    const auto corner = [](const Section& section, float side) {
      return Painter::Corner{section.center + section.left * side, {section.source, (1 + side) / 2}, section.color};
    };
    painter.DrawQuad(disc, {corner(a, -1), corner(b, -1), corner(b, 1), corner(a, 1)}, blend);
  };
  const auto cap = [&](const Section& section, float way) {
    // The left edge turned back by a quarter points along the line; -1 goes out past the start and
    // 1 past the end.
    const Vec2 tip = section.center + Vec2{section.left.y, -section.left.x} * way;
    join(section, {tip, section.left, 1, section.color});
  };

  cap(sectionAt(0), -1);
  for (size_t i = 1; i < points.size(); ++i) join(sectionAt(i - 1), sectionAt(i));
  cap(sectionAt(points.size() - 1), 1);
}

}  // namespace

void Polyline::SetPoints(std::vector<Vec2> worldPoints) {
  points = std::move(worldPoints);
  // Drops repeats that are next to each other; a line may still return to an earlier point.
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

void Polyline::SetColors(Color start, Color end) {
  startColor = start;
  endColor = end;
}

bool Polyline::Place(Appearance& appearance) const {
  appearance.order += order;
  return points.size() > 1 && GetAlpha() > 0 && startColor.a + endColor.a > 0;
}

Rect Polyline::GetBounds() const {
  if (points.empty()) return {};
  Rect bounds{points.front(), points.front()};
  for (Vec2 point : points) bounds = bounds.Union({point - Vec2{width, width} / 2, point + Vec2{width, width} / 2});
  // The points are in the world, but the bounds are given in the node's own space.
  return GetNode().GetWorldTransform().Inverse().Bounds(bounds);
}

void Polyline::Draw(Painter& painter, Color tint) const {
  const Color start = startColor * GetColor() * tint, end = endColor * GetColor() * tint;
  const auto hot = [](Color color) { return Lerp(color, Color{.a = color.a}, 0.8f); };
  TextureCache& textures = painter.GetTextures();
  painter.UseWorldSpace();
  Stroke(painter, textures.GetGlow(), points, glow / 2, start, end, Blend::Additive);
  Stroke(painter, textures.GetDisc(), points, width * 0.6f, start, end, Blend::Normal);
  Stroke(painter, textures.GetDisc(), points, width * 0.28f, hot(start), hot(end), Blend::Normal);
}

}  // namespace platform::world
