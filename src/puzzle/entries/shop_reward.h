#pragma once

#include "platform/scene/component_fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "puzzle/loader.h"
#include "puzzle/service.h"

namespace puzzle {

struct PuzzleRewardViewEntity {
  std::string AmountText;
  std::string NewPuzzlesText;
  bool IsNewPuzzle = false;
  Ref<platform::Sprite> Sprite;
  Ref<platform::Sprite> NewPuzzleLabelIconSprite;  // the backend need not list one
};

/// The pieces that come with a package of coins.
class PuzzleRewardView final : public Component {
 public:
  void SetRewardViewEntity(const PuzzleRewardViewEntity& entity);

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
  Handle<Node> newPuzzleContainer;
  Handle<ui::Text> amountText;
  Handle<ui::Text> newPuzzlesText;
};

class IMinigameRewardViewManager : public virtual Object {
 public:
  /// None for another kind of prize, once the picture is complete, and after a failure, which is logged.
  virtual Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) = 0;
};

class PuzzleRewardViewManager final : public IMinigameRewardViewManager {
 public:
  PuzzleRewardViewManager(Ref<PuzzleLoader> puzzleRewardLoader, Ref<IMinigamesService> miniGamesService,
                          Ref<ISessionStorage<ExternalContentDto>> externalStorage,
                          Ref<IAppDebugProvider> appDebugProvider);

  Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) override;

 private:
  PuzzleRewardViewEntity CreateViewEntity(const PuzzleReward& reward) const;

  Ref<PuzzleLoader> puzzleRewardLoader;
  Ref<IMinigamesService> miniGamesService;
  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace puzzle
