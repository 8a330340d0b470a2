#include "puzzle/popups/main_popup.h"

#include <charconv>

#include "contracts/puzzle/messages.h"
#include "platform/anim/tween.h"
#include "platform/text/format.h"

namespace puzzle {
namespace {

constexpr size_t kPieceCount = PuzzleMainPopupEntity::kPieceCount;

SpriteSlots MainPopupSprites(PuzzleMainPopupEntity::PopupSprites& sprites) {
  SpriteSlots slots{{AssetKeys::MainPopupBackground, &sprites.BackgroundSprite},
                    {AssetKeys::MainPopupTitle, &sprites.TitleSprite},
                    {AssetKeys::MainPopupBackButton, &sprites.BackButtonSprite},
                    {AssetKeys::MainPopupInfoPanel, &sprites.InfoPanelSprite},
                    {AssetKeys::MainPopupBuyButton, &sprites.BuyCoinsButtonSprite},
                    {AssetKeys::MainPopupClaimButton, &sprites.ClaimButtonSprite},
                    {AssetKeys::MainPopupHowToPlayOpenButton, &sprites.HowToPlayButtonSprite},
                    {AssetKeys::MainPopupHowToPlayPopup, &sprites.HowToPlayPopupSprite},
                    {AssetKeys::MainPopupHowToPlayCloseButton, &sprites.HowToPlayCloseSprite},
                    {AssetKeys::MainPopupLeftPart, &sprites.LeftPopupPartSprite},
                    {AssetKeys::MainPopupRightPart, &sprites.RightPopupPartSprite},
                    {AssetKeys::MainPopupCompletePuzzle, &sprites.CompletePuzzleSprite},
                    {AssetKeys::MainPopupRightCompletePart, &sprites.RightPopupCompletePuzzleSprite},
                    {AssetKeys::MainPopupSpecialOfferButton, &sprites.OpenSpecialOfferButtonSprite}};
  for (size_t i = 0; i < kPieceCount; ++i) {
    slots.push_back({Format(AssetKeys::MainPopupPiece, i + 1), &sprites.PuzzlePiecesSprites[i]});
    slots.push_back({Format(AssetKeys::MainPopupPieceHighlight, i + 1), &sprites.PuzzleHighlightsSprites[i]});
  }
  return slots;
}

int ParsePieceKey(const std::string& key) {
  int index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  if (error != std::errc() || end != key.data() + key.size()) throw std::runtime_error("\"" + key + "\" is no piece");
  return index;
}

}  // namespace

void PuzzleMainPopupView::OnCreated() {
  buyCoinsButton->onClick.Subscribe(this, [this] { OnBuyCoinsClick(); });
  claimEventButton->onClick.Subscribe(this, [this] { OnClaimClick(); });
  goToSpecialOfferButton->onClick.Subscribe(this, [this] { OnSpecialOfferClick(); });
}

void PuzzleMainPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PuzzleMainPopupEntity>();
  SetSprites(data.sprites);
  timer->StartCounting(data.availableTo, data.timerFormat);
  winCoinsAmount->SetText(data.winAmountText);
  claimButtonText->SetText(data.claimButtonText);
  toThePuzzleButtonText->SetText(data.toThePuzzleButtonText);
  buyButtonText->SetText(data.buyButtonText);

  if (data.eventCompleted) {
    completePuzzleImage->GetNode().SetActive(true);
  } else {
    for (const auto& status : data.puzzlesStatuses) ShowPiece(status);
  }
  claimEventButton->GetNode().SetActive(data.eventCompleted && !data.eventClaimed);
  rightPopupCompleteImage->GetNode().SetActive(data.eventCompleted);
}

void PuzzleMainPopupView::SetSprites(const PuzzleMainPopupEntity::PopupSprites& sprites) {
  backgroundImage->SetSprite(sprites.BackgroundSprite);
  title->SetSprite(sprites.TitleSprite);
  title->SetNativeSize();
  backButtonImage->SetSprite(sprites.BackButtonSprite);
  infoPanelImage->SetSprite(sprites.InfoPanelSprite);
  buyCoinsButtonImage->SetSprite(sprites.BuyCoinsButtonSprite);
  claimEventButtonImage->SetSprite(sprites.ClaimButtonSprite);
  howToPlayOpenButtonImage->SetSprite(sprites.HowToPlayButtonSprite);
  howToPlayPopupImage->SetSprite(sprites.HowToPlayPopupSprite);
  howToPlayCloseButtonImage->SetSprite(sprites.HowToPlayCloseSprite);
  leftPopupImage->SetSprite(sprites.LeftPopupPartSprite);
  rightPopupImage->SetSprite(sprites.RightPopupPartSprite);
  completePuzzleImage->SetSprite(sprites.CompletePuzzleSprite);
  rightPopupCompleteImage->SetSprite(sprites.RightPopupCompletePuzzleSprite);
  goToSpecialOfferButtonImage->SetSprite(sprites.OpenSpecialOfferButtonSprite);
  for (size_t i = 0; i < kPieceCount; ++i) {
    puzzlePiecesImages.at(i)->SetSprite(sprites.PuzzlePiecesSprites[i]);
    highlightPiecesImages.at(i)->SetSprite(sprites.PuzzleHighlightsSprites[i]);
  }
}

void PuzzleMainPopupView::ShowPiece(const PuzzleMainPopupEntity::PuzzleStatus& status) {
  puzzlePiecesImages.at(status.puzzleIndex)->GetNode().SetActive(true);
  if (!status.isNew) return;
  ui::Image& highlight = *highlightPiecesImages.at(status.puzzleIndex);
  highlight.GetNode().SetActive(true);
  highlight.SetColor({1, 1, 1, 0});
  anim::ColorTo(highlight, {1, 1, 1, 1}, 0.5s).SetLoops(8, anim::LoopMode::Yoyo);
}

template <class Signal>
void PuzzleMainPopupViewManager::LeaveFor() {
  eventBus->Fire(Signal{});
  view->Hide();
}

Task<> PuzzleMainPopupViewManager::ShowMainPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  try {
    view = co_await LoadAndOpen<PuzzleMainPopupView, OpenPopupQueueRequest>(&showing, "PuzzleModule/PuzzleMainPopup",
                                                                            GetMainPopupData(), MainPopupSprites);
    if (!view) co_return;
    using Self = PuzzleMainPopupViewManager;
    view->OnClaimClick.Subscribe(this, &Self::Claim);
    view->OnBuyCoinsClick.Subscribe(this, &Self::LeaveFor<OnShopButtonClickedSignal>);
    view->OnSpecialOfferClick.Subscribe(this, &Self::LeaveFor<OnSpecialOfferButtonClickedSignal>);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(std::string("Something went wrong in main popup. Message = $") + error.what());
  }
}

Task<std::optional<PuzzleMainPopupEntity>> PuzzleMainPopupViewManager::GetMainPopupData() {
  const PuzzleGameEventDto event = service->RequireUserState();
  if (event.unconfirmedPuzzles != 0) service->TryToConfirmWithoutStoring().Detach();
  const auto config = service->GetFeatureConfig();
  if (!config) co_return std::nullopt;

  PuzzleMainPopupEntity entity{
      .winAmountText = loader->CoinsText(TextKeys::MainPopupWinAmountFormat, event.eventBonusAmount),
      .claimButtonText = loader->Text(TextKeys::MainPopupClaimButton),
      .buyButtonText = loader->Text(TextKeys::MainPopupBuyButton),
      .toThePuzzleButtonText = loader->Text(TextKeys::MainPopupToThePuzzleButton),
      .availableTo = config->availableToTs,
      .eventCompleted = event.eventCompleted,
      .eventClaimed = event.status != kActive,
      .timerFormat = loader->Text(TextKeys::MainPopupTimerFormat)};
  for (const auto& [key, piece] : event.puzzleCollection) {
    const int index = ParsePieceKey(key);
    if (index >= 0 && std::cmp_less(index, kPieceCount)) {
      entity.puzzlesStatuses.push_back({index, piece.isNew});
    } else {
      appDebugProvider->LogWarning("The puzzle's board has no place " + key);
    }
  }
  co_return entity;
}

void PuzzleMainPopupViewManager::Claim() {
  completePopupViewManager->ShowCompletePopup({}).Detach();
  view->Hide();
}

}  // namespace puzzle
