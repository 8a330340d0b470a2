/*
 * Builds the picture of puzzle pieces that goes with a shop package. GetReward accepts only a
 * PuzzleReward, asks the manager whether the event is still running, loads the template and two
 * sprites together, then fills a new view and returns its node. The loaded assets must outlive
 * that call, so their release is tied to the view's destruction on success and runs at once on the
 * other ways out.
 */
#include "puzzle/entries/shop_reward.h"

#include "platform/async/waits.h"
#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace puzzle {
namespace {

// Both arguments are taken by value, so the coroutine's own frame owns them while it waits. A
// reference to the caller's guard would dangle as soon as GetReward returned.
Task<> KeepUntil(CancellationToken token, ScopeExit release) {
  co_await WhenCancelled(token);
  release.Run();
}

}  // namespace

void PuzzleRewardView::SetRewardViewEntity(const PuzzleRewardViewEntity& entity) {
  // Needs both a new puzzle and a picture for its label. Without the picture the whole container
  // stays off, though its text is still set below.
  newPuzzleContainer->SetActive(entity.IsNewPuzzle && entity.NewPuzzleLabelIconSprite);
  image->SetSprite(entity.Sprite);
  newLabelImage->SetSprite(entity.NewPuzzleLabelIconSprite);
  amountText->SetText(entity.AmountText);
  newPuzzlesText->SetText(entity.NewPuzzlesText);
}

PuzzleRewardDataEntity PuzzleRewardManager::GetDataEntity() const {
  const auto event = miniGamesService->GetUserState();
  // Checked before the text is looked up, so a missing text throws only while there is an
  // uncompleted event to show.
  if (!event || event->eventCompleted) return {};
  const auto content = externalStorage->DataOrEmpty();
  const ExternalTextDto* text = content->FindText(TextKeys::NewPuzzleTextKey);
  if (!text) throw AssetError(Format("The backend lists no external text \"{0}\"", TextKeys::NewPuzzleTextKey));
  return {.IsAvailable = true, .NewLabelText = *text};
}

Task<Ref<Template>> PuzzleRewardLoader::LoadShopIcon(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleRewardIcon", token);
}

Task<Ref<Sprite>> PuzzleRewardLoader::LoadShopReward(CancellationToken token) {
  return LoadListedSprite(AssetKeys::PuzzleShopRewardIcon, token);
}

Task<Ref<Sprite>> PuzzleRewardLoader::LoadShopNewLabelReward(CancellationToken token) {
  // This picture is optional. Asking first gives a null sprite, which the view handles, where the
  // other sprite is requested without a check.
  if (!HasSprite(AssetKeys::PuzzleShopRewardNewLabelIcon)) co_return nullptr;
  co_return co_await LoadListedSprite(AssetKeys::PuzzleShopRewardNewLabelIcon, token);
}

Task<Handle<Node>> PuzzleRewardViewManager::GetReward(Ref<IReward> reward, CancellationToken token) {
  const auto pieces = std::dynamic_pointer_cast<PuzzleReward>(reward);
  // A null reward ends here too, since casting a null pointer gives null.
  if (!pieces) co_return nullptr;

  // Created before the first load, so each early return and the catch below dispose the loader.
  // The lambda holds its own reference to it.
  ScopeExit release([loader = puzzleRewardLoader] { loader->Dispose(); });
  try {
    const PuzzleRewardDataEntity data = puzzleRewardManager->GetDataEntity();
    if (!data.IsAvailable) co_return nullptr;
    const auto [source, icon, label] =
        co_await WhenAll(puzzleRewardLoader->LoadShopIcon(token), puzzleRewardLoader->LoadShopReward(token),
                         puzzleRewardLoader->LoadShopNewLabelReward(token));
    if (token.IsCancelled()) co_return nullptr;
    // With Amount() 3 and NewPuzzlesAmount() 2, the amount reads "5", the label's format receives
    // 2 and IsNewPuzzle is true. With 3 and 0 it reads "3" and the label stays off.
    const PuzzleRewardViewEntity entity{.AmountText = std::to_string(pieces->Amount() + pieces->NewPuzzlesAmount()),
                                        .NewPuzzlesText = Format(data.NewLabelText.text, pieces->NewPuzzlesAmount()),
                                        .IsNewPuzzle = pieces->NewPuzzlesAmount() != 0,
                                        .Sprite = icon,
                                        .NewPuzzleLabelIconSprite = label};
    const auto view = sceneObjectHelper->InstantiateObjectWithComponentInScene<PuzzleRewardView>(source);
    view->SetRewardViewEntity(entity);
    // Hands the guard over, so leaving this method no longer disposes the loader. The task is
    // detached because it ends only when the view is destroyed.
    KeepUntil(view->DestroyToken(), std::move(release)).Detach();
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

}  // namespace puzzle
