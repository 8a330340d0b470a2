/*
 * Declares the parts that turn a shop reward of puzzle pieces into a node. PuzzleRewardManager
 * decides from the event's state whether there is anything to show and finds the label's text,
 * PuzzleRewardLoader fetches the assets, and PuzzleRewardViewManager joins their results into a
 * PuzzleRewardViewEntity for the view. The view holds no logic beyond showing or hiding the
 * new-puzzle label.
 */
#pragma once

#include "platform/scene/component_fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "puzzle/loader.h"
#include "puzzle/service.h"

namespace puzzle {

struct PuzzleRewardViewEntity {
  // The total as plain digits, new puzzles included.
  std::string AmountText;
  std::string NewPuzzlesText;
  bool IsNewPuzzle = false;
  // Qualified because the member takes the name of its type: from here on, a bare `Sprite` inside
  // this struct would mean the member.
  Ref<platform::Sprite> Sprite;
  Ref<platform::Sprite> NewPuzzleLabelIconSprite;  // the backend need not list one
};

/// The pieces that come with a package of coins.
class PuzzleRewardView final : public Component {
 public:
  void SetRewardViewEntity(const PuzzleRewardViewEntity& entity);

  // These strings name the fields for the visitor, independently of the member names. A handle
  // left out here would not be offered to it.
  void Fields(auto& field) {
    field("image", image);
    field("newLabelImage", newLabelImage);
    field("newPuzzleContainer", newPuzzleContainer);
    field("amountText", amountText);
    field("newPuzzlesText", newPuzzlesText);
  }

 private:
  Handle<ui::Image> image;
  Handle<ui::Image> newLabelImage;
  // Switched on or off as a whole by SetRewardViewEntity, so what lies under this node appears and
  // disappears together.
  Handle<Node> newPuzzleContainer;
  Handle<ui::Text> amountText;
  Handle<ui::Text> newPuzzlesText;
};

// Default-constructed, it means that there is nothing to show. The text counts only when
// IsAvailable is true.
struct PuzzleRewardDataEntity {
  bool IsAvailable = false;
  // A format whose "{0}" receives the number of new puzzles, filled in by GetReward rather than by
  // the manager.
  ExternalTextDto NewLabelText;
};

class IPuzzleRewardManager : public virtual Object {
 public:
  /// Throws if the backend does not list the label's text.
  virtual PuzzleRewardDataEntity GetDataEntity() const = 0;
};

class PuzzleRewardManager final : public IPuzzleRewardManager {
 public:
  // Reads two sources: the service for the event's state, the session storage for the text.
  PuzzleRewardManager(Ref<IMinigamesService> miniGamesService, Ref<ISessionStorage<ExternalContentDto>> externalStorage)
      : miniGamesService(std::move(miniGamesService)), externalStorage(std::move(externalStorage)) {}

  PuzzleRewardDataEntity GetDataEntity() const override;

 private:
  Ref<IMinigamesService> miniGamesService;
  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
};

class IPuzzleRewardLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadShopIcon(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadShopReward(CancellationToken token) = 0;
  /// None if the backend does not list it.
  virtual Task<Ref<Sprite>> LoadShopNewLabelReward(CancellationToken token) = 0;
};

class PuzzleRewardLoader final : public IPuzzleRewardLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadShopIcon(CancellationToken token) override;
  Task<Ref<Sprite>> LoadShopReward(CancellationToken token) override;
  Task<Ref<Sprite>> LoadShopNewLabelReward(CancellationToken token) override;
};

class IMinigameRewardViewManager : public virtual Object {
 public:
  /// None for another kind of prize, once the picture is complete, and after a failure, which is logged.
  virtual Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) = 0;
};

class PuzzleRewardViewManager final : public IMinigameRewardViewManager {
 public:
  PuzzleRewardViewManager(Ref<IPuzzleRewardLoader> puzzleRewardLoader, Ref<IPuzzleRewardManager> puzzleRewardManager,
                          Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IAppDebugProvider> appDebugProvider)
      : puzzleRewardLoader(std::move(puzzleRewardLoader)),
        puzzleRewardManager(std::move(puzzleRewardManager)),
        sceneObjectHelper(std::move(sceneObjectHelper)),
        appDebugProvider(std::move(appDebugProvider)) {}

  Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) override;

 private:
  // Also captured by the release guard in GetReward, so the loader stays alive until the view is
  // gone, even if this manager goes first.
  Ref<IPuzzleRewardLoader> puzzleRewardLoader;
  Ref<IPuzzleRewardManager> puzzleRewardManager;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace puzzle
