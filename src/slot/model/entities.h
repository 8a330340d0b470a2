#pragma once

#include <typeindex>

#include "core/rewards/rewards.h"
#include "framework/popups/popup_entity.h"
#include "slot/model/configs.h"
#include "slot/model/records.h"

// One state of a slot, for the screen. Entities are shared by reference: what a processor or a reel writes into one,
// every later step of the spin sees.

namespace slot {

struct MachineReelIconViewEntity {
  int PositionIndex = 0;  // the row; -1 is the hidden one above the reel
  std::string IconId;

  // Set by the reel.
  Handle<Node> Parent;
  Handle<Node> InstantiatedIcon;
  Vec2 IconSizeInUnit;
  int RendererLayerOrder = 0;
};

using IconEntities = std::vector<Ref<MachineReelIconViewEntity>>;

struct MachineReelViewEntity {
  int ReelIndex = 0;
  IconEntities Icons;  // the top row first

  // Set only on the screen with which the slot opens.
  IconConfigs IconAssetConfigs;
  Ref<const slot::ReelAnimatorConfig> ReelAnimatorConfig;
};

/// A screen of icons. Every screen that reaches a processor or a reel has the machine's shape.
struct MachineViewEntity {
  static Ref<MachineViewEntity> FromGrid(const Grid& grid);

  std::vector<int> RowCounts() const;

  std::vector<Ref<MachineReelViewEntity>> Reels;
  bool IsQuickStop = false;
};

struct SpinResultViewEntity {
  uint64_t WinAmount = 0;
  int FreeSpinsAmount = 0;  // won by this spin
  bool IsBigWin = false;
  bool IsHugeWin = false;
  bool IsMegaWin = false;
  uint64_t Bet = 0;
  bool IsFiveOfAKind = false;
};

struct WinLineViewEntity {
  int WinLineId = 0;
  std::vector<IconPosition> WinLineIconPositions;  // as the backend sent them: they may lie off the screen
};

struct WinLinesViewEntity {
  std::vector<WinLineViewEntity> WinLines;
};

struct TopPanelViewEntity {
  uint64_t CoinsAmount = 0;
  std::string Level;
  float LevelProgress = 0;
  bool IsNewLevel = false;
  float PiggyProgress = 0;
};

struct BottomPanelViewEntity {
  std::vector<uint64_t> AvailableBets;
  uint64_t CurrentBet = 0;
  bool IsFreeSpins = false;
  bool IsAutoSpins = false;
};

struct ProgressBarViewEntity {
  uint64_t BonusBarLevel = 0;
  uint64_t BonusBarValue = 0;
  uint64_t BonusBarMax = 0;
};

struct FreeSpinsViewEntity {
  int FreeSpinAmount = 0;               // left
  uint64_t FreeSpinWinCoinsAmount = 0;  // of the series so far
  uint64_t FreeSpinBet = 0;
  bool WasLastSpinFreeSpin = false;

  bool IsFreeSpins() const { return FreeSpinAmount > 0; }
};

struct NewLevelViewEntity {
  bool IsAvailable = false;
  uint64_t Bonus = 0;
  bool BonusesIncreased = false;
  uint64_t NewMaxBet = 0;
  std::vector<std::string> NewSlots;
};

struct AnticipationViewEntity {
  float AdditionalReelSpeed = 0;
  float AdditionalRotatingTime = 0;
  std::vector<int> AnticipationReelIds;        // these roll longer
  std::vector<int> AvailableAnimationReelIds;  // these may show the effect

  bool IsAvailable() const { return !AnticipationReelIds.empty(); }
};

/// What every processor takes and returns.
struct SlotViewEntity {
  // Never null.
  Ref<slot::MachineViewEntity> MachineViewEntity;
  Ref<slot::TopPanelViewEntity> TopPanelViewEntity;
  Ref<slot::BottomPanelViewEntity> BottomPanelViewEntity;
  Ref<slot::ProgressBarViewEntity> ProgressBarViewEntity;
  Ref<slot::FreeSpinsViewEntity> FreeSpinsViewEntity;

  // Null in a state built without a spin: at entry, and before the spin's reply.
  Ref<slot::SpinResultViewEntity> SpinResultViewEntity;
  Ref<slot::WinLinesViewEntity> WinLinesViewEntity;
  Ref<slot::NewLevelViewEntity> NewLevelViewEntity;

  Ref<slot::AnticipationViewEntity> AnticipationViewEntity;  // null unless the spin stage has made one

  std::string Id;
  std::string Name;
  int MisUserLevel = 0;
  bool Available = false;
  uint64_t MinBet = 0;
  uint64_t MaxBet = 0;
  bool IsSpinAvailable = true;
  std::map<std::type_index, Ref<void>> DecoratorEntities;

  bool RepeatSpin() const { return FreeSpinsViewEntity->IsFreeSpins() || BottomPanelViewEntity->IsAutoSpins; }
  bool IsBonusGameAvailable() const;

  /// Null if this state has none.
  template <class T>
  Ref<T> GetDecoratorEntity() const {
    const auto found = DecoratorEntities.find(typeid(T));
    return found == DecoratorEntities.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

  template <class T>
  void AddDecoratorEntity(T decorator) {
    DecoratorEntities[typeid(T)] = Make<T>(std::move(decorator));
  }
};

// Decorator entities: the features that a slot or a spin may have.

enum class Jackpot { None, Mini, Minor, Major, Grand };

struct JackpotViewEntity {
  double jackpotMiniMult = 0;
  double jackpotMinorMult = 0;
  double jackpotMajorMult = 0;
  double jackpotGrandMult = 0;
  Jackpot jackpot = Jackpot::None;
};

struct BonusGameConfigViewEntity {
  uint64_t MinBetForBonusGameAction = 0;
};

struct BonusReSpinViewEntity {
  Ref<MachineViewEntity> BonusReSpinMachineViewEntity;
  bool IsBonusReSpin = false;
  std::vector<int> BonusReSpinReelIds;
};

struct ReSpinsSlotViewEntity {
  bool IsReSpins = false;
  std::vector<Ref<MachineViewEntity>> ReSpinMachineViewEntities;  // the first is the spin's own screen
};

struct FrozenElementsSlotViewEntity {
  Ref<slot::MachineViewEntity> MachineViewEntity;
  std::vector<std::vector<bool>> FrozenElements;  // [reel][row], in the shape of the screen
};

struct FrozenElementsReSpinsSlotViewEntity {
  bool IsReSpins = false;
  std::vector<FrozenElementsSlotViewEntity> FrozenElementsSlotViewEntities;
};

struct HiddenIconsSlotViewEntity {
  bool HasHidden = false;
  std::string HiddenIconId;
};

// Entities apart from the slot's state.

struct SlotSpinEntity {
  uint64_t bet = 0;
  bool isAutoSpin = false;
  BetBalanceType betBalanceType = BetBalanceType::free;
};

struct SlotHourlyBonusViewEntity {
  bool IsAvailable = false;
  uint64_t AvailableAt = 0;
  std::string Type;
  uint64_t Amount = 0;
};

struct SlotMissionsViewEntity {
  bool IsAvailable = false;
  uint64_t AvailableAt = 0;
  float Percent = 0;  // 0 to 100
  std::string Description;
};

struct FreeSpinsGameStartPopupViewEntity {
  int FreeSpinsAmount = 0;
};

struct FreeSpinsGameEndPopupViewEntity : PopupEntityBase {
  explicit FreeSpinsGameEndPopupViewEntity(Ref<core::CoinsReward> prize)
      : PopupEntityBase(PopupRuleKeys::ShowIfNoVisiblePopupsRule, PopupsCanvasType::Scene),
        CoinsReward(std::move(prize)) {}

  Ref<core::CoinsReward> CoinsReward;
};

}  // namespace slot
