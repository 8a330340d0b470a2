/*
 * Declares the three layers behind the prize popup: a service that collects, a manager that words
 * the result, and a loader for template and sprites. The amount travels from the service's DTO
 * into the manager's data, and the entity adds sprites to that data for the view. An empty
 * optional at either step means there is nothing to show.
 */
#pragma once

#include "puzzle/loader.h"
#include "puzzle/service.h"

// The collect of the event's prize, and what its popup is made of.

namespace puzzle {

struct PuzzleCompletePopupDto {
  uint64_t winAmount = 0;
};

// Keeps the raw amount beside its text, because the view manager adds the number to the top panel
// while the view shows only the text.
struct PuzzleCompletePopupData {
  uint64_t winAmount = 0;
  std::string winAmountText;
  std::string buttonText;
};

// Derives from the texts, so one entity hands the view both texts and sprites.
struct PuzzleCompletePopupEntity : PuzzleCompletePopupData {
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> CollectButtonSprite;
  };

  PopupSprites sprites;
};

class IPuzzleCompletePopupService : public virtual Object {
 public:
  /// Collects the prize. Nothing unless the backend has paid it.
  virtual Task<std::optional<PuzzleCompletePopupDto>> GetCompletePopupDto() = 0;
};

class PuzzleCompletePopupService final : public IPuzzleCompletePopupService, public PuzzleServiceBase {
 public:
  Task<std::optional<PuzzleCompletePopupDto>> GetCompletePopupDto() override;

 private:
  // The backend knows it with the leading slash.
  static constexpr char COLLECT_EVENT_ENDPOINT[] = "/games-slots/game-event/puzzle-collect-event";
};

class IPuzzleCompletePopupManager : public virtual Object {
 public:
  // Asks the service to collect on each call, so it is no harmless getter. Empty when the service
  // returned nothing.
  virtual Task<std::optional<PuzzleCompletePopupData>> GetCompletePopupData() = 0;
};

class PuzzleCompletePopupManager final : public IPuzzleCompletePopupManager, public PuzzleManagerBase {
 public:
  explicit PuzzleCompletePopupManager(Ref<IPuzzleCompletePopupService> popupService)
      : popupService(std::move(popupService)) {}

  Task<std::optional<PuzzleCompletePopupData>> GetCompletePopupData() override;

 private:
  Ref<IPuzzleCompletePopupService> popupService;
};

class IPuzzleCompletePopupLoader : public virtual ILoader {
 public:
  // The template and the sprites are separate tasks, each taking the token of the showing that
  // needs them.
  virtual Task<Ref<Template>> LoadCompletePopupAsset(CancellationToken token) = 0;
  virtual Task<PuzzleCompletePopupEntity::PopupSprites> LoadCompletePopupSprites(CancellationToken token) = 0;
};

class PuzzleCompletePopupLoader final : public IPuzzleCompletePopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadCompletePopupAsset(CancellationToken token) override;
  Task<PuzzleCompletePopupEntity::PopupSprites> LoadCompletePopupSprites(CancellationToken token) override;
};

}  // namespace puzzle
