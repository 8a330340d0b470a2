/*
 * Builds a skeleton from JSON, either written out in place or fetched by key, and finds its clips
 * through the animator controller that holds them.
 */
#include "platform/anim/skeleton_data.h"

namespace platform::anim {

SkeletonData::SkeletonData(const Json& json, JsonContext& context) {
  detail::ReadAt(std::string_view("bones"), json["bones"], bones, context);

  Json clips = json;
  clips.Remove("bones");
  const Json* shared = json.Find("animator");
  // `clips` still counts "animator" itself, so a size of 1 means that it stands alone; 2 means
  // that something else was written beside it.
  if (shared && (clips.Size() > 1 || shared->ToText().empty())) {
    throw JsonError("a skeleton has either \"clips\" of its own or the key of an \"animator\"");
  }
  ReadInto(shared ? *shared : clips, controller, context);
}

const Clip* SkeletonData::FindAnimation(std::string_view name) const {
  const auto state = controller->FindState(name);
  return state ? &controller->GetStates()[*state].clip : nullptr;
}

}  // namespace platform::anim

namespace platform {

void JsonCodec<Ref<anim::SkeletonData>>::Read(const Json& json, Ref<anim::SkeletonData>& data, JsonContext& context) {
  data = json.IsObject() ? Make<anim::SkeletonData>(json, context)
                         : AssetAs<anim::SkeletonData>(detail::ReadAssetReference(json, context));
}

}  // namespace platform
