#include "puzzle/entries/shop_reward.h"

#include "platform/async/waits.h"
#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace puzzle {
namespace {

Task<> KeepUntil(CancellationToken token, ScopeExit release) {
  co_await WhenCancelled(token);
  release.Run();
}

}  // namespace

void PuzzleRewardView::SetRewardViewEntity(const PuzzleRewardViewEntity& entity) {
  newPuzzleContainer->SetActive(entity.IsNewPuzzle && entity.NewPuzzleLabelIconSprite);
  image->SetSprite(entity.Sprite);
  newLabelImage->SetSprite(entity.NewPuzzleLabelIconSprite);
  amountText->SetText(entity.AmountText);
  newPuzzlesText->SetText(entity.NewPuzzlesText);
}

PuzzleRewardViewManager::PuzzleRewardViewManager(Ref<PuzzleLoader> puzzleRewardLoader,
                                                 Ref<IMinigamesService> miniGamesService,
                                                 Ref<ISessionStorage<ExternalContentDto>> externalStorage,
                                                 Ref<IAppDebugProvider> appDebugProvider)
    : puzzleRewardLoader(std::move(puzzleRewardLoader)),
      miniGamesService(std::move(miniGamesService)),
      externalStorage(std::move(externalStorage)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<Handle<Node>> PuzzleRewardViewManager::GetReward(Ref<IReward> reward, CancellationToken token) {
  const auto pieces = std::dynamic_pointer_cast<PuzzleReward>(reward);
  const auto event = miniGamesService->GetUserState();
  if (!pieces || !event || event->eventCompleted) co_return nullptr;

  ScopeExit release([loader = puzzleRewardLoader] { loader->Dispose(); });
  try {
    PuzzleRewardViewEntity entity = CreateViewEntity(*pieces);
    SpriteSlots slots{{AssetKeys::PuzzleShopRewardIcon, &entity.Sprite}};
    if (puzzleRewardLoader->HasSprite(AssetKeys::PuzzleShopRewardNewLabelIcon)) {
      slots.push_back({AssetKeys::PuzzleShopRewardNewLabelIcon, &entity.NewPuzzleLabelIconSprite});
    }
    const auto [source, loaded] =
        co_await WhenAll(puzzleRewardLoader->LoadTemplate("PuzzleModule/PuzzleRewardIcon", token),
                         puzzleRewardLoader->LoadSprites(slots, token));
    if (token.IsCancelled()) co_return nullptr;
    const auto view = puzzleRewardLoader->Create<PuzzleRewardView>(source);
    view->SetRewardViewEntity(entity);
    KeepUntil(view->DestroyToken(), std::move(release)).Detach();
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

PuzzleRewardViewEntity PuzzleRewardViewManager::CreateViewEntity(const PuzzleReward& reward) const {
  const auto content = externalStorage->DataOrEmpty();
  const ExternalTextDto* newLabelText = content->FindText(TextKeys::NewPuzzleTextKey);
  if (!newLabelText) throw AssetError(Format("The backend lists no external text \"{0}\"", TextKeys::NewPuzzleTextKey));
  return {.AmountText = std::to_string(reward.Amount() + reward.NewPuzzlesAmount()),
          .NewPuzzlesText = Format(newLabelText->text, reward.NewPuzzlesAmount()),
          .IsNewPuzzle = reward.NewPuzzlesAmount() != 0};
}

}  // namespace puzzle
