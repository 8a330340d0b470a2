/*
 * Declares the records, loaders, services and managers behind the three popups. A service returns
 * plain numbers in a `Dto`, a manager turns them into the finished texts of a `PopupData`, and a
 * loader brings the template and the pictures. A `PopupEntity` joins texts and pictures into the
 * one object that a view reads.
 */
#pragma once

#include "puzzle/loader.h"
#include "puzzle/service.h"

// What the promo, welcome and new-pieces popups are made of. The last two share their records.

namespace puzzle {

/// The promo has no texts.
struct PuzzlePromoPopupData {};

// Derives from the empty data record to keep the same shape as `PiecesPopupEntity`: data as the
// base, pictures added.
struct PuzzlePromoPopupEntity : PuzzlePromoPopupData {
  // `LoadPromoPopupSprites` fills these through pointers to the fields, so a new picture needs
  // both a field here and a slot there.
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> CloseButtonSprite;
    Ref<Sprite> ToThePuzzleButtonSprite;
  };

  PopupSprites sprites;
};

class IPuzzlePromoPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPromoPopupAsset(CancellationToken token) = 0;
  virtual Task<PuzzlePromoPopupEntity::PopupSprites> LoadPromoPopupSprites(CancellationToken token) = 0;
};

class PuzzlePromoPopupLoader final : public IPuzzlePromoPopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadPromoPopupAsset(CancellationToken token) override;
  Task<PuzzlePromoPopupEntity::PopupSprites> LoadPromoPopupSprites(CancellationToken token) override;
};

// Texts ready for display, which the view sets unchanged. `puzzleInfoText` is empty when the
// new-pieces popup has no pieces to report.
struct PiecesPopupData {
  std::string winAmountText;
  std::string puzzleInfoText;
  std::string messageText;
  std::string backToGameButtonText;
  std::string toThePuzzleButtonText;
};

// `PiecesPopupView::SetData` reads this for both popups, so a field added here has to be filled by
// both loaders or both managers.
struct PiecesPopupEntity : PiecesPopupData {
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> ToThePuzzleButtonSprite;
    Ref<Sprite> BackToGameButtonSprite;
    Ref<Sprite> TitleSprite;
    Ref<Sprite> PuzzlePieceSprite;
  };

  PopupSprites sprites;
};

struct PuzzleWelcomePopupDto {
  // The event's bonus as a bare number; the manager formats it.
  uint64_t winAmount = 0;
};

class IPuzzleWelcomePopupService : public virtual Object {
 public:
  /// Confirms the new pieces, if there are any.
  virtual Task<PuzzleWelcomePopupDto> GetWelcomePopupDto() = 0;
};

// Has no dependencies beyond those of `PuzzleServiceBase`.
class PuzzleWelcomePopupService final : public IPuzzleWelcomePopupService, public PuzzleServiceBase {
 public:
  Task<PuzzleWelcomePopupDto> GetWelcomePopupDto() override;
};

class IPuzzleWelcomePopupManager : public virtual Object {
 public:
  // Runs the service on each call, so it may confirm pieces as well as build texts.
  virtual Task<PiecesPopupData> GetWelcomePopupData() = 0;
};

class PuzzleWelcomePopupManager final : public IPuzzleWelcomePopupManager, public PuzzleManagerBase {
 public:
  explicit PuzzleWelcomePopupManager(Ref<IPuzzleWelcomePopupService> popupService)
      : popupService(std::move(popupService)) {}

  Task<PiecesPopupData> GetWelcomePopupData() override;

 private:
  Ref<IPuzzleWelcomePopupService> popupService;
};

class IPuzzleWelcomePopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadWelcomePopupAsset(CancellationToken token) = 0;
  virtual Task<PiecesPopupEntity::PopupSprites> LoadWelcomePopupSprites(CancellationToken token) = 0;
};

class PuzzleWelcomePopupLoader final : public IPuzzleWelcomePopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadWelcomePopupAsset(CancellationToken token) override;
  Task<PiecesPopupEntity::PopupSprites> LoadWelcomePopupSprites(CancellationToken token) override;
};

// The manager unpacks this by position. Both fields have the same type, so swapping them here
// would still compile and would exchange the coins and the pieces.
struct PuzzleNewPiecesPopupDto {
  uint64_t winAmount = 0;
  // Pieces that were unconfirmed when the service was asked; zero is possible.
  uint64_t piecesCount = 0;
};

class IPuzzleNewPiecesPopupService : public virtual Object {
 public:
  /// Confirms the new pieces, and gives the numbers from before that.
  virtual Task<PuzzleNewPiecesPopupDto> GetNewPiecesPopupDto() = 0;
};

class PuzzleNewPiecesPopupService final : public IPuzzleNewPiecesPopupService, public PuzzleServiceBase {
 public:
  explicit PuzzleNewPiecesPopupService(Ref<IBackendAppInfoManager> appInfoManager)
      : appInfoManager(std::move(appInfoManager)) {}

  Task<PuzzleNewPiecesPopupDto> GetNewPiecesPopupDto() override;

 private:
  // Used only when the state read after confirming says that the event is completed.
  Ref<IBackendAppInfoManager> appInfoManager;
};

class IPuzzleNewPiecesPopupManager : public virtual Object {
 public:
  // Confirms the pieces on the way, so a later call may report a different count; ask once for
  // each popup shown.
  virtual Task<PiecesPopupData> GetNewPuzzlePiecesPopupData() = 0;
};

class PuzzleNewPiecesPopupManager final : public IPuzzleNewPiecesPopupManager, public PuzzleManagerBase {
 public:
  explicit PuzzleNewPiecesPopupManager(Ref<IPuzzleNewPiecesPopupService> popupService)
      : popupService(std::move(popupService)) {}

  Task<PiecesPopupData> GetNewPuzzlePiecesPopupData() override;

 private:
  Ref<IPuzzleNewPiecesPopupService> popupService;
};

class IPuzzleNewPiecesPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadNewPiecesPopupAsset(CancellationToken token) = 0;
  virtual Task<PiecesPopupEntity::PopupSprites> LoadNewPiecesPopupSprites(CancellationToken token) = 0;
};

// Returns the same sprite record as the welcome loader, which lets one view class serve both
// popups.
class PuzzleNewPiecesPopupLoader final : public IPuzzleNewPiecesPopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadNewPiecesPopupAsset(CancellationToken token) override;
  Task<PiecesPopupEntity::PopupSprites> LoadNewPiecesPopupSprites(CancellationToken token) override;
};

}  // namespace puzzle
