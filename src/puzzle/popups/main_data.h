/*
 * Each of the three structs extends the one before: the service gives the plain state, the manager
 * gives it with its texts, and the entity adds the sprites that the loader fetches. The view draws
 * from the entity alone. An empty optional from the manager means that there is no board to show,
 * and the opening then ends before a sprite is loaded.
 */
#pragma once

#include <array>

#include "puzzle/loader.h"
#include "puzzle/service.h"

// The board's state, texts and pictures.

namespace puzzle {

// Sizes the sprite arrays, and SetSprites walks as many images in the view, so the template has to
// list at least 15 pieces and 15 highlights.
inline constexpr size_t kPieceCount = 15;

struct PuzzleMainPopupDto {
  struct PuzzleStatus {
    // Zero-based and used directly as an index into the view's images: with 15 pieces it runs from
    // 0 to 14. The view reads with at(), which throws on an index outside its list.
    int puzzleIndex = 0;
    bool isNew = false;
  };

  uint64_t winAmount = 0;
  uint64_t availableTo = 0;
  // Lists the pieces to reveal. One without an entry stays hidden, and the list is ignored once
  // `eventCompleted` is set.
  std::vector<PuzzleStatus> puzzlesStatuses;
  bool eventCompleted = false;
  bool eventClaimed = false;
  bool hasSpecialOffer = false;
};

struct PuzzleMainPopupData : PuzzleMainPopupDto {
  std::string winAmountText;
  std::string claimButtonText;
  std::string buyButtonText;
  std::string toThePuzzleButtonText;
  std::string timerFormat;
};

// Has to stay an aggregate with `sprites` as its only member of its own: LoadAndOpen builds it as
// the data followed by the sprites.
struct PuzzleMainPopupEntity : PuzzleMainPopupData {
  struct PopupSprites {
    Ref<Sprite> BackgroundSprite;
    Ref<Sprite> TitleSprite;
    Ref<Sprite> BackButtonSprite;
    Ref<Sprite> InfoPanelSprite;
    Ref<Sprite> BuyCoinsButtonSprite;
    Ref<Sprite> ClaimButtonSprite;
    Ref<Sprite> HowToPlayButtonSprite;
    Ref<Sprite> HowToPlayPopupSprite;
    Ref<Sprite> HowToPlayCloseSprite;
    Ref<Sprite> LeftPopupPartSprite;
    Ref<Sprite> RightPopupPartSprite;
    Ref<Sprite> CompletePuzzleSprite;
    Ref<Sprite> RightPopupCompletePuzzleSprite;
    Ref<Sprite> OpenSpecialOfferButtonSprite;
    std::array<Ref<Sprite>, kPieceCount> PuzzlePiecesSprites;
    std::array<Ref<Sprite>, kPieceCount> PuzzleHighlightsSprites;
  };

  PopupSprites sprites;
};

class IPuzzleMainPopupService : public virtual Object {
 public:
  /// Also confirms the new pieces, and drops that reply. Nothing if the event is no longer configured.
  virtual std::optional<PuzzleMainPopupDto> GetMainPopupDto() = 0;
  /// Whether the stored event is complete and its prize not yet collected.
  virtual bool IsEventClaimable() = 0;
};

class PuzzleMainPopupService final : public IPuzzleMainPopupService, public PuzzleServiceBase {
 public:
  PuzzleMainPopupService(Ref<ISessionStorage<AppInfoDto>> appInfoStorage, Ref<IAppDebugProvider> debug)
      : appInfoStorage(std::move(appInfoStorage)), debug(std::move(debug)) {}

  std::optional<PuzzleMainPopupDto> GetMainPopupDto() override;
  bool IsEventClaimable() override;

 private:
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<IAppDebugProvider> debug;
};

class IPuzzleMainPopupManager : public virtual Object {
 public:
  virtual Task<std::optional<PuzzleMainPopupData>> GetMainPopupData() = 0;
  virtual bool IsEventClaimable() = 0;
};

class PuzzleMainPopupManager final : public IPuzzleMainPopupManager, public PuzzleManagerBase {
 public:
  explicit PuzzleMainPopupManager(Ref<IPuzzleMainPopupService> popupService) : popupService(std::move(popupService)) {}

  Task<std::optional<PuzzleMainPopupData>> GetMainPopupData() override;
  // Asks the service at each call, so the answer can differ from the data that an open board was
  // drawn with.
  bool IsEventClaimable() override { return popupService->IsEventClaimable(); }

 private:
  Ref<IPuzzleMainPopupService> popupService;
};

class IPuzzleMainPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadMainPopupAsset(CancellationToken token) = 0;
  // Called once the data is there and the showing is not cancelled.
  virtual Task<PuzzleMainPopupEntity::PopupSprites> LoadMainPopupSprites(CancellationToken token) = 0;
};

class PuzzleMainPopupLoader final : public IPuzzleMainPopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadMainPopupAsset(CancellationToken token) override;
  Task<PuzzleMainPopupEntity::PopupSprites> LoadMainPopupSprites(CancellationToken token) override;
};

}  // namespace puzzle
