#pragma once

#include <map>
#include <string>

#include "platform/anim/rig.h"
#include "platform/anim/skeleton_data.h"
#include "platform/render/visual.h"

namespace platform::anim {

/// A clip that plays on one track of a skeleton.
class TrackEntry {
 public:
  TrackEntry(std::string name, const Clip& clip, bool loop) : name(std::move(name)), clip(&clip), loop(loop) {}

  /// At the clip's end; on every round if it loops.
  Event<> OnComplete;

  const std::string& GetAnimationName() const { return name; }

  float GetTimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  float GetTrackTime() const { return playhead.GetTime(); }
  void SetTrackTime(float seconds) { playhead.Seek(seconds); }

 private:
  friend class Skeleton;

  std::string name;
  const Clip* clip;
  bool loop;
  float timeScale = 1;
  Playhead playhead;
};

/// Builds a figure's bones as nodes below its own, and plays the figure's clips on numbered tracks, higher over lower.
/// Or leave the tracks empty, and give the data's controller to an `Animator` on the same node.
class Skeleton : public Visual {
 public:
  /// Whenever the entry of any track completes.
  Event<> OnComplete;

  void Fields(auto& field) {
    field("skeleton", data);
    field("animation", startingAnimation);
    field("onComplete", OnComplete);
    field("events", events);
  }

  void Operations(auto& operation) { operation("Play", &Skeleton::Play); }

  const Ref<SkeletonData>& GetSkeletonData() const { return data; }
  /// Replaces the figure at once.
  void SetSkeletonData(Ref<SkeletonData> newData);

  /// Builds the bones unless they stand, and starts the template's animation. With `overwrite`, a skeleton that stands
  /// starts afresh too.
  virtual void Initialize(bool overwrite);

  /// Replaces what plays on that track. Throws if the skeleton has no such clip.
  Ref<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  /// On track 0, looping if the clip says so.
  void Play(const std::string& name);

  /// Null if nothing was set on that track. An entry that has ended stays, and holds its last pose.
  Ref<TrackEntry> GetCurrent(int track);

 protected:
  void OnCreated() override { Initialize(false); }
  /// The template's animation starts again if it is still the one on track 0.
  void OnEnabled() override;
  void OnAnimate(float deltaTime) override;

  /// Puts this frame's pose on the bones.
  virtual void ApplyAnimation();

 private:
  /// Of the skeleton's node, to one pixel of the figure.
  virtual float GetUnitsPerPixel() const = 0;
  virtual void AddPicture(Node& node, const Bone& bone) const = 0;

  void Rebuild();
  void AddBones(Node& parent, const std::vector<Bone>& bones) const;
  const Clip& RequireAnimation(const std::string& name) const;

  Ref<SkeletonData> data;
  std::string startingAnimation;
  NamedEvents events;

  Ref<SkeletonData> built;
  std::map<int, Ref<TrackEntry>> tracks;
  Rig rig;
};

/// A skeleton in the world.
class SkeletonAnimation : public Skeleton {
 public:
  void Fields(auto& field) {
    Skeleton::Fields(field);
    field("order", order);
  }

  /// The sorting order of the whole figure.
  int GetOrder() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  void Modify(Appearance& appearance) const override { appearance.order += order; }

 private:
  float GetUnitsPerPixel() const override { return 1 / kPixelsPerUnit; }
  void AddPicture(Node& node, const Bone& bone) const override;

  int order = 0;
};

/// A skeleton under a canvas. It lets taps through.
class SkeletonGraphic : public Skeleton {
 private:
  float GetUnitsPerPixel() const override { return 1; }
  void AddPicture(Node& node, const Bone& bone) const override;
};

}  // namespace platform::anim
