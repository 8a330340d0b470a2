#include "puzzle/service.h"

namespace puzzle {
namespace {

constexpr char CONFIRM_PUZZLES_ENDPOINT[] = "games-slots/game-event/puzzle-confirm-puzzle-event";
constexpr char SPIN_ENDPOINT[] = "games-slots/game-event/puzzle-dice-spin";
constexpr char COLLECT_EVENT_ENDPOINT[] = "/games-slots/game-event/puzzle-collect-event";  // the backend knows it so

}  // namespace

PuzzleGameEventDto IMinigamesService::RequireUserState() const {
  auto state = GetUserState();
  if (!state) throw std::runtime_error("The user data has no puzzle event");
  return std::move(*state);
}

MinigamesService::MinigamesService(Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                   Ref<ISessionStorage<UserDataDto>> userDataStorage, Ref<BackendActions> actions)
    : appInfoStorage(std::move(appInfoStorage)),
      userDataStorage(std::move(userDataStorage)),
      actions(std::move(actions)) {}

std::optional<PuzzleFeatureConfigDto> MinigamesService::GetFeatureConfig() const {
  return appInfoStorage->DataOrEmpty()->minigamesFeatureConfigDto.puzzlesConfigDto;
}

std::optional<PuzzleGameEventDto> MinigamesService::GetUserState() const {
  return userDataStorage->DataOrEmpty()->gameEvents.Puzzle;
}

Task<> MinigamesService::TryToConfirm() {
  co_await actions->Post(CONFIRM_PUZZLES_ENDPOINT);
}

Task<> MinigamesService::TryToConfirmWithoutStoring() {
  co_await actions->Fetch(CONFIRM_PUZZLES_ENDPOINT);
}

template <class T>
bool MinigamesService::IsPaid(const ActionResult<T>& result, std::string_view path) {
  if (result && !result.userData) actions->LogFailure(path, "the reply has no user data");
  return result && result.userData;
}

// The event may be over with the very reply that pays. Its coins are in the stored balance all the same.

Task<std::optional<PuzzleRollDicePopupDto>> MinigamesService::TryToSpin() {
  const auto result = co_await actions->Post<PuzzleDiceActionData>(SPIN_ENDPOINT);
  if (!IsPaid(result, SPIN_ENDPOINT)) co_return std::nullopt;
  const auto& event = result.userData->gameEvents.Puzzle;
  co_return PuzzleRollDicePopupDto{result->multiplier, result->bonusAmount, event ? event->diceAvailable : 0};
}

Task<std::optional<uint64_t>> MinigamesService::TryToCollect() {
  const PuzzleGameEventDto before = GetUserState().value_or(PuzzleGameEventDto{});
  const auto result = co_await actions->Post(COLLECT_EVENT_ENDPOINT);
  if (!IsPaid(result, COLLECT_EVENT_ENDPOINT)) co_return std::nullopt;
  co_return result.userData->gameEvents.Puzzle.value_or(before).eventBonusAmount;
}

}  // namespace puzzle
