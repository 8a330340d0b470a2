#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/json/math_fields.h"
#include "platform/render/sprite.h"

namespace platform::anim {

/// A part of a figure in its rest pose, in pixels. Later bones are drawn over earlier ones.
struct Bone {
  std::string name;
  Ref<Sprite> sprite;
  std::optional<Vec2> size;  // without one, the sprite's own
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Color color;
  float opacity = 1;
  bool additive = false;
  bool active = true;
  std::vector<Bone> children;

  void Fields(auto& field) {
    field("name", name);
    field("sprite", sprite);
    field("size", size);
    field("pivot", pivot);
    field("position", position);
    field("rotation", rotation);
    field("scale", scale);
    field("color", color);
    field("opacity", opacity);
    field("additive", additive);
    field("active", active);
    field("children", children);
  }
};

/// An animated figure: its bones, and named clips over them. See docs/content.md.
class SkeletonData : public Asset {
 public:
  /// Throws `JsonError`.
  SkeletonData(const Json& json, JsonContext& context);

  const std::vector<Bone>& GetBones() const { return bones; }

  /// The clips as a state machine, for an `Animator` on the skeleton's node.
  const Ref<AnimatorController>& GetController() const { return controller; }

  /// Null if there is none of that name.
  const Clip* FindAnimation(std::string_view name) const;

 private:
  std::vector<Bone> bones;
  Ref<AnimatorController> controller;
};

}  // namespace platform::anim

/// A field gives a skeleton by its key, or writes it out in place.
template <>
struct platform::JsonCodec<platform::Ref<platform::anim::SkeletonData>> {
  static void Read(const Json& json, Ref<anim::SkeletonData>& data, JsonContext& context);
};
