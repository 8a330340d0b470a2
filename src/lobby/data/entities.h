#pragma once

// What the lobby's controller hands to its views.

#include "contracts/lobby/external_button.h"
#include "lobby/prelude.h"

namespace lobby {

/// Flags. A game's tile has one of the first three, and any of the badges that follow; the coming-soon tile has none.
enum class LobbyMachineButtonViewState {
  None = 0,
  Available = 1,
  Locked = 2,
  Maintenance = 4,
  New = 8,
  Featured = 16,
  OpenToAll = 32,
};

constexpr LobbyMachineButtonViewState operator|(LobbyMachineButtonViewState left, LobbyMachineButtonViewState right) {
  return static_cast<LobbyMachineButtonViewState>(static_cast<int>(left) | static_cast<int>(right));
}

/// One tile of the row.
struct LobbyMachineButtonEntity {
  std::string Id;  // empty for the coming-soon tile
  Ref<platform::Sprite> Sprite;
  LobbyMachineButtonViewState State = LobbyMachineButtonViewState::None;
  std::string Name;
  int AvailableLevel = 0;

  bool HasAny(LobbyMachineButtonViewState flags) const { return static_cast<int>(State) & static_cast<int>(flags); }
};

/// A button or banner that the lobby is going to ask for.
struct LobbyButtonViewData : LobbyExternalButtonDto {};

/// Everything but the tiles.
struct LobbyViewData {
  bool IsHourlyBonusAvailable = false;
  uint64_t HourlyBonusAvailableAt = 0;  // Unix seconds
  int HourlyBonusNextPrizeNumber = 0;
  std::string HourlyBonusType;
  std::map<int, lobby::LobbyButtonViewData> LobbyButtonViewData;  // by placeholder
  std::vector<lobby::LobbyButtonViewData> LobbyBannersViewData;
};

/// A button or banner, with the object that was created for it.
struct LobbyButtonViewEntity {
  LobbyButtonViewData data;
  Handle<Node> button;
};

using LobbyButtonViewEntities = std::vector<LobbyButtonViewEntity>;

/// Another module's background and music; either may be missing.
struct LobbyExternalUIViewEntity {
  Ref<Sprite> externalBackground;
  Ref<AudioClip> externalMusic;
};

/// What is left empty stays on screen as it is.
struct LobbyViewEntity {
  LobbyViewData RawViewData;
  LobbyButtonViewEntities ButtonViewEntities;
  LobbyButtonViewEntities Banners;
  Ref<Sprite> BackgroundSprite;
  Ref<AudioClip> Music;
};

}  // namespace lobby
