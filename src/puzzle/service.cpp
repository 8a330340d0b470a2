/*
 * Reads the puzzle's config and state from the session storages, where absence gives an empty
 * optional, and equips the popups' services with both the stored state and the backend.
 */
#include "puzzle/service.h"

namespace puzzle {

std::optional<PuzzleFeatureConfigDto> MinigamesService::GetFeatureConfig() const {
  return appInfoStorage->DataOrEmpty()->minigamesFeatureConfigDto.puzzlesConfigDto;
}

std::optional<PuzzleGameEventDto> MinigamesService::GetUserState() const {
  return userDataStorage->DataOrEmpty()->gameEvents.Puzzle;
}

// Has to run before the other members are used: both references are unset until then.
void PuzzleServiceBase::Inject(Ref<IMinigamesService> minigamesService, Ref<BackendActions> backendActions) {
  stored = std::move(minigamesService);
  actions = std::move(backendActions);
}

PuzzleGameEventDto PuzzleServiceBase::RequireUserState() const {
  auto state = stored->GetUserState();
  if (!state) throw std::runtime_error("The user data has no puzzle event");
  return std::move(*state);
}

}  // namespace puzzle
