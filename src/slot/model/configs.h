#pragma once

#include "core/sound/sound.h"
#include "platform/anim/curve.h"
#include "platform/anim/skeleton_data.h"
#include "platform/scene/config.h"
#include "slot/prelude.h"

// The assets by which a designer tunes a slot. Times are seconds, lengths world units.

namespace slot {

/// The icon ids that mean the same in every slot.
struct IconIds {
  static constexpr char kWild[] = "wild";
  static constexpr char kFreeSpinsWild[] = "wildFs";
  static constexpr char kHidden[] = "hidden";
  static constexpr char kFreeSpin[] = "freeSpin";
  static constexpr char kBonus[] = "bonus";
  static constexpr char kJackpot[] = "jackpot";
};

/// The names of the clips in a slot's own sound config, or in the common one.
struct SoundNamesData {
  static constexpr char BASE_GAME_MUSIC[] = "base_game_music";
  static constexpr char FREE_SPINS_MUSIC[] = "freespin_music";
  static constexpr char SLOT_ENTRY_SOUND[] = "slot_entry_sound";
  static constexpr char REEL_STOP_SOUND[] = "reel_stop_sound";

  // For templates to play.
  static constexpr char BIG_WIN_SOUND[] = "big_win_sound";
  static constexpr char EPIC_WIN_SOUND[] = "epic_win_sound";
  static constexpr char HUGE_WIN_SOUND[] = "huge_win_sound";
  static constexpr char FREE_SPINS_START_POPUP[] = "freespin_start_popup_sound";
  static constexpr char FREE_SPINS_END_POPUP[] = "freespin_end_popup_sound";
  static constexpr char HIGH_ICON_SOUND[] = "high_icon_sound";
  static constexpr char LOW_ICON_SOUND[] = "low_icon_sound";
  static constexpr char SPECIAL_ICON_SOUND[] = "special_icon_sound";
  static constexpr char BONUS_GAME_MUSIC[] = "bonus_game_music";
  static constexpr char BONUS_GAME_START_POPUP[] = "bonus_game_start_popup_sound";
  static constexpr char BONUS_GAME_END_POPUP[] = "bonus_game_end_popup_sound";
};

/// The timing of one reel.
struct ReelAnimatorConfig {
  int reelIndex = 0;
  float delayBeforeStart = 0;
  anim::Curve accelerationCurve;  // a factor of the speed
  float accelerationTime = 0.5f;
  float speed = 0.1f;
  float rotationTime = 3;
  anim::Curve stoppingCurve;  // a factor of the bounce's speed
  float stoppingTime = 0;
  float minStoppingSpeed = 0.15f;  // per frame
  float delayBeforeStop = 0;       // spaces the reels' stops
  float bouncingOffset = 15;
  float bouncingTime = 0.5f;

  void Fields(auto& field) {
    field("reelIndex", reelIndex);
    field("delayBeforeStart", delayBeforeStart);
    field("accelerationCurve", accelerationCurve);
    field("accelerationTime", accelerationTime);
    field("speed", speed);
    field("rotationTime", rotationTime);
    field("stoppingCurve", stoppingCurve);
    field("stoppingTime", stoppingTime);
    field("minStoppingSpeed", minStoppingSpeed);
    field("delayBeforeStop", delayBeforeStop);
    field("bouncingOffset", bouncingOffset);
    field("bouncingTime", bouncingTime);
  }
};

struct MachineReelsAnimatorConfig : Config {
  std::vector<Ref<const ReelAnimatorConfig>> reelAnimatorConfigs;

  /// The first entry for that reel, or null.
  Ref<const ReelAnimatorConfig> Find(int reelIndex) const;

  void Fields(auto& field) { field("reelAnimatorConfigs", reelAnimatorConfigs); }
};

struct MachineSizeData {
  int reelsCount = 0;
  std::vector<int> reelsSize;  // the rows of each reel

  void Fields(auto& field) {
    field("reelsCount", reelsCount);
    field("reelsSize", reelsSize);
  }
};

struct WinLineData {
  int winLineId = 0;             // a spin reply's "lineNumber"
  std::vector<int> positionIds;  // the line's row on each reel

  void Fields(auto& field) {
    field("winLineId", winLineId);
    field("positionIds", positionIds);
  }
};

class MachineWinLinesConfig : public Config {
 public:
  const std::vector<WinLineData>& WinLines() const { return winLines; }

  /// Goes round the colours, until `ResetIndex`. White if there are none.
  Color GetNextColor();
  void ResetIndex() { currentColorIndex = 0; }

  void Fields(auto& field) {
    field("machineSizeData", machineSizeData);
    field("winLines", winLines);
    field("availableColors", availableColors);
  }

  MachineSizeData machineSizeData;

 private:
  std::vector<WinLineData> winLines;
  std::vector<Color> availableColors;
  size_t currentColorIndex = 0;
};

struct IconAssetConfig {
  std::string iconId;
  Vec2 iconTemplateScale{1, 1};
  Ref<Sprite> iconSprite;
  Ref<anim::SkeletonData> skeletonData;  // shown when there is no sprite

  // Where the icon may roll past. A result always shows what the backend sent.
  bool availableAtSpin = true;
  bool availableAtFreeSpin = true;
  std::vector<int> unavailableReels;

  std::string iconSound;

  void Fields(auto& field) {
    field("iconId", iconId);
    field("iconTemplateScale", iconTemplateScale);
    field("iconSprite", iconSprite);
    field("skeletonData", skeletonData);
    field("availableAtSpin", availableAtSpin);
    field("availableAtFreeSpin", availableAtFreeSpin);
    field("unavailableReels", unavailableReels);
    field("iconSound", iconSound);
  }
};

using IconConfigs = std::vector<Ref<const IconAssetConfig>>;

struct AnticipationConfig {
  std::vector<std::string> iconIds;
  int minIconCount = 0;
  float reelsAnticipationSpeed = 0;
  float anticipationRotationTime = 0;
  std::vector<int> availableReelIds;

  /// The reels that may show the effect: the first six, unless some are listed.
  std::vector<int> AvailableReelIds() const;

  void Fields(auto& field) {
    field("iconIds", iconIds);
    field("minIconCount", minIconCount);
    field("reelsAnticipationSpeed", reelsAnticipationSpeed);
    field("anticipationRotationTime", anticipationRotationTime);
    field("availableReelIds", availableReelIds);
  }
};

/// A slot's "config".
struct SlotAssetConfig : Config {
  Ref<Template> MachineTemplate;
  Ref<slot::MachineReelsAnimatorConfig> MachineReelsAnimatorConfig;
  Ref<slot::MachineWinLinesConfig> MachineWinLinesConfig;
  Ref<core::SoundConfig> SoundConfig;
  IconConfigs IconAssetConfigs;
  std::vector<AnticipationConfig> AnticipationConfigs;

  void Fields(auto& field) {
    field("MachineTemplate", MachineTemplate);
    field("MachineReelsAnimatorConfig", MachineReelsAnimatorConfig);
    field("MachineWinLinesConfig", MachineWinLinesConfig);
    field("SoundConfig", SoundConfig);
    field("IconAssetConfigs", IconAssetConfigs);
    field("AnticipationConfigs", AnticipationConfigs);
  }
};

struct ProcessorConfig {
  std::string processorName;  // its class, without namespace
  bool available = false;

  void Fields(auto& field) {
    field("processorName", processorName);
    field("available", available);
  }
};

/// The processors that run in each stage, in their order.
struct SlotProcessorsConfig : Config {
  std::vector<ProcessorConfig> SlotEntryProcessorConfigs;
  std::vector<ProcessorConfig> PreProcessorConfigs;
  std::vector<ProcessorConfig> SpinProcessorConfigs;
  std::vector<ProcessorConfig> ReelStopProcessorConfigs;
  std::vector<ProcessorConfig> PostProcessorConfigs;

  void Fields(auto& field) {
    field("slotEntryProcessorConfigs", SlotEntryProcessorConfigs);
    field("preProcessorConfigs", PreProcessorConfigs);
    field("spinProcessorConfigs", SpinProcessorConfigs);
    field("reelStopProcessorConfigs", ReelStopProcessorConfigs);
    field("postProcessorConfigs", PostProcessorConfigs);
  }
};

struct TaggedIconIdsConfig : Config {
  std::vector<std::string> InactiveTaggedIconsIds;
  std::vector<std::string> ActiveTaggedIconsIds;

  void Fields(auto& field) {
    // The earlier layout had the two names the wrong way round.
    field("activeTaggedIconIds", InactiveTaggedIconsIds);
    field("inactiveTaggedIconIds", ActiveTaggedIconsIds);
    field("inactiveTaggedIconsIds", InactiveTaggedIconsIds);
    field("activeTaggedIconsIds", ActiveTaggedIconsIds);
  }
};

struct ReplaceIconIdConfig {
  std::string originIconId;
  std::string replacementIconId;

  void Fields(auto& field) {
    field("originIconId", originIconId);
    field("replacementIconId", replacementIconId);
  }
};

/// The icons that look different during free spins.
struct IconReplacerConfig : Config {
  std::vector<ReplaceIconIdConfig> ReplaceIconIdConfigs;

  void Fields(auto& field) { field("replaceIconIdConfigs", ReplaceIconIdConfigs); }
};

/// A designer's note on a slot's loading. The asset under the key of this name is a `LoadingViewConfig`.
struct SlotLoadingConfig : Config {
  std::string slotId;
  std::string slotName;
  Ref<Sprite> backgroundImage;

  void Fields(auto& field) {
    field("slotId", slotId);
    field("slotName", slotName);
    field("backgroundImage", backgroundImage);
  }
};

}  // namespace slot
