#pragma once

#include "platform/device/random.h"
#include "platform/scene/component_fields.h"
#include "slot/loading/asset_loaders.h"
#include "slot/machine/machine_contracts.h"
#include "slot/machine/reel_animator.h"

namespace slot {

class IMachineReelView : public virtual Object {
 public:
  /// A locked reel does not roll, and reports its stop at once with the icons it has.
  bool IsLocked = false;

  /// Once: the opening screen, with an icon for every row from -1 on.
  virtual void SetViewEntity(const MachineReelViewEntity& reelViewEntity) = 0;
  virtual void StartReelRotation(bool isFreeSpin, CancellationToken token) = 0;
  virtual void SetPauseState(bool pause) = 0;
  /// Stops on its own reel of that screen, and writes into those icon entities which objects show them.
  virtual Task<> StopReelRotation(std::vector<Ref<MachineReelViewEntity>> reelViewEntities,
                                  ReelStopCallback reelStopCallback, CancellationToken token) = 0;
  /// See `IMachineReelViewAnimator::SetupAnticipation` and `kKeepRolling`.
  virtual void UpdateRotatingParams(float additionalTime, float additionalSpeed) = 0;
  /// Puts it under the reel, at its centre. The reel's mask does not cut it.
  virtual void InjectObjectAsChild(Node& targetObject) = 0;
  virtual void QuickStop(bool quickStop) = 0;
  /// Grows the target's icon in its row while the old one plays its animation. Takes a second and a half.
  virtual Task<> ReplaceIcon(Ref<MachineReelIconViewEntity> targetIconViewEntity) = 0;
  /// Lays copies of these icons over the reel, which stay while it rolls. A row that has one is left as it is.
  virtual Task<> LockIcons(IconEntities targetIconViewEntities, CancellationToken token) = 0;
  virtual Task<> UnlockIcons(CancellationToken token) = 0;
  /// The icons that may roll past, from the next start on.
  virtual void SetIconAssetsConfigs(IconConfigs iconAssetConfigs) = 0;
};

/// One reel. Its node stands at the middle of its top edge.
class MachineReelView : public Component, public IMachineReelView {
 public:
  void Fields(auto& field) {
    field("iconPixelsPerUnit", iconPixelsPerUnit);
    field("iconSize", iconSize);
    field("iconCount", iconCount);
    field("iconHeightOffset", iconHeightOffset);
    field("strip", strip);
    field("onStart", onStart);
  }

  void Inject(Ref<Container> origin);

  void SetViewEntity(const MachineReelViewEntity& reelViewEntity) override;
  void StartReelRotation(bool freeSpin, CancellationToken token) override;
  void SetPauseState(bool pause) override { reelViewAnimator->PauseRotating(pause); }
  Task<> StopReelRotation(std::vector<Ref<MachineReelViewEntity>> reelViewEntities, ReelStopCallback reelStopCallback,
                          CancellationToken token) override;
  void UpdateRotatingParams(float additionalTime, float additionalSpeed) override;
  void InjectObjectAsChild(Node& targetObject) override;
  void QuickStop(bool quickStop) override { reelViewAnimator->QuickStop(quickStop); }
  Task<> ReplaceIcon(Ref<MachineReelIconViewEntity> target) override;
  Task<> LockIcons(IconEntities targets, CancellationToken token) override;
  Task<> UnlockIcons(CancellationToken token) override;
  void SetIconAssetsConfigs(IconConfigs configs) override { allIconsAssetConfigs = std::move(configs); }

  /// In world space.
  Vec2 GetReelCenterPosition() const;
  int RowCount() const { return iconCount; }
  /// From its start until just before it reports its stop.
  bool IsRolling() const { return isRolling; }
  /// The view in that row of a reel that stands.
  Handle<MachineReelIconView> IconAt(int row) const;

 protected:
  void OnCreated() override;
  /// The icon that shows for this id.
  virtual const std::string& HandleIconId(const std::string& iconId) const { return iconId; }

  bool isFreeSpin = false;

 private:
  Vec2 IconSizeInUnit() const { return iconSize / static_cast<float>(iconPixelsPerUnit); }
  float Pitch() const;
  /// In the reel's space.
  Vec2 GetIconRealPosition(int row) const;
  ReelIconContainerView& ContainerAt(int row) const;

  /// Takes a view from the pool, shows it in the entity's row, and writes into the entity where it is.
  MachineReelIconView& Place(const std::string& iconId, MachineReelIconViewEntity& entity);
  void OnUpdateNextReelIcon(bool isFinalIcon);
  const std::string& DrawRandomIconId() const;

  int iconPixelsPerUnit = 100;
  Vec2 iconSize;
  int iconCount = 0;
  int iconHeightOffset = 0;
  Handle<Node> strip;  // holds the containers, so that only they are masked and wound up; by default the reel's node
  Event<> onStart;

  Ref<Container> container;
  Ref<IReelIconViewsFactory> iconViewsFactory;
  Ref<IRandom> random;
  Handle<IMachineReelViewAnimator> reelViewAnimator;

  int reelIndex = 0;
  bool isRolling = false;
  IconContainers iconContainers;
  IconConfigs allIconsAssetConfigs;
  IconConfigs currentSpinIconsAssetConfigs;
  IconEntities resultReelIconViewEntities;  // the last is the next to enter
  IconEntities lockedIconViewEntities;
};

/// A reel on which some result icons look different during free spins.
class IconsReplacerMachineReelView final : public MachineReelView {
 public:
  void Fields(auto& field) {
    MachineReelView::Fields(field);
    field("slotName", slotName);
  }

  void Inject(Ref<Container> origin, Ref<IIconReplacerConfigLoader> loader);

 private:
  void OnCreated() override;
  void OnDestroyed() override { configLoader->Dispose(); }
  const std::string& HandleIconId(const std::string& iconId) const override;
  Task<> LoadConfig();

  std::string slotName;
  Ref<IIconReplacerConfigLoader> configLoader;
  std::vector<ReplaceIconIdConfig> replaceIconIdConfigs;
};

}  // namespace slot
