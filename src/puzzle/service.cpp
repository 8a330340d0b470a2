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
const PuzzleGameEventDto* MinigamesService::EventOf(const ActionResult<T>& result, std::string_view path) {
  if (!result) return nullptr;
  if (result.userData && result.userData->gameEvents.Puzzle) return &*result.userData->gameEvents.Puzzle;
  actions->LogFailure(path, "the reply has no puzzle event");
  return nullptr;
}

Task<std::optional<PuzzleRollDicePopupDto>> MinigamesService::TryToSpin() {
  const auto result = co_await actions->Post<PuzzleDiceActionData>(SPIN_ENDPOINT);
  const PuzzleGameEventDto* event = EventOf(result, SPIN_ENDPOINT);
  if (!event) co_return std::nullopt;
  co_return PuzzleRollDicePopupDto{result->multiplier, result->bonusAmount, event->diceAvailable};
}

Task<std::optional<uint64_t>> MinigamesService::TryToCollect() {
  const auto result = co_await actions->Post(COLLECT_EVENT_ENDPOINT);
  const PuzzleGameEventDto* event = EventOf(result, COLLECT_EVENT_ENDPOINT);
  co_return event ? std::optional(event->eventBonusAmount) : std::nullopt;
}

}  // namespace puzzle
