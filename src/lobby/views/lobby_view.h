/*
 * Declares the lobby screen, the interface its users see, and the small components it is built
 * from. Users pass in one entity, put machine tiles under `MachineButtonsParent` and then call
 * `UpdateScrollView`; taps come back as `OnButtonClickEvent`. Other modules' buttons are matched
 * to placeholders by index.
 */
#pragma once

#include "contracts/lobby/messages.h"
#include "core/providers/debug_provider.h"
#include "core/sound/sound.h"
#include "framework/ui/pagination_view.h"
#include "framework/ui/scroll_view_with_arrows.h"
#include "lobby/data/entities.h"
#include "lobby/views/hourly_button_view.h"

namespace lobby {

/// The lobby's screen, below the top panel.
class ILobbyView : public virtual Object {
 public:
  // Carries the type paired with the tapped button in `ButtonWithType`. Subscriptions to the
  // buttons are made in `OnStart`, so nothing is raised before that.
  Event<LobbyButtonTypes> OnButtonClickEvent;
  /// When the view is destroyed.
  Event<> OnHided;

  virtual Handle<Node> MachineButtonsParent() const = 0;
  /// Call it once the tiles are in place.
  virtual void UpdateScrollView(int tileIndex) = 0;
  virtual void SetViewEntity(const LobbyViewEntity& entity) = 0;
};

/// A numbered place for another module's button.
class LobbyButtonPlaceholderView final : public Component {
 public:
  // Compared with `data.index` of a button entity. If two placeholders share an index, only the
  // first in the view's list is used.
  int Index() const { return index; }
  // Moves the existing node under this one; no copy is made.
  void SetButton(const Handle<Node>& button) const { button->SetParent(&GetNode()); }

  void Fields(auto& field) { field("index", index); }

 private:
  int index = 0;
};

struct ButtonWithType {
  Handle<ui::Button> button;
  LobbyButtonTypes buttonType = LobbyButtonTypes::Shop;

  void Fields(auto& field) {
    field("button", button);
    field("buttonType", buttonType);
  }
};

class LobbyView final : public Component, public ILobbyView {
 public:
  // Also the wait before the first turn, so the first banner stays for three seconds like the
  // others.
  static constexpr Seconds BannersPaginationDelay = 3000ms;

  void Inject(Ref<IAppDebugProvider> debugProvider, Ref<IMusicManager> music);

  Handle<Node> MachineButtonsParent() const override { return machineButtonsParent; }
  void UpdateScrollView(int tileIndex) override { scrollViewWithArrows->Init(tileIndex); }
  void SetViewEntity(const LobbyViewEntity& entity) override;
  // Not part of `ILobbyView`; `SetViewEntity` calls it with the hourly fields of its raw data.
  void SetHourlyBonus(bool isAvailable, uint64_t availableAt, std::string_view type, int nextPrizeNumber);

  void Fields(auto& field) {
    field("buttons", buttons);
    field("machineButtonsParent", machineButtonsParent);
    field("hourlyView", hourlyView);
    field("scrollViewWithArrows", scrollViewWithArrows);
    field("uiButtonsPlaceholders", uiButtonsPlaceholders);
    field("bannersPaginationView", bannersPaginationView);
    field("backgroundImage", backgroundImage);
  }

 private:
  void OnStart() override;
  void OnDestroyed() override;

  void PlaceButton(const LobbyButtonViewEntity& entry) const;
  void SetupBanners(const LobbyButtonViewEntities& banners);
  Task<> AnimateBanners();

  std::vector<ButtonWithType> buttons;
  Handle<Node> machineButtonsParent;
  Handle<LobbyHourlyButtonView> hourlyView;
  Handle<ScrollViewWithArrows> scrollViewWithArrows;
  std::vector<Handle<LobbyButtonPlaceholderView>> uiButtonsPlaceholders;
  Handle<PaginationView> bannersPaginationView;
  Handle<ui::Image> backgroundImage;

  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IMusicManager> musicManager;
  // Still at its default if `SetViewEntity` was never called; `OnDestroyed` then finds no music to
  // remove.
  LobbyViewEntity cachedViewEntity;
};

}  // namespace lobby
