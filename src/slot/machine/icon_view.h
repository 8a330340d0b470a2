#pragma once

#include <algorithm>

#include "core/sound/sound_components.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton.h"
#include "platform/world/sprite_renderer.h"
#include "slot/loading/asset_loaders.h"
#include "slot/model/entities.h"

namespace slot {

class IMachineReelIconAnimation : public virtual Object {
 public:
  virtual Task<> Animate() = 0;
  virtual void Skip() = 0;
};

class IMachineReelIconViewAnimationSequence : public virtual Object {
 public:
  virtual Task<> Animate() = 0;
  virtual void Skip() = 0;
};

class IMachineReelIconView : public virtual Object {
 public:
  std::string Id;

  virtual void Init(const IconAssetConfig& iconAssetConfig) = 0;
  /// Moves to the origin of the entity's parent, and takes its drawing order.
  virtual void SetViewEntity(const MachineReelIconViewEntity& entity) = 0;
  /// Starts all its animations, and completes with the last one in the hierarchy.
  virtual Task<> Animate() = 0;
  virtual void PlayIconSound() = 0;
  virtual void SkipAnimations() = 0;
};

/// Switches the animator on its node between the triggers "WinAnimation" and "Idle".
class WinIconAnimation final : public Component, public IMachineReelIconAnimation {
 public:
  /// Lasts as long as the clip that it interrupts.
  Task<> Animate() override;
  void Skip() override;

 private:
  void OnCreated() override { animator = GetNode().GetComponent<anim::Animator>(); }

  Handle<anim::Animator> animator;
};

/// Runs the icon animations on its node and below it together.
class MachineReelIconViewAnimationSequence final : public Component, public IMachineReelIconViewAnimationSequence {
 public:
  Task<> Animate() override;
  void Skip() override;

 private:
  void OnCreated() override { animations = GetNode().GetComponentsInChildren<IMachineReelIconAnimation>(); }

  std::vector<Handle<IMachineReelIconAnimation>> animations;
};

/// One icon, as a sprite or a skeleton. It keeps its id for life, and moves between its pool and the reels.
class MachineReelIconView : public Component, public IMachineReelIconView {
 public:
  std::string IconSound;

  void Fields(auto& field) {
    field("spriteRenderer", spriteRenderer);
    field("skeletonAnimation", skeletonAnimation);
    field("skeletonAnimator", skeletonAnimator);
    field("audioComponent", audioComponent);
  }

  void Init(const IconAssetConfig& iconAssetConfig) override;
  void SetViewEntity(const MachineReelIconViewEntity& entity) override;
  Task<> Animate() override;
  void PlayIconSound() override;
  void SkipAnimations() override;

 private:
  void OnCreated() override;

  Handle<world::SpriteRenderer> spriteRenderer;
  Handle<anim::SkeletonAnimation> skeletonAnimation;
  Handle<anim::Animator> skeletonAnimator;
  Handle<AudioComponent> audioComponent;
  std::vector<Handle<IMachineReelIconViewAnimationSequence>> animationSequences;
};

/// An icon that wears a tag if the slot lists its id. The tag arrives a little after `Init`.
class TaggedMachineReelIconView final : public MachineReelIconView {
 public:
  void Fields(auto& field) {
    MachineReelIconView::Fields(field);
    field("slotName", slotName);
    field("tagPosition", tagPosition);
  }

  void Inject(Ref<IIconTagLoader> tagLoader, Ref<ITaggedIconIdsConfigLoader> configLoader);

  void Init(const IconAssetConfig& iconAssetConfig) override;
  /// In the icon's space.
  Vec2 TagPosition() const { return tagPosition; }
  /// Until the view next comes out of its pool.
  void HideTag();

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  Task<> LoadTags();
  void AddTag(const Ref<Template>& tag);

  std::string slotName;
  Vec2 tagPosition;
  Ref<IIconTagLoader> tagObjectLoader;
  Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader;
  Handle<Node> tagObject;
};

/// The views of the placed icons that have one of these ids, reel by reel.
template <class View = IMachineReelIconView>
std::vector<Handle<View>> IconViewsOf(const MachineViewEntity& screen, const std::vector<std::string>& ids) {
  std::vector<Handle<View>> views;
  for (const auto& reel : screen.Reels) {
    for (const auto& icon : reel->Icons) {
      if (!icon->InstantiatedIcon || std::ranges::find(ids, icon->IconId) == ids.end()) continue;
      views.push_back(icon->InstantiatedIcon->GetComponent<View>());
    }
  }
  return views;
}

}  // namespace slot
