#pragma once

#include "platform/anim/animator.h"
#include "slot/loading/asset_loaders.h"
#include "slot/model/entities.h"

// The effects over icons that a reel has locked in place.

namespace slot {

/// Sits on a reel's node. It is given the reel's locked copies, from the top row down.
class ILockIconsReelViewAnimation : public virtual Object {
 public:
  virtual Task<> AnimateLockIcons(IconEntities icons) = 0;
  virtual Task<> AnimateUnlockIcons(IconEntities icons) = 0;
};

/// One effect, as high as the icons that it covers. Its template is inactive.
class LockAnimationView : public Component {
 public:
  void Lock() { GetNode().SetActive(true); }
  void Unlock() { GetNode().GetComponent<anim::Animator>()->SetTrigger("Unlock"); }
};

/// What both kinds of lock share: the effects come from the slot's "1X<size>LockAnimation".
class LockEffectsView : public Component, public ILockIconsReelViewAnimation {
 public:
  void Fields(auto& field) { field("slotName", slotName); }
  void Inject(Ref<ILockIconsAnimationLoader> effectLoader) { loader = std::move(effectLoader); }

 protected:
  Task<Handle<LockAnimationView>> CreateEffect(int size);
  /// Shows an effect over a run of adjacent icons, and gives it once it has closed.
  Task<Handle<LockAnimationView>> ShowEffect(IconEntities run);

 private:
  std::string slotName;
  Ref<ILockIconsAnimationLoader> loader;
};

/// A short effect over each run of adjacent icons, which goes by itself.
class LockIconsReelViewAnimation : public LockEffectsView {
 public:
  Task<> AnimateLockIcons(IconEntities icons) override;
  Task<> AnimateUnlockIcons(IconEntities) override { return {}; }

 private:
  void OnCreated() override;
  Task<> ApplyStickyAnimation(IconEntities run);
};

/// An effect over each icon, which stays until the reel is unlocked.
class FrozenLockIconsReelViewAnimation : public LockEffectsView {
 public:
  Task<> AnimateLockIcons(IconEntities icons) override;
  Task<> AnimateUnlockIcons(IconEntities) override;

 private:
  Task<> ApplyStickyAnimation(Ref<MachineReelIconViewEntity> icon);

  std::vector<Handle<LockAnimationView>> stickyAnimations;
};

}  // namespace slot
