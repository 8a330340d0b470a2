/*
 * Stands between the lobby and the modules that fill it. The lobby first asks for its data, and
 * the answer joins the hourly bonus with the buttons and banners that the modules offer. Each of
 * these entries carries an id; when the lobby sends one back, the id decides which module is asked
 * for the object. Taps go out as requests or signals, and a change of the player's data reaches
 * the lobby as a refresh signal.
 */
#include "contracts/routes/lobby_routes.h"

#include "contracts/dailybonus/messages.h"
#include "contracts/inapp/messages.h"
#include "contracts/missions/messages.h"
#include "contracts/offers/messages.h"
#include "contracts/places.h"
#include "contracts/puzzle/messages.h"
#include "contracts/slot/messages.h"
#include "contracts/timebonuses/messages.h"
#include "platform/scene/scene_tree.h"

namespace contracts {
namespace {

// Works for any config that has the two optional members. An entry that is not set adds nothing:
// with only a banner set, the banner list grows by one and the button list stays as it was.
template <class Config>
void AddOffered(const Config& config, GetLobbyDataResponse& lobby) {
  if (config.BannerButton) lobby.LobbyBannersDto.push_back(*config.BannerButton);
  if (config.LobbyButton) lobby.LobbyButtonsDto.push_back(*config.LobbyButton);
}

}  // namespace

void LobbyModuleMessagingProxyInstaller::InstallBindings() {
  using Self = LobbyModuleMessagingProxyInstaller;
  eventBus->Serve<GetLobbyDataRequest>(this, &Self::HandleGetLobbyDataRequest);
  eventBus->Subscribe<OnLobbyMachineButtonPressedSignal>(this, &Self::HandleMachineButtonPressed);
  eventBus->Subscribe<OnSessionStorageChangedSignal>(this, &Self::HandleSessionStorageChanged);
  eventBus->Serve<LobbyButtonPressedRequest>(this, &Self::HandleLobbyButtonPressedRequest);
  eventBus->Serve<GetExternalButtonRequest>(this, &Self::HandleGetExternalButtonRequest);
  eventBus->Serve<GetExternalLobbyUIRequest>(this, &Self::HandleGetExternalLobbyUIRequest);
}

Task<GetLobbyDataResponse> LobbyModuleMessagingProxyInstaller::HandleGetLobbyDataRequest() {
  // Copied before the first `co_await`, so the bonus values all belong to one moment, even if the
  // player's data changes while the modules answer.
  const HourlyCoinsDto hourly = UserData()->freeCoins.hourly;
  GetLobbyDataResponse lobby{.IsHourlyBonusAvailable = hourly.isAvailable,
                             .HourlyBonusAvailableAt = hourly.availableAt,
                             .HourlyBonusNextPrizeNumber = hourly.nextPrizeNumber,
                             .HourlyBonusType = hourly.type};

  // A module that fails answers "off", so only its own entries are missing.
  const auto minigames = co_await eventBus->FireAsync(GetMinigamesConfigRequest{});
  if (minigames.IsMinigameAvailable) AddOffered(minigames, lobby);

  const auto offer = co_await eventBus->FireAsync(GetSpecialOfferConfigRequest{});
  if (offer.IsAvailable) AddOffered(offer, lobby);

  const auto messages = co_await eventBus->FireAsync(GetInAppMessagesConfigRequest{});
  if (messages.IsAvailable) {
    for (const InAppMessagingButtonEntity& banner : messages.BannerButtons) {
      // The fields are set by position: index, priority, id. The first two are both `int`, so
      // swapping them would still compile.
      lobby.LobbyBannersDto.push_back({banner.Index, banner.Priority, banner.ButtonId});
    }
  }
  co_return lobby;
}

void LobbyModuleMessagingProxyInstaller::HandleMachineButtonPressed(const OnLobbyMachineButtonPressedSignal& signal) {
  eventBus->Fire(OnSlotShouldBeOpenSignal{SlotIdentificationsData{signal.SlotName, signal.SlotId}});
}

void LobbyModuleMessagingProxyInstaller::HandleSessionStorageChanged(const OnSessionStorageChangedSignal& signal) {
  // Other stored data, and changes while another scene shows, cause no refresh. The scene's name
  // is looked up only if the first test holds.
  if (signal.Holds<UserDataDto>() && container->Resolve<SceneTree>()->GetSceneName() == kLobbySceneName) {
    eventBus->Fire(OnRefreshLobbySignal{});
  }
}

Task<> LobbyModuleMessagingProxyInstaller::HandleLobbyButtonPressedRequest(LobbyButtonPressedRequest request) {
  switch (request.ButtonType) {
    case LobbyButtonTypes::Shop:
      co_await OpenShop(Places::kBuyCoins);
      break;
    case LobbyButtonTypes::Promotion:
      co_await OpenShop(Places::kSale);
      break;
    case LobbyButtonTypes::TimeBonus:
      co_await eventBus->FireAsync(CollectHourlyBonusRequest{});
      break;
    case LobbyButtonTypes::Bonuses:
      co_await eventBus->FireAsync(DailyBonusPopupShouldBeOpenRequest{});
      break;
    // Missions, SpecialOffers and SpinWin end here: the request is answered and nothing opens.
    default:
      break;
  }
}

// Not a coroutine itself: it hands back the task of `AskForObject`, and `request` may be gone
// while that task still waits. `AskForObject` must therefore take its arguments by value, which
// keeps copies in its own frame.
Task<GetExternalButtonResponse> LobbyModuleMessagingProxyInstaller::HandleGetExternalButtonRequest(
    GetExternalButtonRequest request) {
  using Ids = LobbyButtonIds;
  const std::string& id = request.ButtonId;
  const CancellationToken& token = request.CancellationToken;
  if (id == Ids::kDailyBonusButton) return AskForObject(GetDailyBonusButtonRequest{}, token);
  if (id == Ids::kMissionsButton) return AskForObject(GetMissionsButtonRequest{}, token);
  if (id == Ids::kPaymentsButton) return AskForObject(GetPaymentsButtonRequest{}, token);
  if (id == Ids::kMinigamesButton) return AskForObject(GetMinigamesButtonRequest{}, token);
  if (id == Ids::kPaymentsBanner) return AskForObject(GetPaymentsBannerRequest{}, token);
  if (id == Ids::kMinigamesBanner) return AskForObject(GetMinigamesBannerRequest{}, token);
  if (id == Ids::kSpecialOfferBanner) return AskForObject(GetSpecialOfferBannerRequest{}, token);
  if (id == Ids::kSpecialOfferButton) return AskForObject(GetSpecialOfferButtonRequest{}, token);
  // Has to stay last, as it accepts any id: "puzzle_banner" is caught above, while an id such as
  // "promo_7" gets here.
  return AskForObject(GetInAppMessagesBannerRequest{.ButtonId = id}, token);
}

template <class Request>
Task<GetExternalButtonResponse> LobbyModuleMessagingProxyInstaller::AskForObject(Request request,
                                                                                 CancellationToken token) {
  request.CancellationToken = token;
  // The binding has one name, so a second member in any of these answers would stop this line from
  // compiling.
  const auto [object] = co_await eventBus->FireAsync(request);  // each answer's only member: `button` or `banner`
  co_return GetExternalButtonResponse{object};
}

Task<GetExternalLobbyUIResponse> LobbyModuleMessagingProxyInstaller::HandleGetExternalLobbyUIRequest(
    GetExternalLobbyUIRequest request) {
  const auto look = co_await eventBus->FireAsync(
      GetMinigamesExternalUIRequest{.Place = Places::kLobby, .CancellationToken = request.ct});
  // With no event running, both members stay empty and the lobby keeps its own background and
  // music.
  if (!look.IsMinigameAvailable) co_return {};
  co_return {.externalBackground = look.Background, .externalMusic = look.AudioClip};
}

}  // namespace contracts
